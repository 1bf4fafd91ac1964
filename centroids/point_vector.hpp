// PointVector: a vector of doubles owning its coordinates; the cluster centres are PointVectors.
#pragma once

#include <memory>
#include <ostream>

namespace centroids {

/// A point of any dimension. A default-constructed vector has no storage and dimension 0.
struct PointVector {
  std::unique_ptr<double[]> values;
  int dimension = 0;

  /// Sets the dimension to `d` with every coordinate 0.0.
  void resize(int d);
};

/// Writes the coordinates separated by "," in the stream's number format: (0, 0.5) gives 0,0.5.
void printPoint(std::ostream& out, const PointVector& p);

}  // namespace centroids
