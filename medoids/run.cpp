// The entry of medoids: matrix, initial medoids, swap search, clusters.
#include "run.hpp"

#include <functional>
#include <memory>
#include <ostream>

#include "common/number_format.hpp"
#include "object_queue.hpp"
#include "pam.hpp"
#include "report.hpp"
#include "texts.hpp"

namespace medoids {
namespace {

void emptyLines(std::ostream& out) { out << std::endl << std::endl << std::endl; }

int runWith(std::ostream& out, const std::function<void(PamObjects&)>& chooseMedoids) {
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

  chooseMedoids(objects);
  out << text::kInitialMedoids << std::endl;
  printMedoidFlags(out, objects);

  swapSearch(objects, matrix);
  emptyLines(out);
  out << text::kFinalMedoids << std::endl;
  printMedoidFlags(out, objects);
  emptyLines(out);

  // Each medoid heads its own queue; every other object joins the queue of its nearest medoid.
  ObjectQueue* queues[kClusterCount] = {q0.get(), q1.get()};
  const MedoidList medoids = medoidList(objects);
  for (int c = 0; c < kClusterCount; ++c) {
    enqueue(*queues[c], objects[medoids[c]], out);
  }
  for (int x = 0; x < kObjectCount; ++x) {
    if (!objects[x].isMedoid) {
      enqueue(nearestMedoid(medoids, x, matrix) == medoids[0] ? *q0 : *q1, objects[x], out);
    }
  }

  out << text::kClusters << std::endl;
  printCluster(out, *q0);
  printCluster(out, *q1);
  return 0;
}

}  // namespace

int run(std::ostream& out, std::uint32_t seed) {
  return runWith(out, [seed](PamObjects& objects) { chooseInitialMedoids(objects, seed); });
}

int runFrom(std::ostream& out, int firstMedoid, int secondMedoid) {
  // Check the pair before anything is printed.
  PamObjects check = makeObjects();
  setInitialMedoids(check, firstMedoid, secondMedoid);
  return runWith(out, [=](PamObjects& objects) { setInitialMedoids(objects, firstMedoid, secondMedoid); });
}

}  // namespace medoids
