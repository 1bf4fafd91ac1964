// The program's entry: the two run-long trace files, then training and the reports.
#include "run.hpp"

#include <fstream>
#include <ostream>

#include "bp_network.hpp"
#include "common/files.hpp"
#include "common/number_format.hpp"

namespace neuronet {

int run(std::ostream& out, std::uint32_t seed, const std::filesystem::path& folder) {
  common::useDefaultNumberFormat(out);
  auto allWeights = common::openOutputFile(folder / "All_W.txt");
  auto errorTrace = common::openOutputFile(folder / "Error.txt");
  BpNetwork network(seed);
  network.train(out, allWeights, errorTrace, folder);
  network.printWeights(out);
  network.writeResults(folder);
  return 0;
}

}  // namespace neuronet
