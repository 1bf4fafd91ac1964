// Standardising: the spread of each coordinate worked by hand, the scaled points, and the centres
// given back in the original units.
#include "standardise.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assignment_step.hpp"
#include "fixtures.hpp"
#include "k_means.hpp"

using centroids::ObservationTable;
using centroids::testing::makeTable;

TEST(Standardise, MovesEachCoordinateToMeanZeroAndDeviationOne) {
  // Column 1: 1, 2, 3, 4: mean 2.5, squares 2.25 + 0.25 + 0.25 + 2.25 = 5, divided by 4: 1.25.
  // Column 2: constant 7: deviation 0, every row 0. Column 3: -3, 3, -3, 3: mean 0, deviation 3.
  const ObservationTable points = makeTable(3, {{1, 7, -3}, {2, 7, 3}, {3, 7, -3}, {4, 7, 3}});
  const centroids::Spread spread = centroids::measureSpread(points);
  EXPECT_EQ(spread.means, (std::vector<double>{2.5, 7, 0}));
  EXPECT_EQ(spread.deviations, (std::vector<double>{std::sqrt(1.25), 0, 3}));
  const ObservationTable scaled = centroids::standardise(points, spread);
  const double first[] = {-1.5 / std::sqrt(1.25), -0.5 / std::sqrt(1.25), 0.5 / std::sqrt(1.25),
                          1.5 / std::sqrt(1.25)};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(scaled.value(i, 0), first[i]);
    EXPECT_EQ(scaled.value(i, 1), 0.0);
    EXPECT_EQ(scaled.value(i, 2), i % 2 == 0 ? -1.0 : 1.0);
  }
}

TEST(CentresInOriginalUnits, AreTheMeansOfTheMembersOrTheKeptCentreScaledBack) {
  // Points 0, 0, 4 and 4 (mean 2, deviation 2: -1, -1, 1, 1 standardised) with k = 3 from the
  // first three: the first two are the same, so cluster 2 never gets a member and keeps -1,
  // which is 2 + -1 x 2 = 0 in the original units; cluster 1 holds the zeros, cluster 3 the fours.
  const ObservationTable points = makeTable(1, {{0}, {0}, {4}, {4}});
  const centroids::Spread spread = centroids::measureSpread(points);
  const ObservationTable scaled = centroids::standardise(points, spread);
  centroids::KMeans kMeans(3, scaled);
  kMeans.initialise();
  centroids::AssignmentStep step;
  kMeans.run(step);
  ASSERT_EQ(kMeans.cluster(1).memberCount(), 0);
  const std::vector<centroids::PointVector> centres =
      centroids::centresInOriginalUnits(kMeans, 3, points, spread);
  ASSERT_EQ(centres.size(), 3u);
  const double expected[] = {0, 0, 4};
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    ASSERT_EQ(centres[static_cast<std::size_t>(c)].dimension, 1);
    EXPECT_EQ(centres[static_cast<std::size_t>(c)].values[0], expected[c]);
  }
}
