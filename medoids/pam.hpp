// PAM (k-medoids): the five built-in objects A to E and the steps of the method, which hold for any
// number of objects and medoids.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace medoids {

constexpr int kObjectCount = 5;   // the built-in objects A to E
constexpr int kClusterCount = 2;  // the medoids drawn for them

/// One object; its position in the object array is its index everywhere.
struct PamObject {
  bool isMedoid = false;
  char name = ' ';
};

using PamObjects = std::vector<PamObject>;

/// Row-major and square, one row per object: matrix[i][j] is the distance between objects i and j.
using DistanceMatrix = std::vector<std::vector<double>>;

/// The indices of the medoids, ascending (as medoidList gives them).
using MedoidList = std::vector<int>;

/// One exchange of a medoid for a non-medoid and the change of the total cost it brings.
struct MedoidSwap {
  int out = 0;
  int in = 0;
  double cost = 0.0;
};

/// One scan of the swap search: every swap it considered, in scan order, and the best of them.
struct SwapScan {
  MedoidList medoids;                  // the medoids the scan started from
  std::vector<MedoidSwap> considered;  // candidates h (outer), medoids i (inner), each ascending
  MedoidSwap best;
};

/// Which cluster each object joins: c for the c-th medoid of `medoids` (counted from 0).
struct ClusterAssignment {
  MedoidList medoids;
  std::vector<int> cluster;  // one entry per object
};

/// The built-in distance matrix of A to E (symmetric, zero diagonal).
DistanceMatrix adjacencyMatrix();

/// The objects A to E, none of them a medoid.
PamObjects makeObjects();

/// Clears every medoid flag, seeds a fresh runtime generator with `seed`, and draws the
/// kClusterCount medoids: each rand() % (number of objects), drawn again as long as it is a medoid
/// already (so there must be at least that many objects). Returns every value rand() gave, in order.
std::vector<int> chooseInitialMedoids(PamObjects& objects, std::uint32_t seed);

/// Clears every medoid flag and makes `first` and `second` (two different object indices) the
/// medoids. Throws std::invalid_argument for any other pair.
void setInitialMedoids(PamObjects& objects, int first, int second);

/// The indices of the medoids in ascending order.
MedoidList medoidList(const PamObjects& objects);

/// The medoid nearest to object x, by matrix[medoid][x]: the earliest of the list on a tie.
int nearestMedoid(const MedoidList& medoids, int x, const DistanceMatrix& matrix);

/// The total distance of all objects to their nearest medoid.
double totalCost(const MedoidList& medoids, const DistanceMatrix& matrix);

/// New total distance of all objects to their nearest medoid minus the old one when medoid `out`
/// is replaced by the non-medoid `in`, summed object by object; negative means the swap improves
/// the clustering.
double swapCost(const MedoidList& medoids, int out, int in, const DistanceMatrix& matrix);

/// `medoids` after `swap`, ascending.
MedoidList afterSwap(const MedoidList& medoids, const MedoidSwap& swap);

/// Every swap of a medoid for a non-medoid, scanning candidates h (outer) and medoids i (inner) in
/// ascending index order, and the one with the lowest cost: a later pair wins only with a strictly
/// lower cost, so ties go to the lowest candidate and then to the lowest medoid.
SwapScan scanSwaps(const PamObjects& objects, const DistanceMatrix& matrix);

/// Called with each scan of the search, before its best swap is made (or the search stops).
using ScanObserver = std::function<void(const SwapScan& scan)>;

/// Performs the best swap as long as it lowers the total cost (a best cost of exactly 0 stops).
/// Returns the swaps made, in order; `onScan`, when given, sees every scan.
std::vector<MedoidSwap> swapSearch(PamObjects& objects, const DistanceMatrix& matrix,
                                   const ScanObserver& onScan = {});

/// Forms the clusters: each medoid heads its own, every other object joins that of its nearest
/// medoid (nearestMedoid).
ClusterAssignment assignToMedoids(const PamObjects& objects, const DistanceMatrix& matrix);

}  // namespace medoids
