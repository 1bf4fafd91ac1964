// The steps of PAM, and the built-in objects they run on.
#include "pam.hpp"

#include <algorithm>
#include <cassert>
#include <limits>
#include <stdexcept>

#include "common/random.hpp"

namespace medoids {
namespace {

// Runs PAM on shared state, the isMedoid flags of the objects. A start (draws, a given pair or the
// greedy build) clears the flags and sets new ones, searchSwaps then exchanges them pair by pair,
// and assignToMedoids reads the result. medoidList turns the flags into ascending indices, and the
// cost functions work on such lists without touching the objects. A start must therefore come
// before the search or the assignment, since nearestMedoid needs a list that is not empty.
void clearMedoids(PamObjects& objects) {
  for (PamObject& object : objects) {
    object.isMedoid = false;
  }
}

}  // namespace

DistanceMatrix adjacencyMatrix() {
  return {
      {0, 1, 2, 2, 3}, {1, 0, 2, 4, 3}, {2, 2, 0, 1, 5}, {2, 4, 1, 0, 3}, {3, 3, 5, 3, 0},
  };
}

PamObjects makeObjects() {
  PamObjects objects(kObjectCount);
  for (int i = 0; i < kObjectCount; ++i) {
    objects[i].name = static_cast<char>('A' + i);
  }
  return objects;
}

std::vector<int> chooseInitialMedoids(PamObjects& objects, std::uint32_t seed, int count) {
  clearMedoids(objects);
  common::RuntimeRandom random;
  random.srand(seed);
  const int objectCount = static_cast<int>(objects.size());
  // With fewer objects than `count`, the redraw loop below would find every object taken and never
  // end.
  assert(objectCount >= count && objectCount <= common::RuntimeRandom::kRandMax + 1);
  std::vector<int> draws;
  for (int chosen = 0; chosen < count; ++chosen) {
    int drawn = 0;
    do {
      draws.push_back(random.rand());
      // With 5 objects a value of 41 gives 41 % 5 = 1, object B. If B is a medoid already, 41
      // still stays in `draws` and the next value is tried.
      drawn = draws.back() % objectCount;
    } while (objects[drawn].isMedoid);
    objects[drawn].isMedoid = true;
  }
  return draws;
}

void setInitialMedoids(PamObjects& objects, int first, int second) {
  const auto valid = [&](int index) { return index >= 0 && index < static_cast<int>(objects.size()); };
  // The same index twice would flag one medoid only. The check comes before the flags are cleared,
  // so a refused pair leaves the objects as they were.
  if (!valid(first) || !valid(second) || first == second) {
    throw std::invalid_argument("the initial medoids must be two different objects");
  }
  clearMedoids(objects);
  objects[first].isMedoid = true;
  objects[second].isMedoid = true;
}

template <class Distances>
double totalDistanceFrom(int h, const Distances& distances) {
  double total = 0.0;
  // In the built-in matrix A has 0 + 1 + 2 + 2 + 3 = 8, B, C and D have 10 each and E has 14, so
  // BUILD starts with A.
  for (int x = 0; x < objectCountOf(distances); ++x) total += distanceBetween(distances, h, x);
  return total;
}

template <class Distances>
double buildGain(int h, const std::vector<double>& nearest, const Distances& distances) {
  double gain = 0.0;
  for (int x = 0; x < objectCountOf(distances); ++x) {
    const double distance = distanceBetween(distances, h, x);
    // Objects that h would not bring closer add nothing, as they stay with their medoid. After A,
    // `nearest` is 0, 1, 2, 2, 3; C then gains 2 for itself and 1 for D, 3 in all.
    if (distance < nearest[x]) gain += nearest[x] - distance;
  }
  return gain;
}

template <class Distances>
std::vector<BuildStep> buildInitialMedoids(PamObjects& objects, const Distances& distances, int count) {
  const int n = objectCountOf(distances);
  assert(count >= 1 && count <= n && static_cast<int>(objects.size()) == n);
  clearMedoids(objects);
  std::vector<BuildStep> steps;

  // The first medoid: the object of least total distance to all objects.
  BuildStep first{0, 0.0, 0.0};
  for (int h = 0; h < n; ++h) {
    const double total = totalDistanceFrom(h, distances);
    if (h == 0 || total < first.total) first = {h, 0.0, total};
  }
  objects[first.medoid].isMedoid = true;
  steps.push_back(first);
  std::vector<double> nearest(n);  // each object's distance to its nearest medoid so far
  for (int x = 0; x < n; ++x) nearest[x] = distanceBetween(distances, first.medoid, x);

  // Each next medoid: the non-medoid whose gain (how much it lowers the total distance) is largest.
  while (static_cast<int>(steps.size()) < count) {
    // The index -1 stands for no candidate yet, so the first non-medoid is taken even at gain 0.
    // As `count` is at most n, one is still left in each round.
    BuildStep best{-1, 0.0, 0.0};
    for (int h = 0; h < n; ++h) {
      if (objects[h].isMedoid) continue;
      const double gain = buildGain(h, nearest, distances);
      if (best.medoid < 0 || gain > best.gain) best = {h, gain, 0.0};
    }
    objects[best.medoid].isMedoid = true;
    // `nearest` must take in the new medoid before the total is summed and before the next round
    // measures gains. In the built-in matrix C, D and E tie at gain 3 and C wins; `nearest`
    // becomes 0, 1, 0, 1, 3 and the total falls from 8 to 5.
    for (int x = 0; x < n; ++x) nearest[x] = std::min(nearest[x], distanceBetween(distances, best.medoid, x));
    for (int x = 0; x < n; ++x) best.total += nearest[x];
    steps.push_back(best);
  }
  return steps;
}

MedoidList medoidList(const PamObjects& objects) {
  MedoidList list;
  for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
    if (objects[i].isMedoid) {
      list.push_back(i);
    }
  }
  return list;
}

template <class Distances>
int nearestMedoid(const MedoidList& medoids, int x, const Distances& distances) {
  int nearest = medoids.front();
  for (const int medoid : medoids) {
    // The strict comparison keeps the earlier medoid on a tie: with medoids A and B, object C is 2
    // from both and stays with A.
    if (distanceBetween(distances, medoid, x) < distanceBetween(distances, nearest, x)) {
      nearest = medoid;
    }
  }
  return nearest;
}

template <class Distances>
double totalCost(const MedoidList& medoids, const Distances& distances) {
  double total = 0.0;
  for (int x = 0; x < objectCountOf(distances); ++x) {
    total += distanceBetween(distances, nearestMedoid(medoids, x, distances), x);
  }
  return total;
}

template <class Distances>
double swapCost(const MedoidList& medoids, int out, int in, const Distances& distances) {
  const MedoidList swapped = afterSwap(medoids, {out, in});
  double cost = 0.0;
  for (int x = 0; x < objectCountOf(distances); ++x) {
    // Medoids A and B with B replaced by C: B goes from 0 to 1, C from 2 to 0, D from 2 to 1,
    // while A and E keep their distances, so the cost is 1 - 2 - 1 = -2.
    cost += distanceBetween(distances, nearestMedoid(swapped, x, distances), x) -
            distanceBetween(distances, nearestMedoid(medoids, x, distances), x);
  }
  return cost;
}

MedoidList afterSwap(const MedoidList& medoids, const MedoidSwap& swap) {
  MedoidList list = medoids;
  std::replace(list.begin(), list.end(), swap.out, swap.in);
  // The replacement can break the order: 0, 1 with 0 replaced by 2 gives 2, 1. Ties in
  // nearestMedoid depend on the ascending order.
  std::sort(list.begin(), list.end());
  return list;
}

template <class Distances>
SwapScan scanSwaps(const PamObjects& objects, const Distances& distances) {
  SwapScan scan;
  scan.medoids = medoidList(objects);
  for (int h = 0; h < static_cast<int>(objects.size()); ++h) {
    if (objects[h].isMedoid) {
      continue;
    }
    for (const int i : scan.medoids) {
      const MedoidSwap swap{i, h, swapCost(scan.medoids, i, h, distances)};
      // The first swap is taken whatever its cost, so `best` is a real pair even when no swap
      // improves; this is why the push comes after the test. If all objects are medoids, `best`
      // keeps its default cost 0, which ends the search.
      if (scan.considered.empty() || swap.cost < scan.best.cost) {
        scan.best = swap;
      }
      scan.considered.push_back(swap);
    }
  }
  return scan;
}

std::vector<MedoidSwap> searchSwaps(PamObjects& objects, const SwapScanner& scanner,
                                    const ScanObserver& onScan) {
  std::vector<MedoidSwap> swaps;
  for (;;) {
    // Take the best single swap while it lowers the total cost; each one lowers it strictly.
    const SwapScan scan = scanner(objects);
    // Calling an empty std::function would throw, so a search without an observer skips this.
    if (onScan) {
      onScan(scan);
    }
    const MedoidSwap best = scan.best;
    // Written as a negation, the test also stops on a NaN cost. From A and B (total 7), the first
    // scan replaces A by C at -2; the next scan's best cost is 0, so the search ends with B and C
    // at total 5.
    if (!(best.cost < 0)) {
      return swaps;
    }
    // One flag is cleared and one set, so the number of medoids stays the same throughout the
    // search.
    objects[best.out].isMedoid = false;
    objects[best.in].isMedoid = true;
    swaps.push_back(best);
  }
}

template <class Distances>
std::vector<MedoidSwap> swapSearch(PamObjects& objects, const Distances& distances,
                                   const ScanObserver& onScan) {
  return searchSwaps(
      objects, [&](const PamObjects& current) { return scanSwaps(current, distances); }, onScan);
}

template <class Distances>
ClusterAssignment assignToMedoids(const PamObjects& objects, const Distances& distances) {
  ClusterAssignment assignment;
  assignment.medoids = medoidList(objects);
  for (int x = 0; x < static_cast<int>(objects.size()); ++x) {
    // A medoid is not looked up, because an earlier medoid at distance 0 from it would win the tie
    // and leave its own cluster without it.
    const int medoid = objects[x].isMedoid ? x : nearestMedoid(assignment.medoids, x, distances);
    const auto position = std::find(assignment.medoids.begin(), assignment.medoids.end(), medoid);
    // The position in the list is the cluster number: medoids B and C give A to E the clusters 0,
    // 0, 1, 1, 0.
    assignment.cluster.push_back(static_cast<int>(position - assignment.medoids.begin()));
  }
  return assignment;
}

// The steps for both kinds of distances: the built-in matrix and a learner's triangle.
template double totalDistanceFrom(int, const DistanceMatrix&);
template double buildGain(int, const std::vector<double>&, const DistanceMatrix&);
template std::vector<BuildStep> buildInitialMedoids(PamObjects&, const DistanceMatrix&, int);
template int nearestMedoid(const MedoidList&, int, const DistanceMatrix&);
template double totalCost(const MedoidList&, const DistanceMatrix&);
template double swapCost(const MedoidList&, int, int, const DistanceMatrix&);
template SwapScan scanSwaps(const PamObjects&, const DistanceMatrix&);
template std::vector<MedoidSwap> swapSearch(PamObjects&, const DistanceMatrix&, const ScanObserver&);
template ClusterAssignment assignToMedoids(const PamObjects&, const DistanceMatrix&);
// The templates are defined in this source file and only declared in the header, so a further type
// of distances needs its own set of instantiations here, or its callers will not link.
template double totalDistanceFrom(int, const DistanceTriangle&);
template double buildGain(int, const std::vector<double>&, const DistanceTriangle&);
template std::vector<BuildStep> buildInitialMedoids(PamObjects&, const DistanceTriangle&, int);
template int nearestMedoid(const MedoidList&, int, const DistanceTriangle&);
template double totalCost(const MedoidList&, const DistanceTriangle&);
template double swapCost(const MedoidList&, int, int, const DistanceTriangle&);
template SwapScan scanSwaps(const PamObjects&, const DistanceTriangle&);
template std::vector<MedoidSwap> swapSearch(PamObjects&, const DistanceTriangle&, const ScanObserver&);
template ClusterAssignment assignToMedoids(const PamObjects&, const DistanceTriangle&);

}  // namespace medoids
