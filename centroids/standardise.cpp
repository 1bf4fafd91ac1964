// Standardising the coordinates: the spread of each, the scaled points, and the centres back in
// the original units.
#include "standardise.hpp"

#include <cmath>
#include <cstddef>

namespace centroids {

// Measures the mean and deviation of every coordinate, rescales the points with them, and gives
// the centres of clusters found on the scaled points in original units. The steps share one
// Spread, indexed by coordinate, which must stay the one used for scaling. Members are row
// indexes, so the original and scaled tables must keep the same row order.
Spread measureSpread(const ObservationTable& points) {
  const int n = points.size();
  const int d = points.dimension();
  Spread spread{std::vector<double>(static_cast<std::size_t>(d)),
                std::vector<double>(static_cast<std::size_t>(d))};
  for (int j = 0; j < d; ++j) {
    // For the values 1 and 3 the mean is 2, the squares add up to 2 and the deviation is sqrt(2 /
    // 2) = 1, so they scale to -1 and 1.
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum = sum + points.value(i, j);
    const double mean = sum / n;
    double squares = 0.0;
    for (int i = 0; i < n; ++i) {
      const double t = points.value(i, j) - mean;
      squares = squares + t * t;
    }
    spread.means[static_cast<std::size_t>(j)] = mean;
    spread.deviations[static_cast<std::size_t>(j)] = std::sqrt(squares / n);
  }
  return spread;
}

ObservationTable standardise(const ObservationTable& points, const Spread& spread) {
  const int n = points.size();
  const int d = points.dimension();
  ObservationTable scaled(d, n);
  scaled.addPoints(n);
  for (int j = 0; j < d; ++j) {
    const double mean = spread.means[static_cast<std::size_t>(j)];
    const double deviation = spread.deviations[static_cast<std::size_t>(j)];
    for (int i = 0; i < n; ++i)
      scaled.set(i, j, deviation == 0.0 ? 0.0 : (points.value(i, j) - mean) / deviation);
  }
  return scaled;
}

std::vector<PointVector> centresInOriginalUnits(const KMeans& kMeans, int clusterCount,
                                                const ObservationTable& original, const Spread& spread) {
  const int d = original.dimension();
  std::vector<PointVector> centres(static_cast<std::size_t>(clusterCount));
  for (int c = 0; c < clusterCount; ++c) {
    const Cluster& cluster = kMeans.cluster(c);
    PointVector& centre = centres[static_cast<std::size_t>(c)];
    centre.resize(d);
    for (int j = 0; j < d; ++j) {
      const auto sj = static_cast<std::size_t>(j);
      // Without members there is nothing to average, so the scaling is undone: with deviation 2
      // and mean 5, a scaled 1.5 becomes 1.5 * 2 + 5 = 8.
      if (cluster.members.empty()) {
        centre.values[j] = cluster.centre.values[j] * spread.deviations[sj] + spread.means[sj];
        continue;
      }
      // Averaging the original values keeps the rounding of scaling and unscaling out of the
      // centre.
      double sum = 0.0;
      for (const int x : cluster.members) sum = sum + original.value(x, j);
      centre.values[j] = sum / static_cast<double>(cluster.memberCount());
    }
  }
  return centres;
}

}  // namespace centroids
