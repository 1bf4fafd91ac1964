// KMeans: the passes on hand-worked fixtures, every kernel, and every thread count.
#include "k_means.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "common/random.hpp"

using centroids::KMeans;
using centroids::ObservationTable;

namespace {

ObservationTable makeTable(int d, const std::vector<std::vector<double>>& points) {
  ObservationTable table(d, static_cast<int>(points.size()));
  for (const auto& p : points) {
    const int i = table.addPoint();
    for (int j = 0; j < d; ++j) table.set(i, j, p[static_cast<std::size_t>(j)]);
  }
  return table;
}

std::vector<double> centre(const KMeans& kMeans, int j) {
  const auto& c = kMeans.cluster(j).centre;
  return {c.values.get(), c.values.get() + c.dimension};
}

std::vector<int> members(const KMeans& kMeans, int j) { return kMeans.cluster(j).members; }

}  // namespace

TEST(KMeans, ClustersTheWorkedExampleInThreePasses) {
  const ObservationTable points = makeTable(2, {{0, 0}, {0, 1}, {10, 10}, {10, 11}});
  KMeans kMeans(2, points);
  kMeans.initialise();
  EXPECT_EQ(centre(kMeans, 1), (std::vector<double>{0, 1}));  // cluster i starts at observation i
  kMeans.run();
  // Pass 1 moves the centres to (0, 0) and (6.67, 7.33); pass 2 to the final means; pass 3 stays.
  EXPECT_EQ(kMeans.passes(), 3);
  EXPECT_EQ(centre(kMeans, 0), (std::vector<double>{0, 0.5}));
  EXPECT_EQ(centre(kMeans, 1), (std::vector<double>{10, 10.5}));
  EXPECT_EQ(members(kMeans, 0), (std::vector<int>{0, 1}));
  EXPECT_EQ(members(kMeans, 1), (std::vector<int>{2, 3}));
}

TEST(KMeans, StopsAfterThePassThatMovesNoCentre) {
  const struct {
    const char* what;
    int k;
    std::vector<double> points;  // one dimension
    int passes;
    std::vector<double> centres;
  } cases[] = {
      {"k = 1: the mean after pass 1, confirmed by pass 2", 1, {0, 2, 4}, 2, {2}},
      {"k = 1 and observation 0 already the mean", 1, {2, 0, 4}, 1, {2}},
      {"k = n: every point its own centre from the start", 3, {5, -1, 7}, 1, {5, -1, 7}},
      {"the sum follows member order: (1e16 + 1) - 1e16 is 0", 1, {1e16, 1, -1e16}, 2, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::vector<double>> rows;
    for (const double x : c.points) rows.push_back({x});
    const ObservationTable points = makeTable(1, rows);
    KMeans kMeans(c.k, points);
    kMeans.initialise();
    kMeans.run();
    EXPECT_EQ(kMeans.passes(), c.passes);
    for (int j = 0; j < c.k; ++j) EXPECT_EQ(centre(kMeans, j), std::vector<double>{c.centres[j]});
  }
}

TEST(KMeans, GivesAPointAtEqualDistanceToTheLowerCluster) {
  // Centres 0 and 2; the point 1 is at squared distance 1 from both.
  const ObservationTable points = makeTable(1, {{0}, {2}, {1}});
  KMeans kMeans(2, points);
  kMeans.initialise();
  EXPECT_EQ(kMeans.squaredDistance(2, 0), kMeans.squaredDistance(2, 1));
  EXPECT_EQ(kMeans.nearestCluster(2), 0);
  kMeans.assignPoints();
  EXPECT_EQ(members(kMeans, 0), (std::vector<int>{0, 2}));
  EXPECT_EQ(members(kMeans, 1), (std::vector<int>{1}));
}

TEST(KMeans, KeepsTheCentreOfAClusterLeftWithoutMembers) {
  // Observations 0 and 1 coincide, so both initial centres are 5 and every point joins cluster 0.
  const ObservationTable points = makeTable(1, {{5}, {5}, {0}});
  KMeans kMeans(2, points);
  kMeans.initialise();
  kMeans.assignPoints();
  EXPECT_EQ(kMeans.cluster(1).memberCount(), 0);
  EXPECT_FALSE(kMeans.updateCentres());  // cluster 0 moves to 10/3
  EXPECT_EQ(centre(kMeans, 0), std::vector<double>{10.0 / 3});
  EXPECT_EQ(centre(kMeans, 1), std::vector<double>{5});  // not 0/0
  kMeans.run();                                          // the kept centre wins the two fives back
  EXPECT_EQ(members(kMeans, 0), (std::vector<int>{2}));
  EXPECT_EQ(members(kMeans, 1), (std::vector<int>{0, 1}));
  EXPECT_EQ(kMeans.passes(), 2);
}

TEST(KMeans, EveryKernelAssignsAndSumsAsNearestClusterAndMemberOrderDo) {
  // 8 blocks and a part, in dimensions with and without a kernel of their own; small whole
  // coordinates make many exact ties, fractions make none.
  using centroids::Kernel;
  constexpr int n = 67, k = 9;
  common::RuntimeRandom rng;
  for (const int d : {1, 2, 3, 4, 6}) {
    for (const bool wholeNumbers : {true, false}) {
      std::vector<std::vector<double>> rows(n, std::vector<double>(static_cast<std::size_t>(d)));
      for (auto& row : rows) {
        for (double& x : row) x = wholeNumbers ? rng.rand() % 4 : rng.rand() / 327.67 - 50;
      }
      const ObservationTable points = makeTable(d, rows);
      for (const Kernel kernel : {Kernel::kScalar, Kernel::kSse2, Kernel::kAvx}) {
        if (!centroids::supports(kernel)) continue;
        SCOPED_TRACE(testing::Message() << "dimension " << d << (wholeNumbers ? ", whole" : ", fractional")
                                        << " coordinates, kernel " << static_cast<int>(kernel));
        KMeans kMeans(k, points);
        kMeans.useKernel(kernel);
        kMeans.initialise();
        for (int pass = 0; pass < 4; ++pass) {
          SCOPED_TRACE(testing::Message() << "pass " << pass);
          kMeans.assignPoints();
          std::vector<std::vector<int>> expected(k);
          for (int i = 0; i < n; ++i) expected.at(kMeans.nearestCluster(i)).push_back(i);
          // The next centres: each cluster's members added in order from 0.0, then one division.
          std::vector<std::vector<double>> next(k);
          for (int c = 0; c < k; ++c) {
            const std::vector<int>& list = expected.at(c);
            ASSERT_EQ(members(kMeans, c), list);
            next.at(c) = centre(kMeans, c);
            if (list.empty()) continue;
            for (int j = 0; j < d; ++j) {
              double sum = 0.0;
              for (const int x : list) sum = sum + rows.at(x).at(j);
              next.at(c).at(j) = sum / static_cast<double>(list.size());
            }
          }
          kMeans.updateCentres();
          for (int c = 0; c < k; ++c) EXPECT_EQ(centre(kMeans, c), next.at(c));
        }
      }
    }
  }
}

TEST(KMeans, GivesTheSameCentresAndMembersBitForBitOnAnyNumberOfThreads) {
  // Fixtures with many exact ties (small whole coordinates), with clusters that empty (the first
  // observations coincide), and with sums whose value depends on the order of the additions; each
  // run to convergence on 1 thread and on 2, 3, 8 and 64.
  struct Fixture {
    const char* what;
    int d, k;
    std::vector<std::vector<double>> rows;
  };
  std::vector<Fixture> fixtures;
  common::RuntimeRandom rng;
  for (const int d : {1, 3, 5}) {
    Fixture ties{"whole coordinates 0 to 3: ties everywhere", d, 7, {}};
    for (int i = 0; i < 1000; ++i) {
      std::vector<double> row;
      for (int j = 0; j < d; ++j) row.push_back(rng.rand() % 4);
      ties.rows.push_back(row);
    }
    fixtures.push_back(ties);
  }
  Fixture empty{"the first four observations coincide: three clusters start empty", 2, 6, {}};
  for (int i = 0; i < 4; ++i) empty.rows.push_back({1, 1});
  for (int i = 0; i < 500; ++i) empty.rows.push_back({rng.rand() % 3 * 1.0, rng.rand() % 3 * 1.0});
  fixtures.push_back(empty);
  // 1e16 + 1 - 1e16 is 0 when added in this order, 1 in another.
  Fixture order{"sums that depend on the order of the additions", 1, 2, {{-5}, {1e16}}};
  for (int i = 0; i < 3000; ++i) order.rows.push_back({i % 3 == 0 ? 1e16 : i % 3 == 1 ? 1.0 : -1e16});
  fixtures.push_back(order);

  const auto bits = [](const centroids::PointVector& p) {
    std::vector<std::uint64_t> out;
    for (int j = 0; j < p.dimension; ++j) out.push_back(std::bit_cast<std::uint64_t>(p.values[j]));
    return out;
  };
  for (const Fixture& f : fixtures) {
    SCOPED_TRACE(f.what);
    const ObservationTable points = makeTable(f.d, f.rows);
    KMeans single(f.k, points);
    single.initialise();
    single.run();
    ASSERT_EQ(single.threadsInUse(), 1);
    for (const int threads : {2, 3, 8, 64}) {
      SCOPED_TRACE(testing::Message() << threads << " threads");
      KMeans parallel(f.k, points);
      parallel.useThreads(threads);
      parallel.initialise();
      parallel.run();
      EXPECT_EQ(parallel.passes(), single.passes());
      for (int c = 0; c < f.k; ++c) {
        EXPECT_EQ(bits(parallel.cluster(c).centre), bits(single.cluster(c).centre)) << "cluster " << c;
        EXPECT_EQ(members(parallel, c), members(single, c)) << "cluster " << c;
      }
    }
  }
}

TEST(KMeans, ReportsEachPassToWhoeverFollowsThem) {
  // The worked example: pass 1 puts (0, 1), (10, 10), (10, 11) with centre (0, 1) (all four points
  // change, from no cluster); pass 2 moves (0, 1) back; pass 3 changes nothing.
  const ObservationTable points = makeTable(2, {{0, 0}, {0, 1}, {10, 10}, {10, 11}});
  for (const int threads : {1, 3}) {
    SCOPED_TRACE(testing::Message() << threads << " threads");
    KMeans kMeans(2, points);
    kMeans.useThreads(threads);
    kMeans.initialise();
    std::vector<centroids::PassRecord> records;
    kMeans.run([&](const centroids::PassRecord& r) { records.push_back(r); });
    ASSERT_EQ(records.size(), 3u);
    const int changed[] = {4, 1, 0};
    const std::vector<int> memberCounts[] = {{1, 3}, {2, 2}, {2, 2}};
    for (int p = 0; p < 3; ++p) {
      EXPECT_EQ(records[p].pass, p + 1);
      EXPECT_EQ(records[p].changedPoints, changed[p]);
      EXPECT_EQ(records[p].memberCounts, memberCounts[p]);
    }
    // Pass 1, to (0, 0) and (0, 1): 0 + 0 + (100 + 81) + (100 + 100) = 381. Pass 3, to (0, 0.5) and
    // (10, 10.5): four times 0.25.
    EXPECT_EQ(records[0].squaredDistanceSum, 381);
    EXPECT_EQ(records[2].squaredDistanceSum, 1);
    EXPECT_TRUE(kMeans.converged());
  }
}

TEST(KMeans, GivesTheSameSumsOnManyWindowsOfPointsOnAFewAndOnManyThreads) {
  // 300,001 points: more than two windows of 128 chunks of 1,024 points (the windowed step on 12
  // threads, the halves of its copies each used twice) and an unfinished last chunk and block; the
  // pipelined step on 2 and 3. The coordinates mix 1e16, -1e16 and small values, so each centre's
  // bits depend on the order in which its members are added. Dimensions 1, 3 (one group of
  // coordinates) and 6 (two groups of three). Three passes each, from the same start.
  const auto bits = [](const centroids::PointVector& p) {
    std::vector<std::uint64_t> out;
    for (int j = 0; j < p.dimension; ++j) out.push_back(std::bit_cast<std::uint64_t>(p.values[j]));
    return out;
  };
  common::RuntimeRandom rng;
  for (const int d : {1, 3, 6}) {
    SCOPED_TRACE(testing::Message() << "dimension " << d);
    constexpr int kPoints = 300001;
    constexpr int kClusters = 5;
    ObservationTable points(d, kPoints);
    for (int i = 0; i < kPoints; ++i) {
      points.addPoint();
      for (int j = 0; j < d; ++j) {
        const int r = rng.rand() % 7;
        const double value = r == 0 ? 1e16 : r == 1 ? -1e16 : (rng.rand() % 1000) / 8.0;
        points.set(i, j, value);
      }
    }
    KMeans single(kClusters, points);
    single.initialise();
    std::vector<KMeans> parallel;
    for (const int threads : {2, 3, 12}) {
      KMeans& kMeans = parallel.emplace_back(kClusters, points);
      kMeans.useThreads(threads);
      kMeans.initialise();
    }
    for (int pass = 1; pass <= 3; ++pass) {
      single.assignPoints();
      single.updateCentres();
      for (KMeans& kMeans : parallel) {
        SCOPED_TRACE(testing::Message() << "pass " << pass << ", " << kMeans.threadsInUse() << " threads");
        kMeans.assignPoints();
        kMeans.updateCentres();
        for (int c = 0; c < kClusters; ++c) {
          EXPECT_EQ(bits(kMeans.cluster(c).centre), bits(single.cluster(c).centre)) << "cluster " << c;
          EXPECT_EQ(members(kMeans, c), members(single, c)) << "cluster " << c;
        }
      }
    }
  }
}
