// The assignment step: every point's nearest centre and each cluster's sum of its members, in
// point order, on one thread, as a pipeline on a few, or window by window on many.
#include "assignment_step.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <thread>

namespace centroids {

namespace {

constexpr int kLanes = ObservationTable::kLanes;
// Blocks whose nearest centres are found before they are added to the sums: 2,048 points, whose
// coordinates (64 KiB in four dimensions) are still in cache when they are added.
constexpr int kTileBlocks = 256;
// Blocks in a chunk of the threaded steps: 1,024 points, whose coordinates (32 KiB in four
// dimensions) are still in cache when they are added to the sums (pipelined) or copied out by
// cluster (windowed) just after.
constexpr int kChunkBlocks = 128;
// Chunks of the windowed step assigned and then summed together: 128 chunks, whose coordinates and
// copies (4 MiB each in four dimensions) mostly stay in cache between the two.
constexpr int kWindowChunks = 128;
// How far the search for nearest centres of the pipelined step may run ahead of the slowest sums,
// in chunks: the chunks in between (8 MiB in four dimensions) mostly stay in cache until they are
// added.
constexpr int kAheadChunks = 256;
// Checks of a condition that another thread will soon make true before each yield of the
// processor: about a microsecond.
constexpr int kSpins = 2000;
// The threads from which the windowed step does better than the pipelined one. The windowed step
// copies every point once more, which a few threads cannot hide: on the benchmark file it took
// twice as long as the pipelined step on 2 threads, about as long on 8 and less on 15.
constexpr int kWindowedThreads = 10;
// The most coordinates of a cluster that one task of the threaded sums adds side by side.
constexpr std::size_t kSumWidth = 4;
using Clock = std::chrono::steady_clock;
// Rows of counts, sums or positions that different threads write are whole 64-byte cache lines
// apart, so no two rows share a line however the vector is aligned: a row of n values takes
// paddedRow(n, values per line).
constexpr std::size_t kIntsPerLine = 64 / sizeof(int);
constexpr std::size_t kDoublesPerLine = 64 / sizeof(double);
constexpr std::size_t kSizesPerLine = 64 / sizeof(std::size_t);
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

// The copies of a window of chunks of the threaded step: slot t holds its chunk's coordinates from
// values + t * chunkValues, a row of d per point, cluster by cluster, each cluster's members in
// ascending point order; its members of cluster c are rows start[c] to start[c + 1] - 1, where
// start is row t of the table `starts`.
struct CopiedMembers {
  const int* starts;
  std::size_t startRow;
  const double* values;
  std::size_t chunkValues;
  std::size_t d;
};

// Copies the coordinates of points firstBlock * kLanes to firstBlock * kLanes + lanes - 1 to `out`
// as rows of d, each to row next[its cluster]++: rows of d = Dims, or of any d when Dims is 0.
template <std::size_t Dims>
void copyByCluster(const ObservationTable& points, int firstBlock, int lanes, const int* nearest,
                   std::size_t* next, std::size_t dimension, double* out) {
  const std::size_t d = Dims > 0 ? Dims : dimension;
  for (int first = 0; first < lanes; first += kLanes) {
    const double* block = points.block(firstBlock + first / kLanes);
    const int inBlock = std::min(kLanes, lanes - first);
    // The rows of the block's points first, then the copies, which then wait for no counter.
    std::size_t rows[kLanes];
    for (int l = 0; l < inBlock; ++l) rows[l] = next[static_cast<std::size_t>(nearest[first + l])]++;
    for (int l = 0; l < inBlock; ++l) {
      double* row = out + rows[l] * d;
      for (std::size_t j = 0; j < d; ++j) row[j] = block[j * kLanes + static_cast<std::size_t>(l)];
    }
  }
}

// Adds coordinates firstCoordinate to firstCoordinate + Width - 1 of the members of cluster c in
// slots 0 to slots - 1 of the copies to sum[0 .. Width - 1], slot after slot, member after
// member. The Width sums are independent, so the processor overlaps their additions while each
// keeps its own order.
template <std::size_t Width>
void addCluster(const CopiedMembers& m, std::size_t slots, std::size_t c, std::size_t firstCoordinate,
                double* sum) {
  double acc[Width];
  for (std::size_t j = 0; j < Width; ++j) acc[j] = sum[j];
  for (std::size_t slot = 0; slot < slots; ++slot) {
    const int* start = m.starts + slot * m.startRow;
    const double* row =
        m.values + slot * m.chunkValues + static_cast<std::size_t>(start[c]) * m.d + firstCoordinate;
    const double* endRow = row + static_cast<std::size_t>(start[c + 1] - start[c]) * m.d;
    for (; row != endRow; row += m.d) {
      for (std::size_t j = 0; j < Width; ++j) acc[j] = acc[j] + row[j];
    }
  }
  for (std::size_t j = 0; j < Width; ++j) sum[j] = acc[j];
}

// Adds coordinates firstCoordinate to firstCoordinate + width - 1 of each point of blocks
// firstBlock to endBlock - 1 to its cluster's row of `width` sums (`sums` holds the rows), in point
// order. Width is the constant Width, or any width when Width is 0.
template <int Width>
void addGroup(const ObservationTable& points, const std::vector<int>& assignment, int firstCoordinate,
              int width, int firstBlock, int endBlock, double* sums) {
  const int w = Width > 0 ? Width : width;
  for (int b = firstBlock; b < endBlock; ++b) {
    const double* block = points.block(b) + static_cast<std::ptrdiff_t>(firstCoordinate) * kLanes;
    const int* nearest = assignment.data() + static_cast<std::ptrdiff_t>(b) * kLanes;
    const int lanes = std::min(kLanes, points.size() - b * kLanes);
    for (int l = 0; l < lanes; ++l) {
      double* row = sums + static_cast<std::size_t>(nearest[l]) * static_cast<std::size_t>(w);
      for (int j = 0; j < w; ++j) row[j] = row[j] + block[j * kLanes + l];
    }
  }
}

}  // namespace

void AssignmentStep::run(Kernel kernel, WorkerPool* pool, const ObservationTable& points,
                         std::span<const double* const> centres, std::vector<int>& assignment,
                         std::vector<double>& sums, std::vector<int>& counts) {
  assignment.resize(static_cast<std::size_t>(points.size()));
  sums.assign(centres.size() * static_cast<std::size_t>(points.dimension()), 0.0);
  counts.assign(centres.size(), 0);
  if (pool != nullptr && pool->size() >= kWindowedThreads) {
    runWindowed(*pool, kernel, points, centres, assignment, sums, counts);
  } else if (pool != nullptr && pool->size() > 1) {
    runPipelined(*pool, kernel, points, centres, assignment, sums, counts);
  } else {
    runOnOneThread(kernel, points, centres, assignment, sums, counts);
  }
}

void AssignmentStep::runOnOneThread(Kernel kernel, const ObservationTable& points,
                                    std::span<const double* const> centres, std::vector<int>& assignment,
                                    std::vector<double>& sums, std::vector<int>& counts) {
  for (int b = 0; b < points.blockCount(); b += kTileBlocks) {
    const int end = std::min(b + kTileBlocks, points.blockCount());
    findNearest(kernel, points, centres, b, end, assignment.data() + static_cast<std::ptrdiff_t>(b) * kLanes);
    addMembers(points, b, end, assignment, sums, counts);
  }
}

void AssignmentStep::runPipelined(WorkerPool& pool, Kernel kernel, const ObservationTable& points,
                                  std::span<const double* const> centres, std::vector<int>& assignment,
                                  std::vector<double>& sums, std::vector<int>& counts) {
  const int blocks = points.blockCount();
  const int d = points.dimension();
  const auto k = centres.size();

  const int chunks = (blocks + kChunkBlocks - 1) / kChunkBlocks;
  const std::size_t countRow = paddedRow(k, kIntsPerLine);
  // The coordinates split into groups, each added by one thread at a time: as many groups as half
  // the threads but at least two, up to one per coordinate. (On the benchmark file, four
  // dimensions, that did best: the sums, not the search for nearest centres, set the pace; with a
  // single group, 2 and 3 threads waited on its one adding thread.)
  const int groups = std::min(d, std::max(2, pool.size() / 2));
  const std::size_t sumRow =
      paddedRow(k * static_cast<std::size_t>((d + groups - 1) / groups), kDoublesPerLine);
  chunkCounts.assign(static_cast<std::size_t>(chunks) * countRow, 0);
  groupSums.assign(static_cast<std::size_t>(groups) * sumRow, 0.0);
  if (chunkCapacity < chunks) {
    chunkDone = std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(chunks));
    chunkCapacity = chunks;
  }
  for (int chunk = 0; chunk < chunks; ++chunk) chunkDone[static_cast<std::size_t>(chunk)].store(false);
  if (groupCapacity < groups) {
    groupProgress = std::make_unique<GroupProgress[]>(static_cast<std::size_t>(groups));
    groupCapacity = groups;
  }
  for (int g = 0; g < groups; ++g) groupProgress[static_cast<std::size_t>(g)].summed.store(0);
  std::atomic<int> nextChunk{0};

  // The nearest centre of the points of one chunk, and its count of members per cluster.
  const auto assignChunk = [&](int chunk) {
    const int begin = chunk * kChunkBlocks;
    const int end = std::min(begin + kChunkBlocks, blocks);
    findNearest(kernel, points, centres, begin, end,
                assignment.data() + static_cast<std::ptrdiff_t>(begin) * kLanes);
    int* count = chunkCounts.data() + static_cast<std::size_t>(chunk) * countRow;
    const int* nearest = assignment.data() + static_cast<std::ptrdiff_t>(begin) * kLanes;
    // In 64 bits: end * 8 may pass INT_MAX by up to 7 when the points nearly reach it.
    const int lanes =
        static_cast<int>(std::min<std::int64_t>(std::int64_t{end} * kLanes, points.size())) - begin * kLanes;
    for (int i = 0; i < lanes; ++i) ++count[nearest[i]];
    chunkDone[static_cast<std::size_t>(chunk)].store(true, std::memory_order_release);
  };
  // Adds the coordinates of group g of the points of one chunk to their clusters' sums.
  const auto sumChunk = [&](int chunk, int g) {
    const int firstCoordinate = g * d / groups;
    const int width = (g + 1) * d / groups - firstCoordinate;
    double* sum = groupSums.data() + static_cast<std::size_t>(g) * sumRow;
    const int begin = chunk * kChunkBlocks;
    const int end = std::min(begin + kChunkBlocks, blocks);
    switch (width) {  // the common widths with the loop over the coordinates unrolled
      case 1: addGroup<1>(points, assignment, firstCoordinate, 1, begin, end, sum); break;
      case 2: addGroup<2>(points, assignment, firstCoordinate, 2, begin, end, sum); break;
      default: addGroup<0>(points, assignment, firstCoordinate, width, begin, end, sum);
    }
  };

  // Every thread finds nearest centres chunk by chunk, in ascending order, and in between takes
  // over the sums of any group of coordinates that no other thread is adding, carrying them
  // through the chunks found so far. So the sums follow the assignment closely, over points still
  // in cache, and yet each group's sums run through the points in ascending order: every cluster adds
  // its members in member order, as addMembers does. (Splitting the points between threads
  // instead would need partial sums added in another order.)
  // A thread leaves when no chunk is left to find and every group still being added is held by
  // another thread; a thread that held a group always looks again, so no group is left behind,
  // and threads with nothing to do leave the processor to those with work.
  pool.run(pool.size(), [&](int task) {
    for (;;) {
      bool held = false;     // a group this time round
      bool waiting = false;  // groups not yet added through every chunk
      int slowest = chunks;  // chunks added by the group furthest behind
      for (int step = 0; step < groups; ++step) {
        const int g = (task + step) % groups;
        GroupProgress& group = groupProgress[static_cast<std::size_t>(g)];
        const int done = group.summed.load(std::memory_order_acquire);
        slowest = std::min(slowest, done);
        if (done == chunks) continue;
        waiting = true;
        if (group.busy.exchange(true, std::memory_order_acquire)) continue;
        held = true;
        int chunk = group.summed.load(std::memory_order_relaxed);
        for (; chunk < chunks && chunkDone[static_cast<std::size_t>(chunk)].load(std::memory_order_acquire);
             ++chunk) {
          sumChunk(chunk, g);
        }
        group.summed.store(chunk, std::memory_order_release);
        group.busy.store(false, std::memory_order_release);
      }
      const int next = nextChunk.load(std::memory_order_relaxed);
      if (next < chunks && next - slowest > kAheadChunks) {
        std::this_thread::yield();  // let the sums catch up while the chunks are in cache
        continue;
      }
      if (next < chunks) {
        const int chunk = nextChunk.fetch_add(1, std::memory_order_relaxed);
        if (chunk < chunks) {
          assignChunk(chunk);
          continue;
        }
      }
      if (!waiting || !held) return;
      std::this_thread::yield();  // the chunks this thread's group waits for are being found
    }
  });

  for (std::size_t c = 0; c < k; ++c) {
    for (int chunk = 0; chunk < chunks; ++chunk)
      counts[c] += chunkCounts[static_cast<std::size_t>(chunk) * countRow + c];
  }
  for (int g = 0; g < groups; ++g) {
    const int firstCoordinate = g * d / groups;
    const int width = (g + 1) * d / groups - firstCoordinate;
    for (std::size_t c = 0; c < k; ++c) {
      for (int j = 0; j < width; ++j) {
        sums[c * static_cast<std::size_t>(d) + static_cast<std::size_t>(firstCoordinate + j)] =
            groupSums[static_cast<std::size_t>(g) * sumRow + c * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(j)];
      }
    }
  }
}

void AssignmentStep::runWindowed(WorkerPool& pool, Kernel kernel, const ObservationTable& points,
                                 std::span<const double* const> centres, std::vector<int>& assignment,
                                 std::vector<double>& sums, std::vector<int>& counts) {
  const int blocks = points.blockCount();
  const auto d = static_cast<std::size_t>(points.dimension());
  const auto k = centres.size();
  const int threads = pool.size();
  // Chunks of at least a quarter of k points, so that the starts of the clusters in a window's
  // copies take no more room than the copies themselves, however many clusters there are.
  const int chunkBlocks =
      static_cast<int>(std::max<std::size_t>(kChunkBlocks, (k + 4 * kLanes - 1) / (4 * kLanes)));
  const int chunks = blocks / chunkBlocks + (blocks % chunkBlocks != 0 ? 1 : 0);
  const int windows = chunks / kWindowChunks + (chunks % kWindowChunks != 0 ? 1 : 0);
  const std::size_t startRow = paddedRow(k + 1, kIntsPerLine);
  const std::size_t nextRow = paddedRow(k, kSizesPerLine);
  const std::size_t chunkValues = static_cast<std::size_t>(chunkBlocks) * kLanes * d;
  std::unique_ptr<WindowProgress[]> progress;
  try {
    chunkStarts.resize(2 * static_cast<std::size_t>(kWindowChunks) * startRow);
    byCluster.resize(2 * static_cast<std::size_t>(kWindowChunks) * chunkValues);
    nextMember.resize(static_cast<std::size_t>(threads) * nextRow);
    progress = std::make_unique<WindowProgress[]>(static_cast<std::size_t>(windows) + 1);
    if (times != nullptr) threadTimes.assign(3 * static_cast<std::size_t>(threads), 0.0);
  } catch (const std::bad_alloc&) {
    // No room for the copies: the same sums on one thread.
    chunkStarts = {};
    byCluster = {};
    nextMember = {};
    runOnOneThread(kernel, points, centres, assignment, sums, counts);
    return;
  }
  const std::size_t groups = (d + kSumWidth - 1) / kSumWidth;
  const std::size_t tasks = k * groups;

  // The nearest centres of the points of one chunk, and their coordinates copied out to slot
  // `slot` of the window's copies cluster by cluster, each cluster's members in ascending point
  // order (a stable counting sort of the chunk). `next` has room for k positions.
  const auto assignChunk = [&](int chunk, std::size_t slot, std::size_t* next) {
    const int begin = chunk * chunkBlocks;
    const int end = std::min(begin + chunkBlocks, blocks);
    int* nearest = assignment.data() + static_cast<std::ptrdiff_t>(begin) * kLanes;
    findNearest(kernel, points, centres, begin, end, nearest);
    // The chunk's members per cluster, then where each cluster's rows start.
    int* start = chunkStarts.data() + slot * startRow;
    std::fill(start, start + k + 1, 0);
    // In 64 bits: end * 8 may pass INT_MAX by up to 7 when the points nearly reach it.
    const int lanes =
        static_cast<int>(std::min<std::int64_t>(std::int64_t{end} * kLanes, points.size())) - begin * kLanes;
    for (int i = 0; i < lanes; ++i) ++start[nearest[i] + 1];
    for (std::size_t c = 0; c < k; ++c) {
      start[c + 1] += start[c];
      next[c] = static_cast<std::size_t>(start[c]);
    }
    double* out = byCluster.data() + slot * chunkValues;
    switch (d) {  // the common dimensions with the loop over the coordinates unrolled
      case 1: copyByCluster<1>(points, begin, lanes, nearest, next, 1, out); break;
      case 2: copyByCluster<2>(points, begin, lanes, nearest, next, 2, out); break;
      case 3: copyByCluster<3>(points, begin, lanes, nearest, next, 3, out); break;
      case 4: copyByCluster<4>(points, begin, lanes, nearest, next, 4, out); break;
      default: copyByCluster<0>(points, begin, lanes, nearest, next, d, out);
    }
  };
  // Adds the members of cluster task / groups in the window's `slots` copies to the sums of
  // coordinate group task % groups, and, for the first group, to the cluster's count.
  const auto sumTask = [&](const CopiedMembers& copies, std::size_t task, std::size_t slots) {
    const std::size_t c = task / groups;
    const std::size_t g = task % groups;
    // Widths of d / groups rounded down or up: from 1 to kSumWidth.
    const std::size_t first = g * d / groups;
    double* sum = sums.data() + c * d + first;
    switch ((g + 1) * d / groups - first) {
      case 1: addCluster<1>(copies, slots, c, first, sum); break;
      case 2: addCluster<2>(copies, slots, c, first, sum); break;
      case 3: addCluster<3>(copies, slots, c, first, sum); break;
      default: addCluster<kSumWidth>(copies, slots, c, first, sum);
    }
    if (g == 0) {
      for (std::size_t slot = 0; slot < slots; ++slot) {
        const int* start = copies.starts + slot * startRow;
        counts[c] += start[c + 1] - start[c];
      }
    }
  };

  // The points go window by window, kWindowChunks chunks at a time. A window's chunks are assigned
  // and copied out by cluster, any chunk on any thread, into one half of the copies; then one task
  // per cluster and group of up to kSumWidth coordinates adds the cluster's members of the window,
  // chunk after chunk in ascending order, to the sums carried over from the windows before, while
  // the next window is assigned into the other half. So every sum still adds the cluster's members
  // one by one in ascending point order from 0.0, exactly as the one-thread step does (partial sums
  // of parts of the points, added up afterwards, would round differently), and the copies of a
  // window are read back from cache. A thread waits only for work that another thread has taken
  // (the chunks of a window before its sums, the sums of a window before the next window's sums
  // and before its half is filled again), never for a thread to arrive, so a thread that the
  // system sets aside holds up no one unless it holds such work.
  const auto waitUntil = [](const auto& ready) {
    for (int spins = 0; !ready();) {
      if (++spins == kSpins) {
        spins = 0;
        std::this_thread::yield();
      }
    }
  };
  const auto slotsOf = [&](int w) { return std::min(kWindowChunks, chunks - w * kWindowChunks); };
  const auto summed = [&](int w) {
    return w < 0 || progress[static_cast<std::size_t>(w)].tasksDone.load(std::memory_order_acquire) == tasks;
  };
  pool.run(threads, [&](int thread) {
    std::size_t* next = nextMember.data() + static_cast<std::size_t>(thread) * nextRow;
    double* spent = times != nullptr ? threadTimes.data() + 3 * static_cast<std::size_t>(thread) : nullptr;
    Clock::time_point mark;
    if (spent != nullptr) mark = Clock::now();
    const auto lap = [&](int what) {
      if (spent == nullptr) return;
      const auto now = Clock::now();
      spent[what] += std::chrono::duration<double>(now - mark).count();
      mark = now;
    };
    for (int w = 0; w <= windows; ++w) {
      if (w > 0) {  // the sums of window w - 1, first: they pace the run
        const int v = w - 1;
        WindowProgress& window = progress[static_cast<std::size_t>(v)];
        waitUntil(
            [&] { return window.chunksDone.load(std::memory_order_acquire) == slotsOf(v) && summed(v - 1); });
        lap(2);
        const std::size_t half = static_cast<std::size_t>(v % 2) * kWindowChunks;
        const CopiedMembers copies{chunkStarts.data() + half * startRow, startRow,
                                   byCluster.data() + half * chunkValues, chunkValues, d};
        for (std::size_t task = window.nextTask.fetch_add(1); task < tasks;
             task = window.nextTask.fetch_add(1)) {
          sumTask(copies, task, static_cast<std::size_t>(slotsOf(v)));
          window.tasksDone.fetch_add(1, std::memory_order_release);
        }
        lap(1);
      }
      if (w < windows) {
        WindowProgress& window = progress[static_cast<std::size_t>(w)];
        waitUntil([&] { return summed(w - 2); });  // its half of the copies read
        lap(2);
        const std::size_t half = static_cast<std::size_t>(w % 2) * kWindowChunks;
        for (int slot = window.nextChunk.fetch_add(1); slot < slotsOf(w);
             slot = window.nextChunk.fetch_add(1)) {
          assignChunk(w * kWindowChunks + slot, half + static_cast<std::size_t>(slot), next);
          window.chunksDone.fetch_add(1, std::memory_order_release);
        }
        lap(0);
      }
    }
  });
  if (times != nullptr) {
    for (int t = 0; t < threads; ++t) {
      times->assignSeconds += threadTimes[3 * static_cast<std::size_t>(t)];
      times->sumSeconds += threadTimes[3 * static_cast<std::size_t>(t) + 1];
      times->waitSeconds += threadTimes[3 * static_cast<std::size_t>(t) + 2];
    }
    ++times->passes;
  }
}

}  // namespace centroids
