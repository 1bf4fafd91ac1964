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

/// BUILD's figure of every object as a candidate, estimated in one walk over the triangle: with
/// `nearest` null the total distance to all objects (totalDistanceFrom), else the gain over the
/// nearest medoids' distances (buildGain). Row i gives candidate i its objects 0 to i - 1, added
/// in four interleaved sums, and gives each candidate j < i its term for object i.
std::vector<double> estimateBuildFigures(const DistanceTriangle& distances,
                                         const std::vector<double>* nearest) {
  const std::size_t n = distances.size();
  std::vector<double> figures(n, 0.0);
  // The term of a candidate at `distance` from an object at `limit` from its nearest medoid.
  const auto term = [](double limit, double distance) { return std::max(limit - distance, 0.0); };
  for (std::size_t i = 0; i < n; ++i) {
    const double* row = distances.row(i);
    double sums[4] = {0.0, 0.0, 0.0, 0.0};
    std::size_t j = 0;
    if (nearest == nullptr) {
      for (; j + 4 <= i; j += 4) {
        for (std::size_t lane = 0; lane < 4; ++lane) {
          sums[lane] += row[j + lane];
          figures[j + lane] += row[j + lane];
        }
      }
      for (; j < i; ++j) {
        sums[0] += row[j];
        figures[j] += row[j];
      }
    } else {
      const double* limits = nearest->data();
      const double limitI = limits[i];
      for (; j + 4 <= i; j += 4) {
        for (std::size_t lane = 0; lane < 4; ++lane) {
          sums[lane] += term(limits[j + lane], row[j + lane]);
          figures[j + lane] += term(limitI, row[j + lane]);
        }
      }
      for (; j < i; ++j) {
        sums[0] += term(limits[j], row[j]);
        figures[j] += term(limitI, row[j]);
      }
      sums[0] += limitI;  // object i itself, at distance 0
    }
    figures[i] += (sums[0] + sums[1]) + (sums[2] + sums[3]);
  }
  return figures;
}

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
  // and object i for candidate j. (A medoid's sums are made too, and never read.)
  std::vector<double> gain(n, 0.0);          // S(h)
  std::vector<double> regained(n * k, 0.0);  // T(m, h) at h * k + m
  for (std::size_t i = 0; i < n; ++i) {
    const double* row = distances.row(i);
    const double firstI = first[i];
    const double secondI = second[i];
    const double giveBackI = giveBack[i];
    double* regainedI = regained.data() + static_cast<std::size_t>(near[i]);  // T(nearest of i, j) at j * k
    double* t = regained.data() + i * k;
    double s = 0.0;
    for (std::size_t j = 0; j < i; ++j) {
      const double distance = row[j];
      // Far from both objects' second-nearest medoids, as most pairs are: nothing to add.
      if (!((distance < second[j]) | (distance < secondI))) continue;
      if (distance < second[j]) {
        if (distance < first[j]) {
          s += distance - first[j];
          t[near[j]] += giveBack[j];
        } else {
          t[near[j]] += distance - second[j];
        }
      }
      if (distance < secondI) {
        if (distance < firstI) {
          gain[j] += distance - firstI;
          regainedI[j * k] += giveBackI;
        } else {
          regainedI[j * k] += distance - secondI;
        }
      }
    }
    // Object i itself, at distance 0 from candidate i.
    if (0.0 < secondI) {
      if (0.0 < firstI) {
        s -= firstI;
        t[near[i]] += giveBackI;
      } else {
        t[near[i]] -= secondI;
      }
    }
    gain[i] += s;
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
  // Every figure below is a sum of n terms that are not negative, each term rounded as
  // totalDistanceFrom and buildGain round it; added in any order, two such sums differ by less
  // than 2·(n - 1)·u of their size.
  const double scale = 4.0 * static_cast<double>(n + 4) * kUnitRoundoff;

  // The first medoid: the least total distance. Only an object whose estimate reaches the lowest
  // estimate within their bounds can have the least exact total.
  const std::vector<double> totals = estimateBuildFigures(distances, nullptr);
  double reach = kInfinity;
  for (std::size_t h = 0; h < n; ++h) reach = std::min(reach, totals[h] + scale * totals[h]);
  BuildStep first{-1, 0.0, 0.0};
  for (std::size_t h = 0; h < n; ++h) {
    if (totals[h] - scale * totals[h] > reach) continue;
    const double total = totalDistanceFrom(static_cast<int>(h), distances);
    if (first.medoid < 0 || total < first.total) first = {static_cast<int>(h), 0.0, total};
  }
  objects[static_cast<std::size_t>(first.medoid)].isMedoid = true;
  steps.push_back(first);
  std::vector<double> nearest(n);
  for (std::size_t x = 0; x < n; ++x) nearest[x] = distances(static_cast<std::size_t>(first.medoid), x);

  // Each next medoid: the largest gain, found the same way.
  while (steps.size() < static_cast<std::size_t>(count)) {
    const std::vector<double> gains = estimateBuildFigures(distances, &nearest);
    double floor = -kInfinity;
    for (std::size_t h = 0; h < n; ++h) {
      if (!objects[h].isMedoid) floor = std::max(floor, gains[h] - scale * gains[h]);
    }
    BuildStep best{-1, 0.0, 0.0};
    for (std::size_t h = 0; h < n; ++h) {
      if (objects[h].isMedoid || gains[h] + scale * gains[h] < floor) continue;
      const double gain = buildGain(static_cast<int>(h), nearest, distances);
      if (best.medoid < 0 || gain > best.gain) best = {static_cast<int>(h), gain, 0.0};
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
