// K-means (Lloyd) passes: initial centres, the assignment step, the centre update, and the loop.
#include "k_means.hpp"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace centroids {

namespace {

constexpr int kLanes = ObservationTable::kLanes;
// Blocks whose nearest centres are found before they are added to the sums: 2,048 points, whose
// coordinates (64 KiB in four dimensions) are still in cache when they are added.
constexpr int kTileBlocks = 256;
// Chunks of the threaded assignment per thread: enough for a thread that falls behind to be
// made up for by the others.
constexpr int kChunksPerThread = 4;
// Rows of counts or sums that different threads write are whole 64-byte cache lines apart, so no
// two rows share a line however the vector is aligned: a row of n values takes paddedRow(n).
constexpr std::size_t kIntsPerLine = 64 / sizeof(int);
constexpr std::size_t kDoublesPerLine = 64 / sizeof(double);
constexpr std::size_t paddedRow(std::size_t n, std::size_t perLine) {
  return (n + perLine - 1) / perLine * perLine + perLine;
}

// Adds each point of blocks firstBlock to endBlock - 1 to its cluster's sum and count. Points
// come in ascending order, so every cluster adds its members in member order.
void addMembers(const ObservationTable& points, int firstBlock, int endBlock,
                const std::vector<int>& assignment, std::vector<double>& sums, std::vector<int>& counts) {
  const int d = points.dimension();
  for (int b = firstBlock; b < endBlock; ++b) {
    const double* block = points.block(b);
    const int first = b * kLanes;
    const int lanes = std::min(kLanes, points.size() - first);
    for (int l = 0; l < lanes; ++l) {
      const auto c = static_cast<std::size_t>(assignment[static_cast<std::size_t>(first + l)]);
      ++counts[c];
      double* sum = sums.data() + c * static_cast<std::size_t>(d);
      for (int j = 0; j < d; ++j) sum[j] = sum[j] + block[j * kLanes + l];
    }
  }
}

}  // namespace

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
  assignment.resize(static_cast<std::size_t>(points.size()));
  sums.assign(static_cast<std::size_t>(clusterCount) * static_cast<std::size_t>(points.dimension()), 0.0);
  counts.assign(static_cast<std::size_t>(clusterCount), 0);
  if (pool) {
    assignOnPool();
  } else {
    assignOnOneThread();
  }
}

void KMeans::assignOnOneThread() {
  std::vector<const double*> centres;
  for (const Cluster& c : clusters) centres.push_back(c.centre.values.get());
  for (int b = 0; b < points.blockCount(); b += kTileBlocks) {
    const int end = std::min(b + kTileBlocks, points.blockCount());
    findNearest(kernel, points, centres, b, end, assignment.data() + static_cast<std::ptrdiff_t>(b) * kLanes);
    addMembers(points, b, end, assignment, sums, counts);
  }
}

void KMeans::assignOnPool() {
  const int blocks = points.blockCount();
  const int d = points.dimension();
  const auto k = static_cast<std::size_t>(clusterCount);
  std::vector<const double*> centres;
  for (const Cluster& c : clusters) centres.push_back(c.centre.values.get());

  // The nearest centre of every point, chunk by chunk, and each chunk's count of members per
  // cluster.
  const int chunkTarget = pool->size() * kChunksPerThread;
  const int chunkBlocks = std::max(1, (blocks + chunkTarget - 1) / chunkTarget);
  const int chunks = (blocks + chunkBlocks - 1) / chunkBlocks;
  const std::size_t countRow = paddedRow(k, kIntsPerLine);
  chunkCounts.assign(static_cast<std::size_t>(chunks) * countRow, 0);
  pool->run(chunks, [&](int chunk) {
    const int begin = chunk * chunkBlocks;
    const int end = std::min(begin + chunkBlocks, blocks);
    findNearest(kernel, points, centres, begin, end,
                assignment.data() + static_cast<std::ptrdiff_t>(begin) * kLanes);
    int* count = chunkCounts.data() + static_cast<std::size_t>(chunk) * countRow;
    const int* nearest = assignment.data() + static_cast<std::ptrdiff_t>(begin) * kLanes;
    const int lanes = std::min(end * kLanes, points.size()) - begin * kLanes;
    for (int i = 0; i < lanes; ++i) ++count[nearest[i]];
  });
  for (int chunk = 0; chunk < chunks; ++chunk) {
    for (std::size_t c = 0; c < k; ++c)
      counts[c] += chunkCounts[static_cast<std::size_t>(chunk) * countRow + c];
  }

  // The sums, one task per coordinate j: it runs through coordinate j of every point in ascending
  // order and adds it to its cluster's sum, so each cluster adds its members in member order, as
  // addMembers does. (Splitting the points instead would need partial sums added in another
  // order; gathering each cluster's members would jump about the table.) Each task keeps its k
  // sums on cache lines of its own.
  const std::size_t row = paddedRow(k, kDoublesPerLine);
  columnSums.assign(static_cast<std::size_t>(d) * row, 0.0);
  pool->run(d, [&](int j) {
    double* sum = columnSums.data() + static_cast<std::size_t>(j) * row;
    for (int b = 0; b < blocks; ++b) {
      const double* coordinate = points.block(b) + static_cast<std::ptrdiff_t>(j) * kLanes;
      const int* nearest = assignment.data() + static_cast<std::ptrdiff_t>(b) * kLanes;
      const int lanes = std::min(kLanes, points.size() - b * kLanes);
      for (int l = 0; l < lanes; ++l) sum[nearest[l]] = sum[nearest[l]] + coordinate[l];
    }
  });
  for (std::size_t c = 0; c < k; ++c) {
    for (std::size_t j = 0; j < static_cast<std::size_t>(d); ++j)
      sums[c * static_cast<std::size_t>(d) + j] = columnSums[j * row + c];
  }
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
