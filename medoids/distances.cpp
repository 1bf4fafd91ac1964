// The distance triangle and the distances between points.
#include "distances.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace medoids {

// Turns a flat list of coordinates into a triangle with one cell per pair of objects, so 4 objects
// take 4 * 3 / 2 = 6 cells. pointDistances sizes the triangle from the coordinate count and fills
// it row by row. metricNamed and metricName convert between a metric and its spelling.
DistanceTriangle::DistanceTriangle(std::size_t objectCount)
    : objectCount(objectCount), cells(objectCount * (objectCount > 0 ? objectCount - 1 : 0) / 2, 0.0) {}

double DistanceTriangle::largest() const {
  double largest = 0.0;
  for (const double distance : cells) largest = std::max(largest, distance);
  return largest;
}

std::optional<Metric> metricNamed(std::string_view name) {
  if (name == "euclidean") return Metric::kEuclidean;
  if (name == "manhattan") return Metric::kManhattan;
  return std::nullopt;
}

std::string_view metricName(Metric metric) {
  // A third metric would need its own case here and in pointDistances, since both take everything
  // but kEuclidean as Manhattan.
  return metric == Metric::kEuclidean ? "euclidean" : "manhattan";
}

DistanceTriangle pointDistances(const std::vector<double>& coordinates, std::size_t dimensions,
                                Metric metric) {
  assert(dimensions > 0 && coordinates.size() % dimensions == 0);
  const std::size_t count = coordinates.size() / dimensions;
  DistanceTriangle distances(count);
  // Row 0 holds no cells, so the first pair is (1, 0).
  for (std::size_t i = 1; i < count; ++i) {
    const double* a = coordinates.data() + i * dimensions;
    double* row = distances.row(i);
    for (std::size_t j = 0; j < i; ++j) {
      const double* b = coordinates.data() + j * dimensions;
      double sum = 0.0;
      if (metric == Metric::kEuclidean) {
        for (std::size_t c = 0; c < dimensions; ++c) sum += (a[c] - b[c]) * (a[c] - b[c]);
        row[j] = std::sqrt(sum);
      } else {
        for (std::size_t c = 0; c < dimensions; ++c) sum += std::fabs(a[c] - b[c]);
        row[j] = sum;
      }
    }
  }
  return distances;
}

}  // namespace medoids
