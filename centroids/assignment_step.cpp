// The assignment step: the choice of schedule, and the step on one thread.
#include "assignment_step.hpp"

#include <algorithm>
#include <cstddef>

namespace centroids {

namespace {

constexpr int kLanes = ObservationTable::kLanes;
// Blocks whose nearest centres are found before they are added to the sums: 2,048 points, whose
// coordinates (64 KiB in four dimensions) are still in cache when they are added.
constexpr int kTileBlocks = 256;

// Adds each point of blocks firstBlock to endBlock - 1 to its cluster's sum and count. Points
// come in ascending order, so every cluster adds its members in member order.
void addMembers(const ObservationTable& points, int firstBlock, int endBlock, Assignment& into) {
  const int d = points.dimension();
  for (int b = firstBlock; b < endBlock; ++b) {
    const double* block = points.block(b);
    const int first = b * kLanes;
    const int lanes = points.pointsInBlock(b);
    for (int l = 0; l < lanes; ++l) {
      const auto c = static_cast<std::size_t>(into.clusterOf[static_cast<std::size_t>(first + l)]);
      ++into.counts[c];
      double* sum = into.sums.data() + c * static_cast<std::size_t>(d);
      for (int j = 0; j < d; ++j) sum[j] = sum[j] + block[j * kLanes + l];
    }
  }
}

}  // namespace

AssignmentStep::AssignmentStep(WorkerPool* pool, Kernel kernel) : pool(pool), kernel(kernel) {}

void AssignmentStep::run(const ObservationTable& points, std::span<const double* const> centres,
                         Assignment& into) {
  into.clusterOf.resize(static_cast<std::size_t>(points.size()));
  into.counts.assign(centres.size(), 0);
  into.sums.assign(centres.size() * static_cast<std::size_t>(points.dimension()), 0.0);
  const int threads = pool != nullptr ? pool->size() : 1;
  if (threads >= kWindowedThreads && windowed.run(*pool, kernel, points, centres, into)) return;
  if (threads > 1 && threads < kWindowedThreads) {
    pipelined.run(*pool, kernel, points, centres, into);
    return;
  }
  runOnOneThread(points, centres, into);  // one thread, or no room for the windows' copies
}

void AssignmentStep::runOnOneThread(const ObservationTable& points, std::span<const double* const> centres,
                                    Assignment& into) const {
  for (int b = 0; b < points.blockCount(); b += kTileBlocks) {
    const int end = std::min(b + kTileBlocks, points.blockCount());
    findNearest(kernel, points, centres, b, end,
                into.clusterOf.data() + static_cast<std::ptrdiff_t>(b) * kLanes);
    addMembers(points, b, end, into);
  }
}

}  // namespace centroids
