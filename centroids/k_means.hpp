// K-means (Lloyd) clustering: the first k observations (or k given ones) are the initial centres;
// each pass assigns every observation to its nearest centre by squared Euclidean distance, then
// moves every centre to the mean of its members; the passes stop when no centre moves, or after
// kMaxPasses.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "assignment_step.hpp"
#include "observation_table.hpp"
#include "point_vector.hpp"

namespace centroids {

struct Cluster {
  PointVector centre;
  std::vector<int> members;  // observation numbers, ascending after every assignment

  int memberCount() const { return static_cast<int>(members.size()); }
};

/// A point whose cluster in a pass differs from the one before.
struct PointMove {
  int point;  // from 0
  int from;   // the cluster of the pass before, from 0; -1 in pass 1, which has none
  int to;
};

/// What one pass did, for a reader who follows the passes.
struct PassRecord {
  int pass;                           // from 1
  int changedPoints;                  // points whose cluster differs from the pass before (all, in pass 1)
  double squaredDistanceSum;          // each point to the centre it joined, added in point order
  std::vector<int> memberCounts;      // per cluster, in this pass's assignment
  std::vector<PointMove> moves;       // those points in point order, for at most kListedPoints points
  std::vector<double> centresBefore;  // the centres the pass assigned to, a row of d per cluster
};

/// The method's state and its steps: assignPoints, nearestCluster, squaredDistance and
/// updateCentres are the textbook steps of a pass. run makes its passes through an AssignmentStep,
/// which gives every point the cluster nearestCluster gives it and adds each cluster's members in
/// member order as updateCentres does (shown by the test
/// AssignmentStep.EqualsNearestClusterAndTheSumsInMemberOrder), and lists the members once, after
/// the last pass. So its passes are those of assignPoints and updateCentres, bit for bit (test
/// KMeans.RunMakesThePassesOfAssignPointsAndUpdateCentresOnAnyNumberOfThreads).
class KMeans {
 public:
  static constexpr int kMaxPasses = 999;
  /// The most points whose moves a PassRecord lists; of more, it keeps only their count.
  static constexpr int kListedPoints = 50;

  /// Borrows `points` (n >= k >= 1 points); creates k clusters with no centre.
  KMeans(int k, const ObservationTable& points);

  /// Cluster i starts at observation i.
  void initialise();
  /// Cluster i starts at observation rows[i], for k rows.
  void initialise(std::span<const int> rows);
  /// Passes of the assignment (through `step`) and the centre update until a pass moves no centre,
  /// at most kMaxPasses. The members are those of the last pass's assignment. `afterPass`, when
  /// given, is called at the end of every pass (the centres then are the updated ones).
  void run(AssignmentStep& step, const std::function<void(const PassRecord&)>& afterPass = {});

  /// Every observation joins its nearestCluster; members come out in ascending order.
  void assignPoints();
  /// The cluster with the smallest squaredDistance to observation i; ties go to the lower index.
  int nearestCluster(int i) const;
  /// The sum over j of (point i [j] - centre c [j])^2, added in coordinate order from 0.0.
  double squaredDistance(int i, int c) const;
  /// Moves each centre to the mean of its members (their sum in member order from 0.0, then one
  /// division per coordinate). A cluster without members keeps its centre. True when no centre
  /// moved.
  bool updateCentres();

  const Cluster& cluster(int j) const { return clusters[static_cast<std::size_t>(j)]; }
  int passes() const { return iterationCount; }
  /// Whether run ended because a pass moved no centre (rather than at kMaxPasses).
  bool converged() const { return hasConverged; }

 private:
  // Moves each centre with members to sums / counts (rows of d per cluster); true when none moved.
  bool moveCentres(const std::vector<double>& sums, const std::vector<int>& counts);
  // What the pass `pass` did by its assignment `last`, against the assignment of the pass before
  // (none before pass 1), which it then replaces.
  PassRecord recordPass(int pass, std::vector<int>& previous) const;
  void collectMembers();  // the member lists of `last`

  int clusterCount;
  const ObservationTable& points;
  std::vector<Cluster> clusters;
  int iterationCount = 0;
  bool hasConverged = false;
  Assignment last;  // what the assignment step of the last pass of run found
};

}  // namespace centroids
