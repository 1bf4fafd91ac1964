// PAM (k-medoids) on the five built-in objects A to E: the data and the steps of the method.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace medoids {

constexpr int kObjectCount = 5;
constexpr int kClusterCount = 2;

/// One object; its position 0 to 4 in the object array is its index everywhere.
struct PamObject {
  bool isMedoid = false;
  char name = ' ';
};

using PamObjects = std::array<PamObject, kObjectCount>;

/// Row-major distances: matrix[i][j] is the distance between objects i and j.
using DistanceMatrix = std::array<std::array<double, kObjectCount>, kObjectCount>;

/// The indices of the two medoids, ascending.
using MedoidList = std::array<int, kClusterCount>;

/// One exchange of a medoid for a non-medoid and the change of the total cost it brings.
struct MedoidSwap {
  int out = 0;
  int in = 0;
  double cost = 0.0;
};

/// One scan of the swap search: every swap it considered, in scan order, and the best of them.
struct SwapScan {
  MedoidList medoids{};                // the medoids the scan started from
  std::vector<MedoidSwap> considered;  // candidates h = 0..4 (outer), medoids i = 0..4 (inner)
  MedoidSwap best;
};

/// Which cluster each object joins: 0 for the first medoid of `medoids`, 1 for the second.
struct ClusterAssignment {
  MedoidList medoids{};
  std::array<int, kObjectCount> cluster{};
};

/// The built-in distance matrix of A to E (symmetric, zero diagonal).
DistanceMatrix adjacencyMatrix();

/// The objects A to E, none of them a medoid.
PamObjects makeObjects();

/// Clears every medoid flag, seeds a fresh runtime generator with `seed`, and makes objects
/// a = rand() % 5 and b = rand() % 5 the medoids, drawing b again as long as it equals a.
/// Returns every value rand() gave, in order (two or more).
std::vector<int> chooseInitialMedoids(PamObjects& objects, std::uint32_t seed);

/// Clears every medoid flag and makes `first` and `second` (different indices 0 to 4) the
/// medoids. Throws std::invalid_argument for any other pair.
void setInitialMedoids(PamObjects& objects, int first, int second);

/// The indices of the medoids in ascending order; exactly two objects must be medoids.
MedoidList medoidList(const PamObjects& objects);

/// The total distance of all objects to their nearer medoid.
double totalCost(const MedoidList& medoids, const DistanceMatrix& matrix);

/// The smaller of matrix[row][i] and matrix[row][j].
double closerDistance(int row, int i, int j, const DistanceMatrix& matrix);

/// New total distance of all objects to their nearer medoid minus the old one when medoid `out`
/// is replaced by the non-medoid `in`; negative means the swap improves the clustering.
double swapCost(const MedoidList& medoids, int out, int in, const DistanceMatrix& matrix);

/// Every swap of a medoid for a non-medoid, scanning candidates h = 0..4 (outer) and medoids
/// i = 0..4 (inner), and the one with the lowest cost: a later pair wins only with a strictly
/// lower cost, so ties go to the lowest candidate and then to the lowest medoid.
SwapScan scanSwaps(const PamObjects& objects, const DistanceMatrix& matrix);

/// The best swap of scanSwaps.
MedoidSwap bestSwap(const PamObjects& objects, const DistanceMatrix& matrix);

/// Called with each scan of the search, before its best swap is made (or the search stops).
using ScanObserver = std::function<void(const SwapScan& scan)>;

/// Performs the best swap as long as it lowers the total cost (a best cost of exactly 0 stops).
/// Returns the swaps made, in order; `onScan`, when given, sees every scan.
std::vector<MedoidSwap> swapSearch(PamObjects& objects, const DistanceMatrix& matrix,
                                   const ScanObserver& onScan = {});

/// The medoid nearer to object x; the first medoid of the list on a tie.
int nearestMedoid(const MedoidList& medoids, int x, const DistanceMatrix& matrix);

/// Forms the clusters: each medoid heads its own, every other object joins that of its nearest
/// medoid (nearestMedoid); exactly two objects must be medoids.
ClusterAssignment assignToMedoids(const PamObjects& objects, const DistanceMatrix& matrix);

}  // namespace medoids
