#include "k_means.hpp"

#include <gtest/gtest.h>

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
  KMeans kMeans(4, 2, 2, points);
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
    KMeans kMeans(static_cast<int>(rows.size()), 1, c.k, points);
    kMeans.initialise();
    kMeans.run();
    EXPECT_EQ(kMeans.passes(), c.passes);
    for (int j = 0; j < c.k; ++j) EXPECT_EQ(centre(kMeans, j), std::vector<double>{c.centres[j]});
  }
}

TEST(KMeans, GivesAPointAtEqualDistanceToTheLowerCluster) {
  // Centres 0 and 2; the point 1 is at squared distance 1 from both.
  const ObservationTable points = makeTable(1, {{0}, {2}, {1}});
  KMeans kMeans(3, 1, 2, points);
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
  KMeans kMeans(3, 1, 2, points);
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
  using Kernel = KMeans::Kernel;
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
        if (!KMeans::supports(kernel)) continue;
        SCOPED_TRACE(testing::Message() << "dimension " << d << (wholeNumbers ? ", whole" : ", fractional")
                                        << " coordinates, kernel " << static_cast<int>(kernel));
        KMeans kMeans(n, d, k, points);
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
