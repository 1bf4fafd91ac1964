// The fast path of PAM on a learner's distances: BUILD in one pass over the distance triangle per
// medoid, and the swap scan in O(n²) instead of O(k·n²). Each names the plain step it equals
// (pam.hpp) and gives exactly its result, ties and rounding included.
#pragma once

#include <vector>

#include "distances.hpp"
#include "pam.hpp"

namespace medoids {

/// Each object's nearest and second-nearest medoid: what a swap of medoid m for candidate h does to
/// object x follows from them alone. The new distance of x is min(D(x), d(h, x)) when m is not its
/// nearest medoid, else min(E(x), d(h, x)).
struct NearestMedoids {
  std::vector<int> nearest;    // the position in the medoid list of x's nearest medoid (the first on a tie)
  std::vector<double> first;   // D(x): the distance to it
  std::vector<double> second;  // E(x): the distance to the nearest of the other medoids (infinite for k = 1)
};

NearestMedoids nearestMedoids(const MedoidList& medoids, const DistanceTriangle& distances);

/// swapCost(medoids, medoids[outPosition], in, distances) from the nearest medoids in O(n) instead
/// of O(k·n): the same terms (new minus old distance of each object), added in the same order, so
/// the same double to the last bit.
double swapCostByNearest(const NearestMedoids& nearest, int outPosition, int in,
                         const DistanceTriangle& distances);

/// Every swap's cost change estimated in one pass over the triangle (k >= 2 medoids): for each
/// candidate h, the change shared by all medoids plus one per medoid, with a bound on how far the
/// estimate can lie from swapCost, whose sum is rounded in another order.
///   cost(m, h) = R(m) + S(h) + T(m, h), where
///   R(m) = sum of E(x) - D(x) over the objects x nearest to m   (what removing m alone costs),
///   S(h) = sum of d(h, x) - D(x) over the objects x with d(h, x) < D(x)   (what adding h gains),
///   T(m, h) = sum over the objects x nearest to m with d(h, x) < E(x) of D(x) - E(x) when
///             d(h, x) < D(x), else d(h, x) - E(x)   (what adding h gives back of R(m)).
/// R >= 0 and S, T <= 0, each term rounded once; both this sum and swapCost's lie within
/// g(n + 3)·(R - S - T) of the exact sum, g(m) = m·u / (1 - m·u) with u = 2^-53, so
/// `bound` = 4·(n + 4)·u·(R - S - T) covers their difference twice over (for n below 10^14).
struct SwapCostEstimates {
  MedoidList medoids;
  std::vector<int> candidates;  // the non-medoids, ascending
  std::vector<double> cost;     // candidate c with medoid m (a position in `medoids`) at c * k + m
  std::vector<double> bound;    // |cost - swapCost| <= bound, at the same place
};

SwapCostEstimates estimateSwapCosts(const PamObjects& objects, const NearestMedoids& nearest,
                                    const DistanceTriangle& distances);

/// The best swap of scanSwaps(objects, distances), the same medoid, candidate and cost to the last
/// bit, in O(n²): the estimates give every swap whose exact cost could be the lowest (nearly always
/// one), and only those are summed exactly (swapCostByNearest) and compared in scan order.
/// `considered` stays empty.
SwapScan fastScanSwaps(const PamObjects& objects, const DistanceTriangle& distances);

/// buildInitialMedoids(objects, distances, count), the same medoids and figures to the last bit:
/// each step walks the triangle row by row, so that every candidate's sum still takes the objects
/// in ascending order while the distances are read one after another.
std::vector<BuildStep> fastBuildInitialMedoids(PamObjects& objects, const DistanceTriangle& distances,
                                               int count);

}  // namespace medoids
