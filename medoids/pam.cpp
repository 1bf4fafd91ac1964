// The steps of PAM on the built-in objects.
#include "pam.hpp"

#include <cassert>
#include <stdexcept>

#include "common/random.hpp"

namespace medoids {

DistanceMatrix adjacencyMatrix() {
  return {{
      {0, 1, 2, 2, 3},
      {1, 0, 2, 4, 3},
      {2, 2, 0, 1, 5},
      {2, 4, 1, 0, 3},
      {3, 3, 5, 3, 0},
  }};
}

PamObjects makeObjects() {
  PamObjects objects;
  for (int i = 0; i < kObjectCount; ++i) {
    objects[i] = {false, static_cast<char>('A' + i)};
  }
  return objects;
}

std::vector<int> chooseInitialMedoids(PamObjects& objects, std::uint32_t seed) {
  for (PamObject& object : objects) {
    object.isMedoid = false;
  }
  common::RuntimeRandom random;
  random.srand(seed);
  std::vector<int> draws;
  const auto draw = [&] {
    draws.push_back(random.rand());
    return draws.back() % kObjectCount;
  };
  const int a = draw();
  objects[a].isMedoid = true;
  int b = draw();
  while (b == a) {
    b = draw();
  }
  objects[b].isMedoid = true;
  return draws;
}

void setInitialMedoids(PamObjects& objects, int first, int second) {
  const auto valid = [](int index) { return index >= 0 && index < kObjectCount; };
  if (!valid(first) || !valid(second) || first == second) {
    throw std::invalid_argument("the initial medoids must be two different objects 0 to 4");
  }
  for (PamObject& object : objects) {
    object.isMedoid = false;
  }
  objects[first].isMedoid = true;
  objects[second].isMedoid = true;
}

MedoidList medoidList(const PamObjects& objects) {
  MedoidList list{};
  int count = 0;
  for (int i = 0; i < kObjectCount; ++i) {
    if (objects[i].isMedoid && count < kClusterCount) {
      list[count++] = i;
    }
  }
  assert(count == kClusterCount);
  return list;
}

double totalCost(const MedoidList& medoids, const DistanceMatrix& matrix) {
  double total = 0.0;
  for (int i = 0; i < kObjectCount; ++i) {
    total += closerDistance(i, medoids[0], medoids[1], matrix);
  }
  return total;
}

double closerDistance(int row, int i, int j, const DistanceMatrix& matrix) {
  return matrix[row][i] < matrix[row][j] ? matrix[row][i] : matrix[row][j];
}

double swapCost(const MedoidList& medoids, int out, int in, const DistanceMatrix& matrix) {
  const int m0 = medoids[0];
  const int m1 = medoids[1];
  const int other = out == m0 ? m1 : m0;
  double cost = 0.0;
  for (int i = 0; i < kObjectCount; ++i) {
    cost += closerDistance(i, in, other, matrix) - closerDistance(i, m0, m1, matrix);
  }
  return cost;
}

SwapScan scanSwaps(const PamObjects& objects, const DistanceMatrix& matrix) {
  SwapScan scan;
  scan.medoids = medoidList(objects);
  for (int h = 0; h < kObjectCount; ++h) {
    for (int i = 0; i < kObjectCount; ++i) {
      if (objects[h].isMedoid || !objects[i].isMedoid) {
        continue;
      }
      const MedoidSwap swap{i, h, swapCost(scan.medoids, i, h, matrix)};
      if (scan.considered.empty() || swap.cost < scan.best.cost) {
        scan.best = swap;
      }
      scan.considered.push_back(swap);
    }
  }
  return scan;
}

MedoidSwap bestSwap(const PamObjects& objects, const DistanceMatrix& matrix) {
  return scanSwaps(objects, matrix).best;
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

int nearestMedoid(const MedoidList& medoids, int x, const DistanceMatrix& matrix) {
  int nearest = medoids[0];
  for (const int medoid : medoids) {
    if (matrix[medoid][x] < matrix[medoids[0]][x]) {
      nearest = medoid;
    }
  }
  return nearest;
}

ClusterAssignment assignToMedoids(const PamObjects& objects, const DistanceMatrix& matrix) {
  ClusterAssignment assignment;
  assignment.medoids = medoidList(objects);
  for (int x = 0; x < kObjectCount; ++x) {
    const int medoid = objects[x].isMedoid ? x : nearestMedoid(assignment.medoids, x, matrix);
    assignment.cluster[x] = medoid == assignment.medoids[0] ? 0 : 1;
  }
  return assignment;
}

}  // namespace medoids
