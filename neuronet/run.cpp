// The program's entry: the two run-long trace files, then training and the reports.
#include "run.hpp"

#include <ostream>

#include "common/files.hpp"
#include "common/number_format.hpp"
#include "help.hpp"
#include "report.hpp"

namespace neuronet {

// Trains the network in place and then reports on that same object, so the listing and result
// files show the final weights. Both trace files stay open until the return.
int run(std::ostream& out, std::ostream& err, std::uint32_t seed, const TrainingOptions& training,
        const std::filesystem::path& folder) {
  // Must come before train, which already prints error values on this stream.
  common::useDefaultNumberFormat(out);
  auto allWeights = common::openOutputFile(folder / "All_W.txt");
  auto errorTrace = common::openOutputFile(folder / "Error.txt");
  BpNetwork network(seed);
  const TrainingOutcome outcome = network.train(out, allWeights, errorTrace, folder, training);
  printWeights(network, out);
  writeResults(network, folder);
  // Comes after the results, which are written either way, and leaves the return value 0. A limit
  // of 1 gives "1 epoch", 3 gives "3 epochs".
  if (!outcome.boundMet)
    err << kProgramInfo.name << ": stopped after " << outcome.epochs
        << (outcome.epochs == 1 ? " epoch" : " epochs") << "; the error bound was not met\n";
  return 0;
}

int run(std::ostream& out, std::uint32_t seed, const std::filesystem::path& folder) {
  // `out` also serves as the error stream here.
  return run(out, out, seed, {}, folder);
}

int runOnConsole(common::Console& console, const common::Options& options) {
  TrainingOptions training;
  // Without the option, the default of TrainingOptions stands.
  if (const auto limit = options.value(kMaxEpochsOption)) training.maxEpochs = static_cast<long long>(*limit);
  training.steps = options.stepsOn(console.out);
  return run(console.out, console.err, common::seedOrClock(options, kProgramInfo, console.err), training);
}

}  // namespace neuronet
