// AssignmentStep: the assignment step of a pass done fast, every point's nearest centre and each
// cluster's member count and member sum, on one thread or on several with the same result.
#pragma once

#include <span>
#include <vector>

#include "assignment_kernels.hpp"
#include "observation_table.hpp"
#include "pipelined_step.hpp"
#include "windowed_step.hpp"
#include "worker_pool.hpp"

namespace centroids {

/// What the assignment step of a pass finds.
struct Assignment {
  std::vector<int> clusterOf;  // per point: the number of its nearest centre
  std::vector<int> counts;     // per cluster: the number of its members
  std::vector<double> sums;    // per cluster a row of d: its members' coordinates, added from 0.0
                               // one member at a time in ascending point order
};

/// The fast form of KMeans::assignPoints followed by the member sums of KMeans::updateCentres:
/// for every point the cluster that KMeans::nearestCluster gives it, and for every cluster the sum
/// of its members in member order, bit for bit (the AssignmentStep tests show it for every kernel
/// and each schedule). Which schedule runs depends only on the pool's threads: one thread, the
/// pipeline (PipelinedStep) on 2 to kWindowedThreads - 1, the windows (WindowedStep) from there.
class AssignmentStep {
 public:
  /// The windowed step copies every point once more, which a few threads cannot hide: on the
  /// benchmark file the whole program took longer with it than with the pipeline on 2 threads
  /// (medians 1.3 to 1.9 times as long), about as long on 8, 10 % less on 10 and 30 % less on 15
  /// (bench/README.md).
  static constexpr int kWindowedThreads = 10;

  /// On the threads of `pool` (none: one thread), finding nearest centres with `kernel`.
  explicit AssignmentStep(WorkerPool* pool = nullptr, Kernel kernel = fastestKernel());

  /// Fills `into` for `points` and the centres centres[0] to centres[k - 1], each a row of the
  /// points' dimension.
  void run(const ObservationTable& points, std::span<const double* const> centres, Assignment& into);

 private:
  void runOnOneThread(const ObservationTable& points, std::span<const double* const> centres,
                      Assignment& into) const;

  WorkerPool* pool;
  Kernel kernel;
  PipelinedStep pipelined;  // each with its scratch from pass to pass
  WindowedStep windowed;
};

}  // namespace centroids
