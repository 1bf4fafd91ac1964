// AssignmentStep against the textbook steps: every kernel and every schedule gives each point the
// cluster of KMeans::nearestCluster and each cluster the sum of its members in member order.
#include "assignment_step.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "common/random.hpp"
#include "fixtures.hpp"
#include "k_means.hpp"

using centroids::Assignment;
using centroids::AssignmentStep;
using centroids::Kernel;
using centroids::KMeans;
using centroids::ObservationTable;
using centroids::testing::makeTable;

namespace {

// Threads of each schedule: one thread, the pipeline, the windows.
constexpr int kScheduleThreads[] = {1, 2, 3, AssignmentStep::kWindowedThreads + 2};

// Runs `step` on the current centres of `kMeans` and checks it against the textbook steps:
// assignPoints (each point's nearestCluster), and per cluster its members' coordinates added
// from 0.0 in member order, compared bit for bit. Leaves kMeans assigned by assignPoints.
void expectTextbookAssignment(AssignmentStep& step, KMeans& kMeans, const ObservationTable& points, int k) {
  std::vector<const double*> centres;
  for (int c = 0; c < k; ++c) centres.push_back(kMeans.cluster(c).centre.values.get());
  Assignment fast;
  step.run(points, centres, fast);
  kMeans.assignPoints();
  const int d = points.dimension();
  std::vector<int> clusterOf(static_cast<std::size_t>(points.size()));
  std::vector<int> counts;
  std::vector<std::uint64_t> sums;
  for (int c = 0; c < k; ++c) {
    for (int j = 0; j < d; ++j) {
      double sum = 0.0;
      for (const int x : kMeans.cluster(c).members) sum = sum + points.value(x, j);
      sums.push_back(std::bit_cast<std::uint64_t>(sum));
    }
    for (const int x : kMeans.cluster(c).members) clusterOf[static_cast<std::size_t>(x)] = c;
    counts.push_back(kMeans.cluster(c).memberCount());
  }
  std::vector<std::uint64_t> fastSums;
  for (const double sum : fast.sums) fastSums.push_back(std::bit_cast<std::uint64_t>(sum));
  ASSERT_EQ(fast.clusterOf, clusterOf);
  EXPECT_EQ(fast.counts, counts);
  EXPECT_EQ(fastSums, sums);
}

}  // namespace

TEST(AssignmentStep, EqualsNearestClusterAndTheSumsInMemberOrder) {
  // 8 blocks and a part, in dimensions with and without a kernel of their own; small whole
  // coordinates make many exact ties, fractions make none. Four passes each, the centres moved by
  // updateCentres in between.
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
        for (const int threads : kScheduleThreads) {
          SCOPED_TRACE(testing::Message() << "dimension " << d << (wholeNumbers ? ", whole" : ", fractional")
                                          << " coordinates, kernel " << static_cast<int>(kernel) << ", "
                                          << threads << " threads");
          centroids::WorkerPool pool(threads);
          AssignmentStep step(&pool, kernel);
          KMeans kMeans(k, points);
          kMeans.initialise();
          for (int pass = 0; pass < 4; ++pass) {
            SCOPED_TRACE(testing::Message() << "pass " << pass);
            expectTextbookAssignment(step, kMeans, points, k);
            kMeans.updateCentres();
          }
        }
      }
    }
  }
}

TEST(AssignmentStep, EqualsTheTextbookStepsOnManyWindowsOfPoints) {
  // 300,001 points: more than two windows of 128 chunks of 1,024 points (the halves of the
  // windowed step's copies each used twice) and an unfinished last chunk and block. The
  // coordinates mix 1e16, -1e16 and small values, so each sum's bits depend on the order in which
  // the members are added. Dimensions 1, 3 (one group of coordinates) and 6 (two groups of three).
  // Three passes on each schedule, from the same start.
  common::RuntimeRandom rng;
  for (const int d : {1, 3, 6}) {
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
    for (const int threads : kScheduleThreads) {
      SCOPED_TRACE(testing::Message() << "dimension " << d << ", " << threads << " threads");
      centroids::WorkerPool pool(threads);
      AssignmentStep step(&pool);
      KMeans kMeans(kClusters, points);
      kMeans.initialise();
      for (int pass = 1; pass <= 3; ++pass) {
        SCOPED_TRACE(testing::Message() << "pass " << pass);
        expectTextbookAssignment(step, kMeans, points, kClusters);
        kMeans.updateCentres();
      }
    }
  }
}
