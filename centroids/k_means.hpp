// K-means (Lloyd) clustering: the first k observations are the initial centres; each pass assigns
// every observation to its nearest centre by squared Euclidean distance, then moves every centre
// to the mean of its members; the passes stop when no centre moves, or after kMaxPasses.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "assignment_kernels.hpp"
#include "assignment_step.hpp"
#include "observation_table.hpp"
#include "point_vector.hpp"
#include "worker_pool.hpp"

namespace centroids {

struct Cluster {
  PointVector centre;
  std::vector<int> members;  // observation numbers, ascending after every assignment

  int memberCount() const { return static_cast<int>(members.size()); }
};

/// What one pass did, for a reader who follows the passes.
struct PassRecord {
  int pass;                       // from 1
  int changedPoints;              // points whose cluster differs from the pass before (all, in pass 1)
  double squaredDistanceSum;      // each point to the centre it joined, added in point order
  std::vector<int> memberCounts;  // per cluster, in this pass's assignment
};

class KMeans {
 public:
  static constexpr int kMaxPasses = 999;

  /// Borrows `points` (n >= k >= 1 points); creates k clusters with no centre.
  KMeans(int k, const ObservationTable& points);

  /// Cluster i starts at observation i.
  void initialise();
  /// Passes of assignPoints and updateCentres until a pass moves no centre, at most kMaxPasses.
  /// The members are those of the last pass's assignment. `afterPass`, when given, is called at
  /// the end of every pass (the centres then are the updated ones).
  void run(const std::function<void(const PassRecord&)>& afterPass = {});

  /// Every observation joins its nearestCluster; members come out in ascending order.
  void assignPoints();
  /// The cluster with the smallest squaredDistance to observation i; ties go to the lower index.
  int nearestCluster(int i) const;
  /// The sum over j of (point i [j] - centre c [j])^2, added in coordinate order from 0.0.
  double squaredDistance(int i, int c) const;
  /// Moves each centre to the mean of the members of the last assignment (their sum in member
  /// order, then one division per coordinate). A cluster without members keeps its centre.
  /// True when no centre moved.
  bool updateCentres();

  /// The kernel of the assignment; the fastest supported one unless chosen here.
  void useKernel(Kernel choice);
  Kernel kernelInUse() const { return kernel; }
  /// The threads of the assignment and the sums (1 unless chosen here). Every count gives the
  /// same assignment and bit for bit the same centres: each point's nearest centre depends only
  /// on the point, and each centre's sum still adds its members one by one in ascending order.
  void useThreads(int count);
  int threadsInUse() const { return pool ? pool->size() : 1; }
  /// Where the threaded assignment step adds the time of its phases (for the benchmark).
  void recordStepTimes(StepTimes* into) { assignmentStep.recordTimes(into); }
  /// The threads of the passes (none on one thread), for other work of the run.
  WorkerPool* workers() const { return pool.get(); }

  const Cluster& cluster(int j) const { return clusters[static_cast<std::size_t>(j)]; }
  int passes() const { return iterationCount; }
  /// Whether run ended because a pass moved no centre (rather than at kMaxPasses).
  bool converged() const { return hasConverged; }

 private:
  // The assignment of assignPoints, kept only in `assignment`, with each cluster's member sum.
  void assignNearest();
  void collectMembers();  // the member lists of that assignment

  int clusterCount;
  const ObservationTable& points;
  std::vector<Cluster> clusters;
  int iterationCount = 0;
  bool hasConverged = false;
  std::vector<int> assignment;  // the cluster of each observation, from the last assignPoints
  std::vector<double> sums;     // k rows of d: the members' coordinates added in member order
  std::vector<int> counts;      // members per cluster
  Kernel kernel;
  std::unique_ptr<WorkerPool> pool;  // none: one thread

  AssignmentStep assignmentStep;  // with its scratch from pass to pass
};

}  // namespace centroids
