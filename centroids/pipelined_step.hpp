// PipelinedStep: the assignment step on a few threads, the sums of each group of coordinates
// following the search for nearest centres chunk by chunk.
#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <vector>

#include "assignment_kernels.hpp"
#include "observation_table.hpp"
#include "worker_pool.hpp"

namespace centroids {

struct Assignment;

/// The assignment step of AssignmentStep (its result, bit for bit) on the threads of a pool,
/// with the scratch it keeps from pass to pass.
class PipelinedStep {
 public:
  /// Fills `into`, whose counts and sums come in as zeros of the right sizes.
  void run(WorkerPool& pool, Kernel kernel, const ObservationTable& points,
           std::span<const double* const> centres, Assignment& into);

 private:
  struct Pass;  // what one run works on, and its sizes

  void reset(const Pass& pass);
  void work(Pass& pass, int thread);
  void assignChunk(const Pass& pass, int chunk);
  void sumChunk(const Pass& pass, int chunk, int group);
  void collect(const Pass& pass) const;

  // Per chunk of points its members per cluster and whether its nearest centres are found; per
  // group of coordinates the sums of every cluster and how far they are added.
  struct alignas(64) GroupProgress {
    std::atomic<bool> busy{false};  // a thread is adding this group
    std::atomic<int> summed{0};     // chunks added
  };
  std::vector<int> chunkCounts;
  std::unique_ptr<std::atomic<bool>[]> chunkDone;
  int chunkCapacity = 0;
  std::vector<double> groupSums;
  std::unique_ptr<GroupProgress[]> groupProgress;
  int groupCapacity = 0;
};

}  // namespace centroids
