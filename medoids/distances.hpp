// The distances between the objects of a learner's data, held once per pair, and the distances
// between points by the Euclidean or the Manhattan metric.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace medoids {

/// The distances of n objects as the lower triangle of their matrix, row by row: row i holds the
/// distances of object i to objects 0 to i - 1. Symmetric with a zero diagonal by construction, and
/// half the memory of the square (10,000 objects: 400 MB of doubles).
class DistanceTriangle {
 public:
  DistanceTriangle() = default;
  /// `objectCount` objects, every distance 0.
  explicit DistanceTriangle(std::size_t objectCount);

  std::size_t size() const { return objectCount; }

  /// The distance between objects i and j; 0 when they are the same object.
  double operator()(std::size_t i, std::size_t j) const {
    if (i == j) return 0.0;
    return i > j ? cells[rowStart(i) + j] : cells[rowStart(j) + i];
  }
  /// Sets the distance between the different objects i and j (both ways).
  void set(std::size_t i, std::size_t j, double distance) {
    cells[i > j ? rowStart(i) + j : rowStart(j) + i] = distance;
  }

  /// Row i of the triangle: the distances of object i to objects 0 to i - 1.
  const double* row(std::size_t i) const { return cells.data() + rowStart(i); }
  double* row(std::size_t i) { return cells.data() + rowStart(i); }

  /// The largest distance (0 for fewer than two objects).
  double largest() const;

 private:
  static std::size_t rowStart(std::size_t i) { return i * (i - 1) / 2; }  // 0 for row 0 too

  std::size_t objectCount = 0;
  std::vector<double> cells;
};

/// How the distance of two points is measured over their coordinates.
enum class Metric {
  kEuclidean,  // the square root of the sum of the squared differences
  kManhattan,  // the sum of the absolute differences
};

/// The metric called `name` ("euclidean", "manhattan"), if there is one.
std::optional<Metric> metricNamed(std::string_view name);
std::string_view metricName(Metric metric);

/// The distance of every pair of points; `coordinates` holds the points one after another, each
/// `dimensions` numbers, and each sum runs over the coordinates in their order.
DistanceTriangle pointDistances(const std::vector<double>& coordinates, std::size_t dimensions,
                                Metric metric);

}  // namespace medoids
