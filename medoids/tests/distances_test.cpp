// The distance triangle and the distances between points.
#include "distances.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace medoids {
namespace {

TEST(DistanceTriangle, HoldsEachPairOnceAndZeroOnTheDiagonal) {
  DistanceTriangle triangle(4);
  EXPECT_EQ(triangle.size(), 4u);
  triangle.set(2, 0, 5);
  // The smaller index comes first here, yet the value must land in row 3 at place 1, as the checks
  // of (3, 1) and row(3)[1] show.
  triangle.set(1, 3, 7);  // the same cell as (3, 1)
  EXPECT_EQ(triangle(0, 2), 5);
  EXPECT_EQ(triangle(2, 0), 5);
  EXPECT_EQ(triangle(3, 1), 7);
  EXPECT_EQ(triangle(1, 1), 0);
  // No distance was set for this pair: a new triangle starts with zeros.
  EXPECT_EQ(triangle(2, 1), 0);
  EXPECT_EQ(triangle.row(2)[0], 5);  // row 2: objects 0 and 1
  EXPECT_EQ(triangle.row(3)[1], 7);  // row 3: objects 0, 1 and 2
  EXPECT_EQ(triangle.largest(), 7);
  // One object has no pairs, so there is no stored distance to compare and the largest is 0.
  EXPECT_EQ(DistanceTriangle(1).largest(), 0);
  EXPECT_EQ(DistanceTriangle().size(), 0u);
}

// The points (0,0), (3,4), (6,8) and (0,8): Euclidean 5, 10, 5, 8, 5 (3 and 4 again) and 6;
// Manhattan 7, 14, 7, 8, 7 (3 + 4) and 6.
TEST(PointDistances, AreEuclideanOrManhattanOverTheCoordinates) {
  // Coordinates lie flat, point after point: 8 numbers at 2 per point make 4 points.
  const std::vector<double> points{0, 0, 3, 4, 6, 8, 0, 8};
  const struct {
    Metric metric;
    double expected[4][4];
  } cases[] = {
      {Metric::kEuclidean, {{0, 5, 10, 8}, {5, 0, 5, 5}, {10, 5, 0, 6}, {8, 5, 6, 0}}},
      {Metric::kManhattan, {{0, 7, 14, 8}, {7, 0, 7, 7}, {14, 7, 0, 6}, {8, 7, 6, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(metricName(c.metric));
    const DistanceTriangle distances = pointDistances(points, 2, c.metric);
    ASSERT_EQ(distances.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      // Reads the whole square, so both orders of each pair and the diagonal are checked. Exact
      // comparison works because every expected distance is a whole number, such as the root of 9
      // + 16.
      for (std::size_t j = 0; j < 4; ++j) EXPECT_EQ(distances(i, j), c.expected[i][j]) << i << ", " << j;
    }
  }
  // Three coordinates: (1,2,3) and (4,6,3) are 5 apart, or 3 + 4 + 0 = 7.
  EXPECT_EQ(pointDistances({1, 2, 3, 4, 6, 3}, 3, Metric::kEuclidean)(1, 0), 5);
  EXPECT_EQ(pointDistances({1, 2, 3, 4, 6, 3}, 3, Metric::kManhattan)(1, 0), 7);
}

TEST(MetricNamed, KnowsTheTwoMetrics) {
  EXPECT_EQ(metricNamed("euclidean"), Metric::kEuclidean);
  EXPECT_EQ(metricNamed("manhattan"), Metric::kManhattan);
  // Names match by exact case, and an unknown one gives an empty result instead of a default
  // metric.
  EXPECT_FALSE(metricNamed("Euclidean"));
  EXPECT_FALSE(metricNamed("cosine"));
  EXPECT_EQ(metricName(Metric::kManhattan), "manhattan");
}

}  // namespace
}  // namespace medoids
