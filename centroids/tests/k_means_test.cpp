// KMeans: the passes on hand-worked fixtures, and run's passes against the textbook steps on any
// number of threads.
#include "k_means.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "common/random.hpp"
#include "fixtures.hpp"

using centroids::AssignmentStep;
using centroids::KMeans;
using centroids::ObservationTable;
using centroids::testing::bits;
using centroids::testing::makeTable;

namespace {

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
  AssignmentStep step;
  kMeans.run(step);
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
    AssignmentStep step;
    kMeans.run(step);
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
  AssignmentStep step;
  kMeans.run(step);  // the kept centre wins the two fives back
  EXPECT_EQ(members(kMeans, 0), (std::vector<int>{2}));
  EXPECT_EQ(members(kMeans, 1), (std::vector<int>{0, 1}));
  EXPECT_EQ(kMeans.passes(), 2);
}

TEST(KMeans, RunMakesThePassesOfAssignPointsAndUpdateCentresOnAnyNumberOfThreads) {
  // Fixtures with many exact ties (small whole coordinates), with clusters that empty (the first
  // observations coincide), and with sums whose value depends on the order of the additions; each
  // run to convergence on 1 thread and on 2, 3, 8 and 64, against the textbook passes.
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

  for (const Fixture& f : fixtures) {
    SCOPED_TRACE(f.what);
    const ObservationTable points = makeTable(f.d, f.rows);
    KMeans textbook(f.k, points);
    textbook.initialise();
    int passes = 0;
    for (bool converged = false; !converged && passes < KMeans::kMaxPasses; ++passes) {
      textbook.assignPoints();
      converged = textbook.updateCentres();
    }
    for (const int threads : {1, 2, 3, 8, 64}) {
      SCOPED_TRACE(testing::Message() << threads << " threads");
      centroids::WorkerPool pool(threads);
      AssignmentStep step(&pool);
      KMeans kMeans(f.k, points);
      kMeans.initialise();
      kMeans.run(step);
      EXPECT_EQ(kMeans.passes(), passes);
      for (int c = 0; c < f.k; ++c) {
        EXPECT_EQ(bits(kMeans.cluster(c).centre), bits(textbook.cluster(c).centre)) << "cluster " << c;
        EXPECT_EQ(members(kMeans, c), members(textbook, c)) << "cluster " << c;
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
    centroids::WorkerPool pool(threads);
    AssignmentStep step(&pool);
    KMeans kMeans(2, points);
    kMeans.initialise();
    std::vector<centroids::PassRecord> records;
    kMeans.run(step, [&](const centroids::PassRecord& r) { records.push_back(r); });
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
