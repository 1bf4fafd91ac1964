// The entry of medoids: matrix, initial medoids, swap search, clusters.
#include "run.hpp"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/number_format.hpp"
#include "common/random.hpp"
#include "common/table.hpp"
#include "common/text_template.hpp"
#include "data_reader.hpp"
#include "data_run.hpp"
#include "help.hpp"
#include "object_queue.hpp"
#include "pam.hpp"
#include "report.hpp"
#include "texts.hpp"

namespace medoids {
namespace {

using ClusterQueues = std::array<std::unique_ptr<ObjectQueue>, kClusterCount>;

/// Chooses the initial medoids; returns the generator's draws that chose them (none when given).
using MedoidChoice = std::function<std::vector<int>(PamObjects&)>;

void emptyLines(std::ostream& out) { out << std::endl << std::endl << std::endl; }

/// One queue per cluster, or false after "Out of space!" when one cannot be created.
bool createQueues(ClusterQueues& queues, std::ostream& out) {
  for (std::unique_ptr<ObjectQueue>& queue : queues) {
    queue = createQueue(out);
    if (!queue) {
      return false;
    }
  }
  return true;
}

/// Each queue collects one cluster: its medoid first, then its other members in index order.
void collectClusters(const ClusterQueues& queues, const PamObjects& objects,
                     const ClusterAssignment& assignment, std::ostream& out) {
  for (std::size_t c = 0; c < queues.size(); ++c) {
    enqueue(*queues[c], objects[assignment.medoids[c]], out);
  }
  for (std::size_t x = 0; x < objects.size(); ++x) {
    if (!objects[x].isMedoid) {
      enqueue(*queues[assignment.cluster[x]], objects[x], out);
    }
  }
}

int runWith(std::ostream& out, const MedoidChoice& chooseMedoids, const common::Steps& steps) {
  common::useDefaultNumberFormat(out);
  // Without its queues the run has nowhere to collect the clusters: it ends after the message.
  ClusterQueues queues;
  if (!createQueues(queues, out)) {
    return 0;
  }
  const DistanceMatrix matrix = adjacencyMatrix();
  PamObjects objects = makeObjects();
  printMatrix(out, matrix);
  out << text::kClusterCount << std::endl;
  emptyLines(out);

  // The initial medoids.
  const std::vector<int> draws = chooseMedoids(objects);
  if (steps && !draws.empty()) {
    printDraws(steps, draws, medoidList(objects), objectNames(objects));
  }
  out << text::kInitialMedoids << std::endl;
  printMedoidFlags(out, objects);

  // The swap search.
  int scanNumber = 0;
  swapSearch(objects, matrix, [&](const SwapScan& scan) {
    if (steps) {
      printSwapScan(steps, ++scanNumber, scan, totalCost(scan.medoids, matrix), objectNames(objects));
    }
  });
  emptyLines(out);
  out << text::kFinalMedoids << std::endl;
  printMedoidFlags(out, objects);
  emptyLines(out);

  // The clusters around the final medoids.
  const ClusterAssignment assignment = assignToMedoids(objects, matrix);
  if (steps) {
    printAssignment(steps, assignment, matrix);
  }
  collectClusters(queues, objects, assignment, out);
  out << text::kClusters << std::endl;
  for (const std::unique_ptr<ObjectQueue>& queue : queues) {
    printCluster(out, *queue);
  }
  return 0;
}

}  // namespace

int run(std::ostream& out, std::uint32_t seed, const common::Steps& steps) {
  return runWith(
      out, [seed](PamObjects& objects) { return chooseInitialMedoids(objects, seed); }, steps);
}

int runFrom(std::ostream& out, int firstMedoid, int secondMedoid, const common::Steps& steps) {
  // Check the pair before anything is printed.
  PamObjects check = makeObjects();
  setInitialMedoids(check, firstMedoid, secondMedoid);
  return runWith(
      out,
      [=](PamObjects& objects) {
        setInitialMedoids(objects, firstMedoid, secondMedoid);
        return std::vector<int>();
      },
      steps);
}

namespace {

/// The options that only a run on a file takes are refused without --data, and those that do not
/// fit the file's kind or the initial medoids chosen (status 2, before anything is read).
void checkDataOptions(const common::Options& options) {
  const bool data = options.word("--data").has_value();
  for (const std::string_view option : {"--k", "--metric", "--init", "--label", "--distances"}) {
    const bool given = options.value(option) || options.word(option) || options.flag(option);
    if (given && !data) throw common::UsageProblem(common::fillFields(text::kNeedsData, {option}));
  }
  if (options.flag("--distances")) {
    if (options.word("--metric")) throw common::UsageProblem(text::kMetricWithDistances);
    if (options.word("--label")) throw common::UsageProblem(text::kLabelWithDistances);
  }
  if (options.word("--init") == "build" && options.seed()) {
    throw common::UsageProblem(text::kSeedWithBuild);
  }
}

/// --label's column name as the table's GBK text.
std::optional<std::string> labelOption(const common::Options& options) {
  if (const auto name = options.word("--label")) return common::argumentText(*name);
  return std::nullopt;
}

/// The run on the file of --data: its objects read and checked (a refusal is one line on standard
/// error, status 1), k checked against them, then the run.
int runOnFile(common::Console& console, const common::Options& options) {
  const std::string file(*options.word("--data"));
  DataRunSettings settings;
  settings.k = static_cast<int>(options.value("--k").value_or(DataRunSettings::kDefaultK));
  settings.build = options.word("--init") == "build";
  const auto refuse = [&](const std::string& message) {
    console.err << kProgramInfo.name << ": " << message << '\n';
    return 1;
  };
  PamData data;
  try {
    const common::Table table = common::readTable(file, 1);
    try {
      if (options.flag("--distances")) {
        data = readDistanceMatrix(table);
      } else {
        const Metric metric = metricNamed(options.word("--metric").value_or("euclidean")).value();
        data = readPoints(table, metric, labelOption(options));
      }
    } catch (const std::bad_alloc&) {
      return refuse(common::fillFields(text::kNoMemory, {table.name, std::to_string(table.rowCount())}));
    }
  } catch (const common::TableError& error) {
    return refuse(error.what());
  }
  if (static_cast<std::size_t>(settings.k) >= data.size()) {
    throw common::UsageProblem(common::fillFields(
        text::kTooManyClusters, {std::to_string(settings.k), std::to_string(settings.k + 1), data.file,
                                 std::to_string(data.size())}));
  }
  if (!settings.build && data.size() > static_cast<std::size_t>(common::RuntimeRandom::kRandMax) + 1) {
    return refuse(common::fillFields(text::kTooManyToDraw, {data.file, std::to_string(data.size())}));
  }
  if (!settings.build) settings.seed = common::seedOrClock(options, kProgramInfo, console.err);
  return runOnData(console.out, data, settings, options.stepsOn(console.out));
}

}  // namespace

int runOnConsole(common::Console& console, const common::Options& options) {
  checkDataOptions(options);
  if (options.word("--data")) return runOnFile(console, options);
  const std::uint32_t seed = common::seedOrClock(options, kProgramInfo, console.err);
  return run(console.out, seed, options.stepsOn(console.out));
}

}  // namespace medoids
