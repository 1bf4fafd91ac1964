// The entry of medoids: matrix, initial medoids, swap search, clusters.
#include "run.hpp"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "common/number_format.hpp"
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
    printDraws(steps, draws, medoidList(objects));
  }
  out << text::kInitialMedoids << std::endl;
  printMedoidFlags(out, objects);

  // The swap search.
  int scanNumber = 0;
  swapSearch(objects, matrix, [&](const SwapScan& scan) {
    if (steps) {
      printSwapScan(steps, ++scanNumber, scan, matrix);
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

int runOnConsole(common::Console& console, const common::Options& options) {
  const std::uint32_t seed = common::seedOrClock(options, kProgramInfo, console.err);
  return run(console.out, seed, options.stepsOn(console.out));
}

}  // namespace medoids
