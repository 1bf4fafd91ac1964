// K-means (Lloyd) passes: initial centres, the assignment step, the centre update, and the loop.
#include "k_means.hpp"

#include <cassert>
#include <cstddef>

namespace centroids {

// Repeats two steps, putting each point with its nearest centre and moving the centres to their
// members' means, until the centres stand still or the pass limit is reached. The centres must be
// set by one of the initialise overloads before anything measures a distance. From there run takes
// assignments and sums from an AssignmentStep, while assignPoints and updateCentres do the same
// work plainly through the member lists; both ways end in moveCentres, which alone decides whether
// a centre moved. The point table is only borrowed, so it must outlive this object.
KMeans::KMeans(int k, const ObservationTable& points)
    : clusterCount(k), points(points), clusters(static_cast<std::size_t>(k)) {
  // With k at most the number of points, the plain initialise finds a point for every cluster; k
  // of at least 1 gives nearestCluster a cluster 0 to start from. The check is gone in builds with
  // NDEBUG, so callers have to keep to these bounds themselves.
  assert(points.size() >= k && k >= 1 && points.dimension() >= 1);
}

void KMeans::initialise() {
  for (int i = 0; i < clusterCount; ++i) points.copyPoint(i, clusters[static_cast<std::size_t>(i)].centre);
}

void KMeans::initialise(std::span<const int> rows) {
  assert(rows.size() == clusters.size());
  for (std::size_t i = 0; i < rows.size(); ++i) points.copyPoint(rows[i], clusters[i].centre);
}

void KMeans::run(AssignmentStep& step, const std::function<void(const PassRecord&)>& afterPass) {
  // These pointers are taken once and serve every pass: moveCentres overwrites the coordinates in
  // place, so the next step.run reads the new centres through them. Giving a centre a new array
  // during the loop would leave its pointer dangling.
  std::vector<const double*> centres;
  for (const Cluster& c : clusters) centres.push_back(c.centre.values.get());
  iterationCount = 0;
  bool converged = false;
  std::vector<int> previous;  // the assignment of the pass before, when someone follows the passes
  while (!converged && iterationCount < kMaxPasses) {
    // Assign every point to its nearest centre, adding up each cluster's members as they come
    // (the member lists, which only the report needs, wait for the end), then move every centre
    // to the mean of its members.
    step.run(points, centres, last);
    // Has to come before moveCentres: the record measures each point against the centre it was
    // assigned to and keeps those centres' coordinates. It costs another walk over all points, so
    // it is made only when there is a callback.
    const PassRecord record = afterPass ? recordPass(iterationCount + 1, previous) : PassRecord{};
    converged = moveCentres(last.sums, last.counts);
    ++iterationCount;
    if (afterPass) afterPass(record);
  }
  hasConverged = converged;
  // The lists come from the last assignment, made before the last centre update. When the pass
  // limit ended the loop, a listed point may therefore be nearer to another of the updated
  // centres.
  collectMembers();
}

double KMeans::squaredDistance(int i, int c) const {
  const PointVector& centre = clusters[static_cast<std::size_t>(c)].centre;
  double s = 0.0;
  for (int j = 0; j < points.dimension(); ++j) {
    // The order of these operations is part of the result: the kernels subtract, square and add in
    // the same coordinate order, and a fused or reordered sum could differ in the last bits and
    // turn a near tie.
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
    // Strictly less, so an equal distance leaves the earlier cluster in place. For the point
    // (10,10) and centres (0,0) and (0,1), 181 is less than 200 and the result is 1.
    if (e < best) {
      best = e;
      result = c;
    }
  }
  return result;
}

void KMeans::assignPoints() {
  for (Cluster& c : clusters) c.members.clear();
  for (int i = 0; i < points.size(); ++i)
    clusters[static_cast<std::size_t>(nearestCluster(i))].members.push_back(i);
}

bool KMeans::updateCentres() {
  const auto d = static_cast<std::size_t>(points.dimension());
  std::vector<double> sums(clusters.size() * d, 0.0);
  std::vector<int> counts;
  for (std::size_t c = 0; c < clusters.size(); ++c) {
    // Floating-point addition depends on order, so the members are added as listed, ascending, to
    // get the same bits as the sums of the assignment step. Row c starts at c * d: with d = 2,
    // cluster 1 fills entries 2 and 3.
    for (const int x : clusters[c].members) {
      for (std::size_t j = 0; j < d; ++j)
        sums[c * d + j] = sums[c * d + j] + points.value(x, static_cast<int>(j));
    }
    counts.push_back(clusters[c].memberCount());
  }
  return moveCentres(sums, counts);
}

bool KMeans::moveCentres(const std::vector<double>& sums, const std::vector<int>& counts) {
  // A cluster without members keeps its centre (no 0 / 0).
  const auto d = static_cast<std::size_t>(points.dimension());
  bool unchanged = true;
  for (std::size_t c = 0; c < clusters.size(); ++c) {
    if (counts[c] == 0) continue;
    PointVector& centre = clusters[c].centre;
    const auto count = static_cast<double>(counts[c]);
    for (std::size_t j = 0; j < d; ++j) {
      const double mean = sums[c * d + j] / count;
      // An exact comparison is enough to stop: an unchanged assignment gives the same sums in the
      // same order, hence the same means to the bit. A tolerance would end the passes earlier and
      // change the results.
      if (mean != centre.values[j]) {
        unchanged = false;
        centre.values[j] = mean;
      }
    }
  }
  return unchanged;
}

PassRecord KMeans::recordPass(int pass, std::vector<int>& previous) const {
  PassRecord record{pass, 0, 0.0, last.counts, {}, {}};
  const bool listed = points.size() <= kListedPoints;
  for (int i = 0; i < points.size(); ++i) {
    const int c = last.clusterOf[static_cast<std::size_t>(i)];
    // An empty previous marks pass 1; the -1 differs from every cluster number, so every point
    // counts as changed. In the four-point example of the help text the passes count 4, 1 and 0
    // changed points, the one in pass 2 being the move {1, 1, 0}.
    const int before = previous.empty() ? -1 : previous[static_cast<std::size_t>(i)];
    if (before != c) {
      ++record.changedPoints;
      if (listed) record.moves.push_back({i, before, c});
    }
    record.squaredDistanceSum = record.squaredDistanceSum + squaredDistance(i, c);
  }
  for (const Cluster& cluster : clusters) {
    record.centresBefore.insert(record.centresBefore.end(), cluster.centre.values.get(),
                                cluster.centre.values.get() + cluster.centre.dimension);
  }
  // Replaced only after the loop above has compared against it; the next pass then finds this
  // assignment as its predecessor.
  previous = last.clusterOf;
  return record;
}

void KMeans::collectMembers() {
  for (Cluster& c : clusters) c.members.clear();
  for (int i = 0; i < points.size(); ++i) {
    // One walk in point order leaves each list ascending. It needs a cluster number for every
    // point in last, which the first pass of run provides.
    clusters[static_cast<std::size_t>(last.clusterOf[static_cast<std::size_t>(i)])].members.push_back(i);
  }
}

}  // namespace centroids
