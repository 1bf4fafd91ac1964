// The entry of medoids: matrix, initial medoids, swap search, clusters.
#include "run.hpp"

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "common/number_format.hpp"
#include "object_queue.hpp"
#include "pam.hpp"
#include "report.hpp"
#include "texts.hpp"

namespace medoids {
namespace {

void emptyLines(std::ostream& out) { out << std::endl << std::endl << std::endl; }

/// Chooses the initial medoids; returns the generator's draws that chose them (none when given).
using MedoidChoice = std::function<std::vector<int>(PamObjects&)>;

int runWith(std::ostream& out, const MedoidChoice& chooseMedoids, const common::Steps& steps) {
  common::useDefaultNumberFormat(out);
  // Without its queues the run has nowhere to collect the clusters: it ends after the message.
  const std::unique_ptr<ObjectQueue> q0 = createQueue(out);
  if (!q0) {
    return 0;
  }
  const std::unique_ptr<ObjectQueue> q1 = createQueue(out);
  if (!q1) {
    return 0;
  }
  const DistanceMatrix matrix = adjacencyMatrix();
  PamObjects objects = makeObjects();

  printMatrix(out, matrix);
  out << text::kClusterCount << std::endl;
  emptyLines(out);

  const std::vector<int> draws = chooseMedoids(objects);
  if (steps && !draws.empty()) {
    printDraws(steps, draws, medoidList(objects));
  }
  out << text::kInitialMedoids << std::endl;
  printMedoidFlags(out, objects);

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

  // Each queue collects one cluster: its medoid first, then its other members in index order.
  const ClusterAssignment assignment = assignToMedoids(objects, matrix);
  if (steps) {
    printAssignment(steps, assignment, matrix);
  }
  ObjectQueue* queues[kClusterCount] = {q0.get(), q1.get()};
  for (int c = 0; c < kClusterCount; ++c) {
    enqueue(*queues[c], objects[assignment.medoids[c]], out);
  }
  for (int x = 0; x < kObjectCount; ++x) {
    if (!objects[x].isMedoid) {
      enqueue(*queues[assignment.cluster[x]], objects[x], out);
    }
  }

  out << text::kClusters << std::endl;
  for (ObjectQueue* queue : queues) {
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

}  // namespace medoids
