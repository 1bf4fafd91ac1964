// BUILD and the swap scan on a distance triangle, walking it row by row.
#include "fast_pam.hpp"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <limits>

namespace medoids {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kUnitRoundoff = std::numeric_limits<double>::epsilon() / 2;  // u = 2^-53

}  // namespace

NearestMedoids nearestMedoids(const MedoidList& medoids, const DistanceTriangle& distances) {
  const std::size_t n = distances.size();
  NearestMedoids result{std::vector<int>(n, 0), std::vector<double>(n, kInfinity),
                        std::vector<double>(n, kInfinity)};
  for (int position = 0; position < static_cast<int>(medoids.size()); ++position) {
    for (std::size_t x = 0; x < n; ++x) {
      const double distance = distances(static_cast<std::size_t>(medoids[position]), x);
      if (distance < result.first[x]) {
        result.second[x] = result.first[x];
        result.first[x] = distance;
        result.nearest[x] = position;
      } else if (distance < result.second[x]) {
        result.second[x] = distance;
      }
    }
  }
  return result;
}

double swapCostByNearest(const NearestMedoids& nearest, int outPosition, int in,
                         const DistanceTriangle& distances) {
  double cost = 0.0;
  for (std::size_t x = 0; x < distances.size(); ++x) {
    const double distance = distances(static_cast<std::size_t>(in), x);
    const double kept = nearest.nearest[x] == outPosition ? nearest.second[x] : nearest.first[x];
    cost += std::min(kept, distance) - nearest.first[x];
  }
  return cost;
}

SwapCostEstimates estimateSwapCosts(const PamObjects& objects, const NearestMedoids& nearest,
                                    const DistanceTriangle& distances) {
  SwapCostEstimates estimates;
  estimates.medoids = medoidList(objects);
  const std::size_t k = estimates.medoids.size();
  const std::size_t n = distances.size();
  assert(k >= 2 && objects.size() == n);
  const std::vector<int>& near = nearest.nearest;
  const std::vector<double>& first = nearest.first;
  const std::vector<double>& second = nearest.second;

  // R(m): what removing medoid m costs its objects when no candidate comes in.
  std::vector<double> removal(k, 0.0);
  std::vector<double> giveBack(n);  // D(x) - E(x): T's term of an object that h is nearer to than D(x)
  for (std::size_t x = 0; x < n; ++x) {
    removal[static_cast<std::size_t>(near[x])] += second[x] - first[x];
    giveBack[x] = first[x] - second[x];
  }

  // S(h) and T(m, h) for every candidate h, row by row: in row i, object j counts for candidate i
  // and object i for candidate j.
  std::vector<double> gain(n, 0.0);          // S(h)
  std::vector<double> regained(n * k, 0.0);  // T(m, h) at h * k + m
  for (std::size_t i = 0; i < n; ++i) {
    const double* row = distances.row(i);
    const double firstI = first[i];
    const double secondI = second[i];
    const std::size_t nearI = static_cast<std::size_t>(near[i]);
    if (!objects[i].isMedoid) {
      double s = 0.0;
      double* t = regained.data() + i * k;
      for (std::size_t j = 0; j < i; ++j) {
        const double distance = row[j];
        if (distance < second[j]) {
          if (distance < first[j]) {
            s += distance - first[j];
            t[near[j]] += giveBack[j];
          } else {
            t[near[j]] += distance - second[j];
          }
        }
      }
      // Object i itself, at distance 0 from candidate i.
      if (0.0 < secondI) {
        if (0.0 < firstI) {
          s -= firstI;
          t[nearI] += giveBack[i];
        } else {
          t[nearI] -= secondI;
        }
      }
      gain[i] += s;
    }
    for (std::size_t j = 0; j < i; ++j) {
      const double distance = row[j];
      if (distance < secondI && !objects[j].isMedoid) {
        if (distance < firstI) {
          gain[j] += distance - firstI;
          regained[j * k + nearI] += giveBack[i];
        } else {
          regained[j * k + nearI] += distance - secondI;
        }
      }
    }
  }

  // cost(m, h) = R(m) + S(h) + T(m, h), and its bound.
  const double scale = 4.0 * static_cast<double>(n + 4) * kUnitRoundoff;
  for (std::size_t h = 0; h < n; ++h) {
    if (objects[h].isMedoid) continue;
    estimates.candidates.push_back(static_cast<int>(h));
    for (std::size_t m = 0; m < k; ++m) {
      const double t = regained[h * k + m];
      estimates.cost.push_back(removal[m] + gain[h] + t);
      estimates.bound.push_back(scale * (removal[m] - gain[h] - t));
    }
  }
  return estimates;
}

SwapScan fastScanSwaps(const PamObjects& objects, const DistanceTriangle& distances) {
  SwapScan scan;
  scan.medoids = medoidList(objects);
  const NearestMedoids nearest = nearestMedoids(scan.medoids, distances);
  const int k = static_cast<int>(scan.medoids.size());
  bool found = false;
  // Sums a swap exactly and keeps it when it is the first or strictly lower: scanSwaps' rule.
  const auto consider = [&](int position, int candidate) {
    const MedoidSwap swap{scan.medoids[position], candidate,
                          swapCostByNearest(nearest, position, candidate, distances)};
    if (!found || swap.cost < scan.best.cost) scan.best = swap;
    found = true;
  };

  if (k == 1) {
    // One medoid: each candidate's exact sum is already a single pass over the objects.
    for (int h = 0; h < static_cast<int>(objects.size()); ++h) {
      if (!objects[h].isMedoid) consider(0, h);
    }
    return scan;
  }

  // The lowest exact cost is at most the lowest estimate plus its bound; only a swap whose
  // estimate minus its bound reaches that far can have it.
  const SwapCostEstimates estimates = estimateSwapCosts(objects, nearest, distances);
  double reach = kInfinity;
  for (std::size_t p = 0; p < estimates.cost.size(); ++p) {
    reach = std::min(reach, estimates.cost[p] + estimates.bound[p]);
  }
  for (std::size_t c = 0; c < estimates.candidates.size(); ++c) {
    for (int m = 0; m < k; ++m) {
      const std::size_t p = c * static_cast<std::size_t>(k) + static_cast<std::size_t>(m);
      if (estimates.cost[p] - estimates.bound[p] <= reach) consider(m, estimates.candidates[c]);
    }
  }
  return scan;
}

std::vector<BuildStep> fastBuildInitialMedoids(PamObjects& objects, const DistanceTriangle& distances,
                                               int count) {
  const std::size_t n = distances.size();
  assert(count >= 1 && static_cast<std::size_t>(count) <= n && objects.size() == n);
  for (PamObject& object : objects) object.isMedoid = false;
  std::vector<BuildStep> steps;

  // The first medoid: the least total distance. Candidate i adds objects 0 to i - 1 from its own
  // row, then (d(i, i) = 0 adds nothing) each later object from that object's row.
  std::vector<double> sums(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    const double* row = distances.row(i);
    double total = 0.0;
    for (std::size_t j = 0; j < i; ++j) total += row[j];
    sums[i] += total;
    for (std::size_t j = 0; j < i; ++j) sums[j] += row[j];
  }
  BuildStep first{0, 0.0, sums[0]};
  for (std::size_t h = 1; h < n; ++h) {
    if (sums[h] < first.total) first = {static_cast<int>(h), 0.0, sums[h]};
  }
  objects[static_cast<std::size_t>(first.medoid)].isMedoid = true;
  steps.push_back(first);
  std::vector<double> nearest(n);
  for (std::size_t x = 0; x < n; ++x) nearest[x] = distances(static_cast<std::size_t>(first.medoid), x);

  // Each next medoid: the largest gain, the objects of each candidate's sum in ascending order.
  while (steps.size() < static_cast<std::size_t>(count)) {
    std::fill(sums.begin(), sums.end(), 0.0);
    for (std::size_t i = 0; i < n; ++i) {
      const double* row = distances.row(i);
      if (!objects[i].isMedoid) {
        double gain = 0.0;
        for (std::size_t j = 0; j < i; ++j) {
          if (row[j] < nearest[j]) gain += nearest[j] - row[j];
        }
        if (0.0 < nearest[i]) gain += nearest[i];  // object i itself, at distance 0
        sums[i] += gain;
      }
      const double nearestI = nearest[i];
      for (std::size_t j = 0; j < i; ++j) {
        if (row[j] < nearestI) sums[j] += nearestI - row[j];
      }
    }
    BuildStep best{-1, 0.0, 0.0};
    for (std::size_t h = 0; h < n; ++h) {
      if (!objects[h].isMedoid && (best.medoid < 0 || sums[h] > best.gain))
        best = {static_cast<int>(h), sums[h], 0.0};
    }
    objects[static_cast<std::size_t>(best.medoid)].isMedoid = true;
    for (std::size_t x = 0; x < n; ++x) {
      nearest[x] = std::min(nearest[x], distances(static_cast<std::size_t>(best.medoid), x));
    }
    for (std::size_t x = 0; x < n; ++x) best.total += nearest[x];
    steps.push_back(best);
  }
  return steps;
}

}  // namespace medoids
