// One whole run of centroids: open the file, read it, cluster, print.
#include "run.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "assignment_step.hpp"
#include "common/number_format.hpp"
#include "common/text_template.hpp"
#include "help.hpp"
#include "k_means.hpp"
#include "observation_file.hpp"
#include "report.hpp"
#include "table_run.hpp"
#include "texts.hpp"
#include "worker_pool.hpp"

namespace centroids {

void clusterObservations(std::istream& in, std::ostream& out, const RunSettings& settings) {
  common::useDefaultNumberFormat(out);
  try {
    const Observations observations = readObservations(in);
    const ObservationTable& points = observations.points;
    try {
      WorkerPool pool(settings.threads);
      AssignmentStep step(&pool);
      KMeans kMeans(observations.clusterCount, points);
      kMeans.initialise();
      printStartSteps(settings.steps, kMeans, observations.clusterCount);
      if (settings.steps) {
        kMeans.run(step, [&](const PassRecord& record) { printPassSteps(settings.steps, kMeans, record); });
      } else {
        kMeans.run(step);
      }
      printEndSteps(settings.steps, kMeans);
      printReport(out, kMeans, observations.clusterCount, points, &pool);
    } catch (const std::bad_alloc&) {
      out << common::fillFields(text::kNoMemory,
                                {std::to_string(points.size()), std::to_string(points.dimension())})
          << std::endl;
    }
  } catch (const ObservationError& error) {
    out << error.what() << std::endl;
  }
}

int run(std::ostream& out, const std::filesystem::path& folder, const RunSettings& settings) {
  common::useDefaultNumberFormat(out);
  // A plain file stream, not the suite's converting data file: the file holds only ASCII numbers,
  // WordReader drops a leading UTF-8 byte-order mark itself, and any other byte that is no
  // number is named as such (a second mark too, which conversion would refuse as a character).
  std::ifstream in(folder / text::kObservationFile);
  if (!in) {
    out << common::fillFields(text::kOpenFail, {text::kObservationFile}) << std::endl;
    return 0;
  }
  clusterObservations(in, out, settings);
  return 0;
}

namespace {

// The names of a comma-separated list, as --ignore takes them.
std::vector<std::string_view> listed(std::string_view names) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t comma = std::min(names.find(',', start), names.size());
    parts.push_back(names.substr(start, comma - start));
    if (comma == names.size()) return parts;
    start = comma + 1;
  }
}

// Refuses (common::UsageProblem, before anything is read) options that a table needs without a
// table, a table without --k, a seed without draws, and a label that --ignore leaves out.
void checkTableOptions(const common::Options& options) {
  const bool table = !options.operands.empty();
  for (const std::string_view option : {"--k", "--label", "--ignore", "--standardise", "--init", "--seed"}) {
    const bool given = options.value(option) || options.word(option) || options.flag(option);
    if (given && !table) {
      throw common::UsageProblem(std::string(option) + " needs a data file: centroids FILE.csv --k N");
    }
  }
  if (!table) return;
  if (!options.value("--k")) throw common::UsageProblem("a data file needs --k N, the number of clusters");
  if (options.seed() && options.word("--init") != "random") {
    throw common::UsageProblem("--seed seeds the draws of --init random; the first k rows need none");
  }
  const std::optional<std::string_view> label = options.word("--label");
  const std::optional<std::string_view> ignored = options.word("--ignore");
  if (label && ignored) {
    for (const std::string_view name : listed(*ignored)) {
      if (name == *label) {
        throw common::UsageProblem("--label " + std::string(*label) +
                                   " names a column that --ignore leaves out");
      }
    }
  }
}

}  // namespace

int runOnConsole(common::Console& console, const common::Options& options) {
  checkTableOptions(options);
  const int threads =
      chooseThreadCount(std::getenv("SUITE_THREADS"), std::thread::hardware_concurrency(), console.err);
  if (options.operands.empty()) return run(console.out, {}, {threads, options.stepsOn(console.out)});

  TableRunSettings settings;
  settings.file = options.operands.front();
  settings.clusterCount = static_cast<int>(*options.value("--k"));
  if (const auto label = options.word("--label")) settings.columns.label = common::argumentText(*label);
  settings.columns.ignored = common::argumentText(options.word("--ignore").value_or(""));
  settings.standardise = options.flag("--standardise");
  if (options.word("--init") == "random")
    settings.seed = common::seedOrClock(options, kProgramInfo, console.err);
  settings.threads = threads;
  settings.steps = options.stepsOn(console.out);
  return runTable(console.out, console.err, settings);
}

}  // namespace centroids
