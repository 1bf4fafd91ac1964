// Standardising the coordinates before clustering: each coordinate moved to mean 0 and scaled to
// standard deviation 1, so that no column decides the distances by its units alone; and the
// centres found that way, given back in the original units.
#pragma once

#include <vector>

#include "k_means.hpp"
#include "observation_table.hpp"
#include "point_vector.hpp"

namespace centroids {

/// Each coordinate's mean and standard deviation over all n points: the mean is their sum in point
/// order divided by n, the deviation the square root of the sum of (x - mean)^2, in point order,
/// divided by n (the points are the whole population clustered, not a sample of it).
struct Spread {
  std::vector<double> means;
  std::vector<double> deviations;
};

Spread measureSpread(const ObservationTable& points);

/// The points with every coordinate x replaced by (x - mean) / deviation; by 0 where the
/// deviation is 0 (a constant coordinate, which cannot tell two points apart either way).
ObservationTable standardise(const ObservationTable& points, const Spread& spread);

/// Each cluster's centre in the units of `original` (the points before standardising): the mean of
/// its members' original coordinates (their sum in member order divided by their count, as
/// KMeans::updateCentres computes a centre); a cluster without members gets its centre back as
/// x * deviation + mean.
std::vector<PointVector> centresInOriginalUnits(const KMeans& kMeans, int clusterCount,
                                                const ObservationTable& original, const Spread& spread);

}  // namespace centroids
