// AssignmentStep: the assignment step of a pass, every point's nearest centre and each cluster's
// member count and sum of its members, on one thread or on several with the same result.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "assignment_kernels.hpp"
#include "observation_table.hpp"
#include "worker_pool.hpp"

namespace centroids {

/// Thread time spent in the windowed step, added up over its threads and passes (for the
/// benchmark).
struct StepTimes {
  double assignSeconds = 0.0;  // nearest centres, counts, members copied out by cluster
  double sumSeconds = 0.0;     // the ordered sums
  double waitSeconds = 0.0;    // waiting for work that other threads hold
  int passes = 0;
};

/// The assignment step with the scratch it keeps from pass to pass.
class AssignmentStep {
 public:
  /// Writes the number of the nearest of `centres` of every point to `assignment` (resized to
  /// the points), the number of members of every cluster to `counts`, and the sum of the members
  /// of every cluster to `sums` (a row of the dimension's coordinates per cluster), each sum added
  /// from 0.0 one member at a time in ascending point order. The numbers are the same on one
  /// thread (no pool) and on every number of threads.
  void run(Kernel kernel, WorkerPool* pool, const ObservationTable& points,
           std::span<const double* const> centres, std::vector<int>& assignment, std::vector<double>& sums,
           std::vector<int>& counts);

  /// Where the windowed step adds the time of its phases; none by default.
  void recordTimes(StepTimes* into) { times = into; }

 private:
  void runOnOneThread(Kernel kernel, const ObservationTable& points, std::span<const double* const> centres,
                      std::vector<int>& assignment, std::vector<double>& sums, std::vector<int>& counts);
  // The two ways on several threads (see assignment_step.cpp).
  void runPipelined(WorkerPool& pool, Kernel kernel, const ObservationTable& points,
                    std::span<const double* const> centres, std::vector<int>& assignment,
                    std::vector<double>& sums, std::vector<int>& counts);
  void runWindowed(WorkerPool& pool, Kernel kernel, const ObservationTable& points,
                   std::span<const double* const> centres, std::vector<int>& assignment,
                   std::vector<double>& sums, std::vector<int>& counts);

  // Scratch of the pipelined step (see runPipelined): per chunk of points its members per
  // cluster and whether its nearest centres are found; per group of coordinates the sums of every
  // cluster and how far they are added.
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
  // Scratch of the windowed step (see runWindowed), for the two halves of the copies: per chunk
  // where each cluster's members start in its copy, and the copies, the members' coordinates
  // chunk by chunk, cluster by cluster; per thread the next row of each cluster in its chunk; per
  // window how far its chunks and sums are taken and done; per thread the three times of StepTimes.
  std::vector<int> chunkStarts;
  std::vector<double> byCluster;
  std::vector<std::size_t> nextMember;
  struct WindowProgress {
    alignas(64) std::atomic<int> nextChunk{0};
    alignas(64) std::atomic<int> chunksDone{0};
    alignas(64) std::atomic<std::size_t> nextTask{0};
    alignas(64) std::atomic<std::size_t> tasksDone{0};
  };
  std::vector<double> threadTimes;
  StepTimes* times = nullptr;
};

}  // namespace centroids
