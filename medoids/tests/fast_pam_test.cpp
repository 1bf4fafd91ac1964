// The fast path against the plain steps it must equal: the swap cost from the nearest medoids, the
// estimates and their bound, the fast scan and the fast BUILD, on random distances made to tie.
#include "fast_pam.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "pam.hpp"

namespace medoids {
namespace {

/// Kinds of random distances, each rich in ties of its own sort.
enum class Kind {
  kSmallIntegers,  // 1, 2 or 3 for each pair (no metric): many exact ties of integer sums
  kGridManhattan,  // points on a 4 x 4 grid, Manhattan: ties, and duplicate points at distance 0
  kDecimals,       // 0.1, 0.2, 0.3, 0.7 or 1.1 for each pair: sums equal in exact arithmetic round apart
  kRealPoints,     // points in the unit square, Euclidean: no ties
};

const char* nameOf(Kind kind) {
  switch (kind) {
    case Kind::kSmallIntegers: return "small integers";
    case Kind::kGridManhattan: return "grid, manhattan";
    case Kind::kDecimals: return "decimals";
    case Kind::kRealPoints: return "real points";
  }
  return "";
}

DistanceTriangle randomDistances(std::mt19937& random, Kind kind, std::size_t n) {
  if (kind == Kind::kGridManhattan || kind == Kind::kRealPoints) {
    std::vector<double> points(2 * n);
    for (double& coordinate : points) {
      coordinate = kind == Kind::kGridManhattan ? static_cast<double>(random() % 4)
                                                : std::uniform_real_distribution<double>(0, 1)(random);
    }
    return pointDistances(points, 2, kind == Kind::kGridManhattan ? Metric::kManhattan : Metric::kEuclidean);
  }
  const double decimals[] = {0.1, 0.2, 0.3, 0.7, 1.1};
  DistanceTriangle distances(n);
  for (std::size_t i = 1; i < n; ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      distances.set(
          i, j,
          kind == Kind::kSmallIntegers ? static_cast<double>(1 + random() % 3) : decimals[random() % 5]);
    }
  }
  return distances;
}

/// `k` different medoids of `n` objects, drawn at random.
PamObjects randomMedoids(std::mt19937& random, std::size_t n, std::size_t k) {
  PamObjects objects(n);
  for (std::size_t chosen = 0; chosen < k;) {
    PamObject& object = objects[random() % n];
    if (!object.isMedoid) {
      object.isMedoid = true;
      ++chosen;
    }
  }
  return objects;
}

/// One random case: the distances, and medoids among them.
struct RandomCase {
  Kind kind;
  std::size_t n;
  DistanceTriangle distances;
  PamObjects objects;
  std::string trace() const {
    return std::string(nameOf(kind)) + ", n = " + std::to_string(n) +
           ", k = " + std::to_string(medoidList(objects).size());
  }
};

/// `count` cases of every kind, with 2 to 31 objects and 1 to n - 1 medoids.
std::vector<RandomCase> randomCases(std::uint32_t seed, int count) {
  std::mt19937 random(seed);
  std::vector<RandomCase> cases;
  for (const Kind kind : {Kind::kSmallIntegers, Kind::kGridManhattan, Kind::kDecimals, Kind::kRealPoints}) {
    for (int c = 0; c < count; ++c) {
      const std::size_t n = 2 + random() % 30;
      const std::size_t k = 1 + random() % (n - 1);
      DistanceTriangle distances = randomDistances(random, kind, n);
      cases.push_back({kind, n, std::move(distances), randomMedoids(random, n, k)});
    }
  }
  return cases;
}

bool sameSwap(const MedoidSwap& a, const MedoidSwap& b) {
  return a.out == b.out && a.in == b.in && a.cost == b.cost;
}

// On the six points 0, 1, 2, 10, 11 and 20 of a line with medoids 0, 10 and 11 (objects 0, 3, 4):
// point 2 is 2 from 0 and 8 from 10; point 20 is 9 from 11 and 10 from 10; point 10 is a medoid,
// 0 from itself and 1 from 11.
TEST(NearestMedoids, AreTheNearestAndSecondNearestMedoid) {
  const double points[] = {0, 1, 2, 10, 11, 20};
  const DistanceTriangle line =
      pointDistances(std::vector<double>(points, points + 6), 1, Metric::kManhattan);
  const NearestMedoids nearest = nearestMedoids({0, 3, 4}, line);
  EXPECT_EQ(nearest.nearest, (std::vector<int>{0, 0, 0, 1, 2, 2}));
  EXPECT_EQ(nearest.first, (std::vector<double>{0, 1, 2, 0, 0, 9}));
  EXPECT_EQ(nearest.second, (std::vector<double>{10, 9, 8, 1, 1, 10}));
  // One medoid: nothing is second nearest.
  EXPECT_TRUE(std::isinf(nearestMedoids({5}, line).second[0]));
  // Two medoids at the same distance: the first is the nearest, the other second at that distance.
  const NearestMedoids tie = nearestMedoids({0, 2}, line);
  EXPECT_EQ(tie.nearest[1], 0);
  EXPECT_EQ(tie.first[1], 1);
  EXPECT_EQ(tie.second[1], 1);
}

TEST(SwapCostByNearest, IsSwapCostToTheLastBit) {
  for (const RandomCase& c : randomCases(1, 40)) {
    SCOPED_TRACE(c.trace());
    const MedoidList medoids = medoidList(c.objects);
    const NearestMedoids nearest = nearestMedoids(medoids, c.distances);
    for (int h = 0; h < static_cast<int>(c.n); ++h) {
      if (c.objects[h].isMedoid) continue;
      for (int m = 0; m < static_cast<int>(medoids.size()); ++m) {
        ASSERT_EQ(swapCostByNearest(nearest, m, h, c.distances),
                  swapCost(medoids, medoids[m], h, c.distances))
            << "medoid " << medoids[m] << ", candidate " << h;
      }
    }
  }
}

// The bound holds for every swap, and the decimals do make estimates miss the exact sums, so the
// bound is needed; on some of those scans the estimates alone would even pick another swap.
TEST(EstimateSwapCosts, LieWithinTheirBoundOfSwapCost) {
  int missed = 0;
  int otherChoice = 0;
  for (const RandomCase& c : randomCases(2, 150)) {
    SCOPED_TRACE(c.trace());
    const MedoidList medoids = medoidList(c.objects);
    if (medoids.size() < 2) continue;
    const SwapCostEstimates estimates =
        estimateSwapCosts(c.objects, nearestMedoids(medoids, c.distances), c.distances);
    EXPECT_EQ(estimates.medoids, medoids);
    ASSERT_EQ(estimates.cost.size(), medoids.size() * (c.n - medoids.size()));
    MedoidSwap byEstimate{0, 0, INFINITY};
    for (std::size_t p = 0; p < estimates.cost.size(); ++p) {
      const int h = estimates.candidates[p / medoids.size()];
      const int out = medoids[p % medoids.size()];
      const double exact = swapCost(medoids, out, h, c.distances);
      ASSERT_LE(std::fabs(estimates.cost[p] - exact), estimates.bound[p])
          << "medoid " << out << ", candidate " << h;
      if (estimates.cost[p] != exact) ++missed;
      if (estimates.cost[p] < byEstimate.cost) byEstimate = {out, h, estimates.cost[p]};
    }
    const MedoidSwap best = scanSwaps(c.objects, c.distances).best;
    if (byEstimate.out != best.out || byEstimate.in != best.in) ++otherChoice;
  }
  EXPECT_GT(missed, 0);
  EXPECT_GT(otherChoice, 0);
}

TEST(FastScanSwaps, FindsThePlainScansSwapTiesAndAll) {
  for (const RandomCase& c : randomCases(3, 150)) {
    SCOPED_TRACE(c.trace());
    const SwapScan plain = scanSwaps(c.objects, c.distances);
    const SwapScan fast = fastScanSwaps(c.objects, c.distances);
    EXPECT_EQ(fast.medoids, plain.medoids);
    EXPECT_TRUE(fast.considered.empty());
    EXPECT_TRUE(sameSwap(fast.best, plain.best))
        << "fast: " << fast.best.out << " for " << fast.best.in << ", " << fast.best.cost
        << "; plain: " << plain.best.out << " for " << plain.best.in << ", " << plain.best.cost;
  }
}

TEST(FastScanSwaps, LeadsTheSearchWhereThePlainScanLeadsIt) {
  for (const RandomCase& c : randomCases(4, 40)) {
    SCOPED_TRACE(c.trace());
    PamObjects plainObjects = c.objects;
    PamObjects fastObjects = c.objects;
    const std::vector<MedoidSwap> plain = swapSearch(plainObjects, c.distances);
    const std::vector<MedoidSwap> fast = searchSwaps(
        fastObjects, [&](const PamObjects& objects) { return fastScanSwaps(objects, c.distances); });
    ASSERT_EQ(fast.size(), plain.size());
    for (std::size_t s = 0; s < plain.size(); ++s) EXPECT_TRUE(sameSwap(fast[s], plain[s])) << "swap " << s;
    EXPECT_EQ(medoidList(fastObjects), medoidList(plainObjects));
  }
}

TEST(FastBuildInitialMedoids, ChoosesAsBuildDoes) {
  for (const RandomCase& c : randomCases(5, 60)) {
    SCOPED_TRACE(c.trace());
    const int k = static_cast<int>(medoidList(c.objects).size());
    PamObjects plainObjects(c.n);
    PamObjects fastObjects(c.n);
    fastObjects[0].isMedoid = true;  // cleared first
    const std::vector<BuildStep> plain = buildInitialMedoids(plainObjects, c.distances, k + 1);
    const std::vector<BuildStep> fast = fastBuildInitialMedoids(fastObjects, c.distances, k + 1);
    ASSERT_EQ(fast.size(), plain.size());
    for (std::size_t s = 0; s < plain.size(); ++s) {
      SCOPED_TRACE(s);
      EXPECT_EQ(fast[s].medoid, plain[s].medoid);
      EXPECT_EQ(fast[s].gain, plain[s].gain);
      EXPECT_EQ(fast[s].total, plain[s].total);
    }
    EXPECT_EQ(medoidList(fastObjects), medoidList(plainObjects));
  }
}

}  // namespace
}  // namespace medoids
