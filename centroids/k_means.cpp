// K-means (Lloyd) passes: initial centres, the assignment step, the centre update, and the loop.
#include "k_means.hpp"

#include <cassert>
#include <cstddef>

namespace centroids {

KMeans::KMeans(int k, const ObservationTable& points)
    : clusterCount(k),
      points(points),
      clusters(static_cast<std::size_t>(k)),
      counts(static_cast<std::size_t>(k), 0),  // no members yet: updateCentres moves nothing
      kernel(fastestKernel()) {
  assert(points.size() >= k && k >= 1 && points.dimension() >= 1);
}

void KMeans::initialise() {
  for (int i = 0; i < clusterCount; ++i) points.copyPoint(i, clusters[static_cast<std::size_t>(i)].centre);
}

void KMeans::run(const std::function<void(const PassRecord&)>& afterPass) {
  iterationCount = 0;
  bool converged = false;
  std::vector<int> previous;  // the assignment of the pass before, when someone follows the passes
  while (!converged && iterationCount < kMaxPasses) {
    // Assign every point to its nearest centre (without the member lists, which only the
    // report needs), then move every centre to the mean of its members.
    assignNearest();
    PassRecord record{iterationCount + 1, 0, 0.0, {}};
    if (afterPass) {
      for (int i = 0; i < points.size(); ++i) {
        const int c = assignment[static_cast<std::size_t>(i)];
        if (previous.empty() || previous[static_cast<std::size_t>(i)] != c) ++record.changedPoints;
        record.squaredDistanceSum = record.squaredDistanceSum + squaredDistance(i, c);
      }
      record.memberCounts = counts;
      previous = assignment;
    }
    converged = updateCentres();
    ++iterationCount;
    if (afterPass) afterPass(record);
  }
  hasConverged = converged;
  collectMembers();
}

double KMeans::squaredDistance(int i, int c) const {
  const PointVector& centre = clusters[static_cast<std::size_t>(c)].centre;
  double s = 0.0;
  for (int j = 0; j < points.dimension(); ++j) {
    const double t = points.value(i, j) - centre.values[j];
    s = s + t * t;
  }
  return s;
}

int KMeans::nearestCluster(int i) const {
  double best = squaredDistance(i, 0);
  int result = 0;
  for (int c = 1; c < clusterCount; ++c) {
    const double e = squaredDistance(i, c);
    if (e < best) {
      best = e;
      result = c;
    }
  }
  return result;
}

void KMeans::assignPoints() {
  assignNearest();
  collectMembers();
}

void KMeans::useKernel(Kernel choice) {
  assert(supports(choice));
  kernel = choice;
}

void KMeans::useThreads(int count) {
  assert(count >= 1);
  pool.reset();
  if (count > 1) pool = std::make_unique<WorkerPool>(count);
  if (pool && pool->size() == 1) pool.reset();  // no worker could be started
}

void KMeans::assignNearest() {
  std::vector<const double*> centres;
  for (const Cluster& c : clusters) centres.push_back(c.centre.values.get());
  assignmentStep.run(kernel, pool.get(), points, centres, assignment, sums, counts);
}

void KMeans::collectMembers() {
  for (Cluster& c : clusters) c.members.clear();
  for (int i = 0; i < points.size(); ++i) {
    clusters[static_cast<std::size_t>(assignment[static_cast<std::size_t>(i)])].members.push_back(i);
  }
}

bool KMeans::updateCentres() {
  // Move each centre to the mean of its members, summed by assignNearest; a cluster without
  // members keeps its centre (no 0 / 0).
  const auto d = static_cast<std::size_t>(points.dimension());
  bool unchanged = true;
  for (std::size_t c = 0; c < clusters.size(); ++c) {
    if (counts[c] == 0) continue;
    Cluster& cluster = clusters[c];
    const auto count = static_cast<double>(counts[c]);
    for (std::size_t j = 0; j < d; ++j) {
      const double mean = sums[c * d + j] / count;
      if (mean != cluster.centre.values[j]) {
        unchanged = false;
        cluster.centre.values[j] = mean;
      }
    }
  }
  return unchanged;
}

}  // namespace centroids
