// PAM (k-medoids): the five built-in objects A to E and the steps of the method, which hold for any
// number of objects and medoids, on the built-in matrix or on a learner's distances.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "distances.hpp"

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

/// The steps below take their distances as a DistanceMatrix (the built-in one) or a
/// DistanceTriangle (a learner's points or matrix); d(i, j) is matrix[i][j] or triangle(i, j).
inline double distanceBetween(const DistanceMatrix& matrix, int i, int j) { return matrix[i][j]; }
inline double distanceBetween(const DistanceTriangle& triangle, int i, int j) { return triangle(i, j); }
inline int objectCountOf(const DistanceMatrix& matrix) { return static_cast<int>(matrix.size()); }
inline int objectCountOf(const DistanceTriangle& triangle) { return static_cast<int>(triangle.size()); }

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

/// One step of PAM's BUILD: the object that became a medoid, how much it lowered the total
/// distance (0 for the first, which had none to lower) and the total distance after it.
struct BuildStep {
  int medoid = 0;
  double gain = 0.0;
  double total = 0.0;
};

/// The built-in distance matrix of A to E (symmetric, zero diagonal).
DistanceMatrix adjacencyMatrix();

/// The objects A to E, none of them a medoid.
PamObjects makeObjects();

/// Clears every medoid flag, seeds a fresh runtime generator with `seed`, and draws `count`
/// medoids: each rand() % (number of objects), drawn again as long as it is a medoid already. So
/// there must be at least `count` objects, and at most 32768 (rand()'s range) for every one to be
/// reachable. Returns every value rand() gave, in order.
std::vector<int> chooseInitialMedoids(PamObjects& objects, std::uint32_t seed, int count = kClusterCount);

/// Clears every medoid flag and makes `first` and `second` (two different object indices) the
/// medoids. Throws std::invalid_argument for any other pair.
void setInitialMedoids(PamObjects& objects, int first, int second);

/// PAM's BUILD, the greedy start: clears every medoid flag, then makes `count` objects medoids one
/// by one. The first is the object of least total distance to all objects; each next one is the
/// non-medoid that lowers the total distance of the objects to their nearest medoid most. The
/// figures are totalDistanceFrom and buildGain; ties go to the lowest index. Needs
/// 1 <= count <= number of objects.
template <class Distances>
std::vector<BuildStep> buildInitialMedoids(PamObjects& objects, const Distances& distances, int count);

/// BUILD's figure of its first step: the total distance of object h to all objects, summed object
/// by object.
template <class Distances>
double totalDistanceFrom(int h, const Distances& distances);

/// BUILD's figure of each next step: how much making object h a medoid lowers the total distance,
/// when each object x is at distance nearest[x] from its nearest medoid so far: the sum of
/// nearest[x] - d(h, x) over the objects x (in order) with d(h, x) < nearest[x].
template <class Distances>
double buildGain(int h, const std::vector<double>& nearest, const Distances& distances);

/// The indices of the medoids in ascending order.
MedoidList medoidList(const PamObjects& objects);

/// The medoid nearest to object x, by d(medoid, x): the earliest of the list on a tie.
template <class Distances>
int nearestMedoid(const MedoidList& medoids, int x, const Distances& distances);

/// The total distance of all objects to their nearest medoid, summed object by object.
template <class Distances>
double totalCost(const MedoidList& medoids, const Distances& distances);

/// New total distance of all objects to their nearest medoid minus the old one when medoid `out`
/// is replaced by the non-medoid `in`, summed object by object; negative means the swap improves
/// the clustering.
template <class Distances>
double swapCost(const MedoidList& medoids, int out, int in, const Distances& distances);

/// `medoids` after `swap`, ascending.
MedoidList afterSwap(const MedoidList& medoids, const MedoidSwap& swap);

/// Every swap of a medoid for a non-medoid, scanning candidates h (outer) and medoids i (inner) in
/// ascending index order, and the one with the lowest cost: a later pair wins only with a strictly
/// lower cost, so ties go to the lowest candidate and then to the lowest medoid.
template <class Distances>
SwapScan scanSwaps(const PamObjects& objects, const Distances& distances);

/// Called with each scan of the search, before its best swap is made (or the search stops).
using ScanObserver = std::function<void(const SwapScan& scan)>;

/// One scan of the objects with their current medoids: scanSwaps, or an equal of it that finds the
/// same best swap faster (and may leave `considered` empty).
using SwapScanner = std::function<SwapScan(const PamObjects& objects)>;

/// Performs the best swap of each scan as long as it lowers the total cost (a best cost of exactly
/// 0 stops). Returns the swaps made, in order; `onScan`, when given, sees every scan.
std::vector<MedoidSwap> searchSwaps(PamObjects& objects, const SwapScanner& scan,
                                    const ScanObserver& onScan = {});

/// searchSwaps with scanSwaps on `distances`.
template <class Distances>
std::vector<MedoidSwap> swapSearch(PamObjects& objects, const Distances& distances,
                                   const ScanObserver& onScan = {});

/// Forms the clusters: each medoid heads its own, every other object joins that of its nearest
/// medoid (nearestMedoid).
template <class Distances>
ClusterAssignment assignToMedoids(const PamObjects& objects, const Distances& distances);

}  // namespace medoids
