// The steps of PAM, and the built-in objects they run on.
#include "pam.hpp"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "common/random.hpp"

namespace medoids {
namespace {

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

std::vector<int> chooseInitialMedoids(PamObjects& objects, std::uint32_t seed) {
  clearMedoids(objects);
  common::RuntimeRandom random;
  random.srand(seed);
  const int objectCount = static_cast<int>(objects.size());
  assert(objectCount >= kClusterCount);
  std::vector<int> draws;
  for (int chosen = 0; chosen < kClusterCount; ++chosen) {
    int drawn = 0;
    do {
      draws.push_back(random.rand());
      drawn = draws.back() % objectCount;
    } while (objects[drawn].isMedoid);
    objects[drawn].isMedoid = true;
  }
  return draws;
}

void setInitialMedoids(PamObjects& objects, int first, int second) {
  const auto valid = [&](int index) { return index >= 0 && index < static_cast<int>(objects.size()); };
  if (!valid(first) || !valid(second) || first == second) {
    throw std::invalid_argument("the initial medoids must be two different objects");
  }
  clearMedoids(objects);
  objects[first].isMedoid = true;
  objects[second].isMedoid = true;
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

int nearestMedoid(const MedoidList& medoids, int x, const DistanceMatrix& matrix) {
  int nearest = medoids.front();
  for (const int medoid : medoids) {
    if (matrix[medoid][x] < matrix[nearest][x]) {
      nearest = medoid;
    }
  }
  return nearest;
}

double totalCost(const MedoidList& medoids, const DistanceMatrix& matrix) {
  double total = 0.0;
  for (int x = 0; x < static_cast<int>(matrix.size()); ++x) {
    total += matrix[nearestMedoid(medoids, x, matrix)][x];
  }
  return total;
}

double swapCost(const MedoidList& medoids, int out, int in, const DistanceMatrix& matrix) {
  const MedoidList swapped = afterSwap(medoids, {out, in});
  double cost = 0.0;
  for (int x = 0; x < static_cast<int>(matrix.size()); ++x) {
    cost += matrix[nearestMedoid(swapped, x, matrix)][x] - matrix[nearestMedoid(medoids, x, matrix)][x];
  }
  return cost;
}

MedoidList afterSwap(const MedoidList& medoids, const MedoidSwap& swap) {
  MedoidList list = medoids;
  std::replace(list.begin(), list.end(), swap.out, swap.in);
  std::sort(list.begin(), list.end());
  return list;
}

SwapScan scanSwaps(const PamObjects& objects, const DistanceMatrix& matrix) {
  SwapScan scan;
  scan.medoids = medoidList(objects);
  for (int h = 0; h < static_cast<int>(objects.size()); ++h) {
    if (objects[h].isMedoid) {
      continue;
    }
    for (const int i : scan.medoids) {
      const MedoidSwap swap{i, h, swapCost(scan.medoids, i, h, matrix)};
      if (scan.considered.empty() || swap.cost < scan.best.cost) {
        scan.best = swap;
      }
      scan.considered.push_back(swap);
    }
  }
  return scan;
}

std::vector<MedoidSwap> swapSearch(PamObjects& objects, const DistanceMatrix& matrix,
                                   const ScanObserver& onScan) {
  std::vector<MedoidSwap> swaps;
  for (;;) {
    // Take the best single swap while it lowers the total cost; each one lowers it strictly.
    const SwapScan scan = scanSwaps(objects, matrix);
    if (onScan) {
      onScan(scan);
    }
    const MedoidSwap best = scan.best;
    if (!(best.cost < 0)) {
      return swaps;
    }
    objects[best.out].isMedoid = false;
    objects[best.in].isMedoid = true;
    swaps.push_back(best);
  }
}

ClusterAssignment assignToMedoids(const PamObjects& objects, const DistanceMatrix& matrix) {
  ClusterAssignment assignment;
  assignment.medoids = medoidList(objects);
  for (int x = 0; x < static_cast<int>(objects.size()); ++x) {
    const int medoid = objects[x].isMedoid ? x : nearestMedoid(assignment.medoids, x, matrix);
    const auto position = std::find(assignment.medoids.begin(), assignment.medoids.end(), medoid);
    assignment.cluster.push_back(static_cast<int>(position - assignment.medoids.begin()));
  }
  return assignment;
}

}  // namespace medoids
