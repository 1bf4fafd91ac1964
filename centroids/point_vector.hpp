// PointVector: a vector of doubles owning its coordinates; the cluster centres are PointVectors.
#pragma once

#include <memory>
#include <ostream>
#include <string>

namespace centroids {

/// A point of any dimension. A default-constructed vector has no storage and dimension 0.
struct PointVector {
  std::unique_ptr<double[]> values;
  int dimension = 0;

  /// Sets the dimension to `d` with every coordinate 0.0.
  void resize(int d);
};

/// Writes the coordinates separated by "," in the stream's number format: (0, 0.5) gives 0,0.5.
/// In general notation with six digits that format is taken to be the suite's default one.
void printPoint(std::ostream& out, const PointVector& p);

/// Whether `out` writes numbers in general notation with six digits and no padding: then
/// appendPoint makes the text that printPoint writes to it.
bool printsGeneralSixDigits(const std::ostream& out);
/// Appends the `dimension` coordinates at `values` to `text`, as printPoint writes them to a stream
/// in the suite's default number format.
void appendPoint(std::string& text, const double* values, int dimension);

}  // namespace centroids
