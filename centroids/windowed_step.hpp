// WindowedStep: the assignment step on many threads, window by window of points: the points copied
// out cluster by cluster, and the sums split by cluster as well as by coordinate.
#pragma once

#include <atomic>
#include <cstddef>
#include <span>
#include <vector>

#include "assignment_kernels.hpp"
#include "observation_table.hpp"
#include "worker_pool.hpp"

namespace centroids {

struct Assignment;

/// The assignment step of AssignmentStep (its result, bit for bit) on the threads of a pool,
/// with the scratch it keeps from pass to pass.
class WindowedStep {
 public:
  /// Fills `into`, whose counts and sums come in as zeros of the right sizes, and returns true;
  /// false, with `into` untouched, when there is no room for its copies of the points.
  bool run(WorkerPool& pool, Kernel kernel, const ObservationTable& points,
           std::span<const double* const> centres, Assignment& into);

 private:
  struct Pass;  // what one run works on, and its sizes

  void work(const Pass& pass, int thread);
  void sumWindow(const Pass& pass, int window);
  void assignWindow(const Pass& pass, int window, std::size_t* next);
  void assignChunk(const Pass& pass, int chunk, std::size_t slot, std::size_t* next);
  void sumTask(const Pass& pass, int window, std::size_t task);

  // The two halves of the copies: per chunk where each cluster's members start in its copy, and
  // the copies, the members' coordinates chunk by chunk, cluster by cluster; per thread the next
  // row of each cluster in its chunk.
  std::vector<int> chunkStarts;
  std::vector<double> byCluster;
  std::vector<std::size_t> nextMember;
  // Per window how far its chunks and sums are taken and done.
  struct WindowProgress {
    alignas(64) std::atomic<int> nextChunk{0};
    alignas(64) std::atomic<int> chunksDone{0};
    alignas(64) std::atomic<std::size_t> nextTask{0};
    alignas(64) std::atomic<std::size_t> tasksDone{0};
  };
};

}  // namespace centroids
