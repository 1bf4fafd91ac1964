// K-means (Lloyd) clustering: the first k observations are the initial centres; each pass assigns
// every observation to its nearest centre by squared Euclidean distance, then moves every centre
// to the mean of its members; the passes stop when no centre moves, or after maxPasses.
#pragma once

#include <vector>

#include "observation_table.hpp"
#include "point_vector.hpp"

namespace centroids {

struct Cluster {
  PointVector centre;
  std::vector<int> members;  // observation numbers, ascending after every assignment

  int memberCount() const { return static_cast<int>(members.size()); }
};

class KMeans {
 public:
  static constexpr int maxPasses = 999;

  /// Ways to compute the assignment, all with the same result: point by point, or a block of
  /// points at a time with two (SSE2) or four (AVX) points per processor register.
  enum class Kernel { kScalar, kSse2, kAvx };
  /// Whether this build and processor can use `kernel`.
  static bool supports(Kernel kernel);

  /// Borrows `points` (n points of dimension d, n >= k >= 1); creates k clusters with no centre.
  KMeans(int n, int d, int k, const ObservationTable& points);

  /// Cluster i starts at observation i.
  void initialise();
  /// Passes of assignPoints and updateCentres until a pass moves no centre, at most maxPasses.
  /// The members are those of the last pass's assignment.
  void run();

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

  /// The kernel of assignPoints and run; the fastest supported one unless chosen here.
  void useKernel(Kernel choice);
  Kernel kernelInUse() const { return kernel; }

  const Cluster& cluster(int j) const { return clusters[static_cast<std::size_t>(j)]; }
  int passes() const { return iterationCount; }

 private:
  // The assignment of assignPoints, kept only in `assignment`, with each cluster's member sum.
  void assignNearest();
  void collectMembers();  // the member lists of that assignment

  int observationCount;
  int dimension;
  int clusterCount;
  const ObservationTable& points;
  std::vector<Cluster> clusters;
  int iterationCount = 0;
  std::vector<int> assignment;  // the cluster of each observation, from the last assignPoints
  std::vector<double> sums;     // k rows of d: the members' coordinates added in member order
  std::vector<int> counts;      // members per cluster
  Kernel kernel;
};

}  // namespace centroids
