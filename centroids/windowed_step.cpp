// The windowed assignment step: a window of chunks assigned and copied out by cluster on every
// thread, then summed one task per cluster and group of coordinates while the next one is assigned.
#include "windowed_step.hpp"

#include <algorithm>
#include <memory>
#include <new>
#include <thread>

#include "assignment_step.hpp"
#include "cache_rows.hpp"

namespace centroids {

namespace {

constexpr int kLanes = ObservationTable::kLanes;
// Chunks assigned and then summed together: 128 chunks, whose coordinates and copies (4 MiB each
// in four dimensions) mostly stay in cache between the two.
constexpr int kWindowChunks = 128;
// The most coordinates of a cluster that one task of the sums adds side by side.
constexpr std::size_t kSumWidth = 4;
// Checks of a condition that another thread will soon make true before each yield of the
// processor: about a microsecond.
constexpr int kSpins = 2000;

// The copies of a window of chunks: slot t holds its chunk's coordinates from values + t *
// chunkValues, a row of d per point, cluster by cluster, each cluster's members in ascending point
// order; its members of cluster c are rows start[c] to start[c + 1] - 1, where start is row t of
// the table `starts`.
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

// Waits until ready() holds, checking kSpins times between yields.
template <typename Ready>
void waitUntil(const Ready& ready) {
  for (int spins = 0; !ready();) {
    if (++spins == kSpins) {
      spins = 0;
      std::this_thread::yield();
    }
  }
}

}  // namespace

// One run's inputs, and how its points are split into chunks and windows and its sums into tasks.
struct WindowedStep::Pass {
  Pass(Kernel kernel, const ObservationTable& points, std::span<const double* const> centres,
       Assignment& into)
      : kernel(kernel),
        points(points),
        centres(centres),
        into(into),
        blocks(points.blockCount()),
        d(static_cast<std::size_t>(points.dimension())),
        k(centres.size()),
        // The starts of the clusters in a window's copies take no more room than the copies
        // themselves (chunkBlocksFor); a chunk's coordinates are still in cache when they are
        // copied out by cluster.
        chunkBlocks(chunkBlocksFor(k, kLanes)),
        chunks(blocks / chunkBlocks + (blocks % chunkBlocks != 0 ? 1 : 0)),
        windows(chunks / kWindowChunks + (chunks % kWindowChunks != 0 ? 1 : 0)),
        // The copies hold no more chunks than there are, nor a chunk more points than there are,
        // and a second half only when a second window follows: at most twice the points.
        windowSlots(std::min(kWindowChunks, chunks)),
        halves(std::min(windows, 2)),
        startRow(paddedRow<int>(k + 1)),
        nextRow(paddedRow<std::size_t>(k)),
        chunkValues(static_cast<std::size_t>(std::min(chunkBlocks, blocks)) * kLanes * d),
        groups((d + kSumWidth - 1) / kSumWidth),
        tasks(k * groups) {}

  const Kernel kernel;
  const ObservationTable& points;
  const std::span<const double* const> centres;
  Assignment& into;
  const int blocks;
  const std::size_t d;
  const std::size_t k;
  const int chunkBlocks;  // blocks in a chunk, the last one shorter
  const int chunks;
  const int windows;                           // of kWindowChunks chunks, the last one shorter
  const int windowSlots;                       // chunks in a half of the copies
  const int halves;                            // of the copies: 1 for a single window, else 2
  const std::size_t startRow;                  // the length of a chunk's row of where each cluster starts
  const std::size_t nextRow;                   // the length of a thread's row of next positions
  const std::size_t chunkValues;               // the length of a chunk's copies
  const std::size_t groups;                    // of up to kSumWidth coordinates
  const std::size_t tasks;                     // of the sums of a window: one per cluster and group
  std::unique_ptr<WindowProgress[]> progress;  // one more than the windows

  int slotsOf(int w) const { return std::min(kWindowChunks, chunks - w * kWindowChunks); }
  bool summed(int w) const {
    return w < 0 || progress[static_cast<std::size_t>(w)].tasksDone.load(std::memory_order_acquire) == tasks;
  }
  // The start of the half of the copies that window w uses, in slots.
  std::size_t halfOf(int w) const { return static_cast<std::size_t>(w % 2 * windowSlots); }
};

bool WindowedStep::run(WorkerPool& pool, Kernel kernel, const ObservationTable& points,
                       std::span<const double* const> centres, Assignment& into) {
  Pass pass(kernel, points, centres, into);
  try {
    const auto slots = static_cast<std::size_t>(pass.halves * pass.windowSlots);
    chunkStarts.resize(slots * pass.startRow);
    byCluster.resize(slots * pass.chunkValues);
    nextMember.resize(static_cast<std::size_t>(pool.size()) * pass.nextRow);
    pass.progress = std::make_unique<WindowProgress[]>(static_cast<std::size_t>(pass.windows) + 1);
  } catch (const std::bad_alloc&) {
    chunkStarts = {};
    byCluster = {};
    nextMember = {};
    return false;
  }
  pool.run(pool.size(), [&](int thread) { work(pass, thread); });
  return true;
}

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
void WindowedStep::work(const Pass& pass, int thread) {
  std::size_t* next = nextMember.data() + static_cast<std::size_t>(thread) * pass.nextRow;
  for (int w = 0; w <= pass.windows; ++w) {
    if (w > 0) sumWindow(pass, w - 1);  // first: the sums pace the run
    if (w < pass.windows) assignWindow(pass, w, next);
  }
}

// Takes tasks of the sums of window w until none is left, once its chunks are copied out and the
// window before is summed.
void WindowedStep::sumWindow(const Pass& pass, int w) {
  WindowProgress& window = pass.progress[static_cast<std::size_t>(w)];
  waitUntil([&] {
    return window.chunksDone.load(std::memory_order_acquire) == pass.slotsOf(w) && pass.summed(w - 1);
  });
  for (std::size_t task = window.nextTask.fetch_add(1); task < pass.tasks;
       task = window.nextTask.fetch_add(1)) {
    sumTask(pass, w, task);
    window.tasksDone.fetch_add(1, std::memory_order_release);
  }
}

// Takes chunks of window w until none is left, once the window that last used its half of the
// copies is summed.
void WindowedStep::assignWindow(const Pass& pass, int w, std::size_t* next) {
  WindowProgress& window = pass.progress[static_cast<std::size_t>(w)];
  waitUntil([&] { return pass.summed(w - 2); });
  for (int slot = window.nextChunk.fetch_add(1); slot < pass.slotsOf(w);
       slot = window.nextChunk.fetch_add(1)) {
    assignChunk(pass, w * kWindowChunks + slot, pass.halfOf(w) + static_cast<std::size_t>(slot), next);
    window.chunksDone.fetch_add(1, std::memory_order_release);
  }
}

// The nearest centres of the points of one chunk, and their coordinates copied out to slot `slot`
// of the copies cluster by cluster, each cluster's members in ascending point order (a stable
// counting sort of the chunk). `next` has room for k positions.
void WindowedStep::assignChunk(const Pass& pass, int chunk, std::size_t slot, std::size_t* next) {
  const int begin = chunk * pass.chunkBlocks;
  const int end = std::min(begin + pass.chunkBlocks, pass.blocks);
  int* nearest = pass.into.clusterOf.data() + static_cast<std::ptrdiff_t>(begin) * kLanes;
  findNearest(pass.kernel, pass.points, pass.centres, begin, end, nearest);
  // The chunk's members per cluster, then where each cluster's rows start.
  const std::size_t k = pass.k;
  int* start = chunkStarts.data() + slot * pass.startRow;
  std::fill(start, start + k + 1, 0);
  const int lanes = pass.points.pointsIn(begin, end);
  for (int i = 0; i < lanes; ++i) ++start[nearest[i] + 1];
  for (std::size_t c = 0; c < k; ++c) {
    start[c + 1] += start[c];
    next[c] = static_cast<std::size_t>(start[c]);
  }
  double* out = byCluster.data() + slot * pass.chunkValues;
  const ObservationTable& points = pass.points;
  switch (pass.d) {  // the common dimensions with the loop over the coordinates unrolled
    case 1: copyByCluster<1>(points, begin, lanes, nearest, next, 1, out); break;
    case 2: copyByCluster<2>(points, begin, lanes, nearest, next, 2, out); break;
    case 3: copyByCluster<3>(points, begin, lanes, nearest, next, 3, out); break;
    case 4: copyByCluster<4>(points, begin, lanes, nearest, next, 4, out); break;
    default: copyByCluster<0>(points, begin, lanes, nearest, next, pass.d, out);
  }
}

// Adds the members of cluster task / groups in the copies of window w to the sums of coordinate
// group task % groups, and, for the first group, to the cluster's count.
void WindowedStep::sumTask(const Pass& pass, int w, std::size_t task) {
  const std::size_t half = pass.halfOf(w);
  const CopiedMembers copies{chunkStarts.data() + half * pass.startRow, pass.startRow,
                             byCluster.data() + half * pass.chunkValues, pass.chunkValues, pass.d};
  const auto slots = static_cast<std::size_t>(pass.slotsOf(w));
  const std::size_t c = task / pass.groups;
  const std::size_t g = task % pass.groups;
  // Widths of d / groups rounded down or up: from 1 to kSumWidth.
  const std::size_t first = g * pass.d / pass.groups;
  double* sum = pass.into.sums.data() + c * pass.d + first;
  switch ((g + 1) * pass.d / pass.groups - first) {
    case 1: addCluster<1>(copies, slots, c, first, sum); break;
    case 2: addCluster<2>(copies, slots, c, first, sum); break;
    case 3: addCluster<3>(copies, slots, c, first, sum); break;
    default: addCluster<kSumWidth>(copies, slots, c, first, sum);
  }
  if (g == 0) {
    for (std::size_t slot = 0; slot < slots; ++slot) {
      const int* start = copies.starts + slot * pass.startRow;
      pass.into.counts[c] += start[c + 1] - start[c];
    }
  }
}

}  // namespace centroids
