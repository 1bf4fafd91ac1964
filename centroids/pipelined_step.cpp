// The pipelined assignment step: nearest centres chunk by chunk, the ordered sums of each group of
// coordinates carried along behind them by whichever thread is free.
#include "pipelined_step.hpp"

#include <algorithm>
#include <cstddef>
#include <thread>

#include "assignment_step.hpp"
#include "cache_rows.hpp"

namespace centroids {

namespace {

constexpr int kLanes = ObservationTable::kLanes;
// How far the search for nearest centres may run ahead of the slowest sums, in chunks: the chunks
// in between (8 MiB in four dimensions) mostly stay in cache until they are added.
constexpr int kAheadChunks = 256;

// Adds coordinates firstCoordinate to firstCoordinate + width - 1 of each point of blocks
// firstBlock to endBlock - 1 to its cluster's row of `width` sums (`sums` holds the rows), in point
// order. Width is the constant Width, or any width when Width is 0.
template <int Width>
void addGroup(const ObservationTable& points, const std::vector<int>& clusterOf, int firstCoordinate,
              int width, int firstBlock, int endBlock, double* sums) {
  const int w = Width > 0 ? Width : width;
  for (int b = firstBlock; b < endBlock; ++b) {
    const double* block = points.block(b) + static_cast<std::ptrdiff_t>(firstCoordinate) * kLanes;
    const int* nearest = clusterOf.data() + static_cast<std::ptrdiff_t>(b) * kLanes;
    const int lanes = points.pointsInBlock(b);
    for (int l = 0; l < lanes; ++l) {
      double* row = sums + static_cast<std::size_t>(nearest[l]) * static_cast<std::size_t>(w);
      for (int j = 0; j < w; ++j) row[j] = row[j] + block[j * kLanes + l];
    }
  }
}

}  // namespace

// One run's inputs, and how its points and coordinates are split.
struct PipelinedStep::Pass {
  Pass(Kernel kernel, const ObservationTable& points, std::span<const double* const> centres,
       Assignment& into, int threads)
      : kernel(kernel),
        points(points),
        centres(centres),
        into(into),
        blocks(points.blockCount()),
        d(points.dimension()),
        k(centres.size()),
        // The chunks' counts take no more room than four counts per point (chunkBlocksFor); a chunk's
        // coordinates are still in cache when they are added to the sums.
        chunkBlocks(chunkBlocksFor(k, kLanes)),
        chunks(blocks / chunkBlocks + (blocks % chunkBlocks != 0 ? 1 : 0)),
        countRow(paddedRow<int>(k)),
        // Each group is added by one thread at a time: as many groups as half the threads but at
        // least two, up to one per coordinate. (On the benchmark file, four dimensions, that did
        // best: the sums, not the search for nearest centres, set the pace; with a single group, 2
        // and 3 threads waited on its one adding thread.)
        groups(std::min(d, std::max(2, threads / 2))),
        sumRow(paddedRow<double>(k * static_cast<std::size_t>((d + groups - 1) / groups))) {}

  const Kernel kernel;
  const ObservationTable& points;
  const std::span<const double* const> centres;
  Assignment& into;
  const int blocks;
  const int d;
  const std::size_t k;
  const int chunkBlocks;       // blocks in a chunk
  const int chunks;            // of chunkBlocks blocks, the last one shorter
  const std::size_t countRow;  // the length of a chunk's row of counts
  const int groups;            // of coordinates
  const std::size_t sumRow;    // the length of a group's rows of sums, one row of its width per cluster
  alignas(64) std::atomic<int> nextChunk{0};  // on a cache line of its own: every thread takes chunks

  int firstCoordinate(int g) const { return g * d / groups; }
  int width(int g) const { return firstCoordinate(g + 1) - firstCoordinate(g); }
};

void PipelinedStep::run(WorkerPool& pool, Kernel kernel, const ObservationTable& points,
                        std::span<const double* const> centres, Assignment& into) {
  Pass pass(kernel, points, centres, into, pool.size());
  reset(pass);
  pool.run(pool.size(), [&](int thread) { work(pass, thread); });
  collect(pass);
}

void PipelinedStep::reset(const Pass& pass) {
  chunkCounts.assign(static_cast<std::size_t>(pass.chunks) * pass.countRow, 0);
  groupSums.assign(static_cast<std::size_t>(pass.groups) * pass.sumRow, 0.0);
  if (chunkCapacity < pass.chunks) {
    chunkDone = std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(pass.chunks));
    chunkCapacity = pass.chunks;
  }
  for (int chunk = 0; chunk < pass.chunks; ++chunk) chunkDone[static_cast<std::size_t>(chunk)].store(false);
  if (groupCapacity < pass.groups) {
    groupProgress = std::make_unique<GroupProgress[]>(static_cast<std::size_t>(pass.groups));
    groupCapacity = pass.groups;
  }
  for (int g = 0; g < pass.groups; ++g) groupProgress[static_cast<std::size_t>(g)].summed.store(0);
}

// Every thread finds nearest centres chunk by chunk, in ascending order, and in between takes over
// the sums of any group of coordinates that no other thread is adding, carrying them through the
// chunks found so far. So the sums follow the assignment closely, over points still in cache, and
// yet each group's sums run through the points in ascending order: every cluster adds its members
// in member order, as the one-thread step does. (Splitting the points between threads instead
// would need partial sums added in another order.)
// A thread leaves when no chunk is left to find and every group still being added is held by
// another thread; a thread that held a group always looks again, so no group is left behind, and
// threads with nothing to do leave the processor to those with work.
void PipelinedStep::work(Pass& pass, int thread) {
  for (;;) {
    bool held = false;          // a group this time round
    bool waiting = false;       // groups not yet added through every chunk
    int slowest = pass.chunks;  // chunks added by the group furthest behind
    for (int step = 0; step < pass.groups; ++step) {
      const int g = (thread + step) % pass.groups;
      GroupProgress& group = groupProgress[static_cast<std::size_t>(g)];
      const int done = group.summed.load(std::memory_order_acquire);
      slowest = std::min(slowest, done);
      if (done == pass.chunks) continue;
      waiting = true;
      if (group.busy.exchange(true, std::memory_order_acquire)) continue;
      held = true;
      int chunk = group.summed.load(std::memory_order_relaxed);
      for (;
           chunk < pass.chunks && chunkDone[static_cast<std::size_t>(chunk)].load(std::memory_order_acquire);
           ++chunk) {
        sumChunk(pass, chunk, g);
      }
      group.summed.store(chunk, std::memory_order_release);
      group.busy.store(false, std::memory_order_release);
    }
    const int next = pass.nextChunk.load(std::memory_order_relaxed);
    if (next < pass.chunks && next - slowest > kAheadChunks) {
      std::this_thread::yield();  // let the sums catch up while the chunks are in cache
      continue;
    }
    if (next < pass.chunks) {
      const int chunk = pass.nextChunk.fetch_add(1, std::memory_order_relaxed);
      if (chunk < pass.chunks) {
        assignChunk(pass, chunk);
        continue;
      }
    }
    if (!waiting || !held) return;
    std::this_thread::yield();  // the chunks this thread's group waits for are being found
  }
}

// The nearest centre of the points of one chunk, and its count of members per cluster.
void PipelinedStep::assignChunk(const Pass& pass, int chunk) {
  const int begin = chunk * pass.chunkBlocks;
  const int end = std::min(begin + pass.chunkBlocks, pass.blocks);
  int* nearest = pass.into.clusterOf.data() + static_cast<std::ptrdiff_t>(begin) * kLanes;
  findNearest(pass.kernel, pass.points, pass.centres, begin, end, nearest);
  int* count = chunkCounts.data() + static_cast<std::size_t>(chunk) * pass.countRow;
  const int lanes = pass.points.pointsIn(begin, end);
  for (int i = 0; i < lanes; ++i) ++count[nearest[i]];
  chunkDone[static_cast<std::size_t>(chunk)].store(true, std::memory_order_release);
}

// Adds the coordinates of group g of the points of one chunk to their clusters' sums.
void PipelinedStep::sumChunk(const Pass& pass, int chunk, int g) {
  const int first = pass.firstCoordinate(g);
  const int width = pass.width(g);
  double* sum = groupSums.data() + static_cast<std::size_t>(g) * pass.sumRow;
  const int begin = chunk * pass.chunkBlocks;
  const int end = std::min(begin + pass.chunkBlocks, pass.blocks);
  const std::vector<int>& clusterOf = pass.into.clusterOf;
  switch (width) {  // the common widths with the loop over the coordinates unrolled
    case 1: addGroup<1>(pass.points, clusterOf, first, 1, begin, end, sum); break;
    case 2: addGroup<2>(pass.points, clusterOf, first, 2, begin, end, sum); break;
    default: addGroup<0>(pass.points, clusterOf, first, width, begin, end, sum);
  }
}

// The chunks' counts and the groups' sums into the rows of every cluster.
void PipelinedStep::collect(const Pass& pass) const {
  const auto d = static_cast<std::size_t>(pass.d);
  for (std::size_t c = 0; c < pass.k; ++c) {
    for (int chunk = 0; chunk < pass.chunks; ++chunk)
      pass.into.counts[c] += chunkCounts[static_cast<std::size_t>(chunk) * pass.countRow + c];
  }
  for (int g = 0; g < pass.groups; ++g) {
    const auto first = static_cast<std::size_t>(pass.firstCoordinate(g));
    const auto width = static_cast<std::size_t>(pass.width(g));
    const double* rows = groupSums.data() + static_cast<std::size_t>(g) * pass.sumRow;
    for (std::size_t c = 0; c < pass.k; ++c) {
      for (std::size_t j = 0; j < width; ++j) pass.into.sums[c * d + first + j] = rows[c * width + j];
    }
  }
}

}  // namespace centroids
