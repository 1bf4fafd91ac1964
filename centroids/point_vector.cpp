// PointVector: resizing and printing.
#include "point_vector.hpp"

#include <cassert>
#include <cstddef>

namespace centroids {

// Gives a point fresh storage of zeros, dropping its earlier coordinates, and prints points with
// commas only between coordinates, so dimension 0 prints nothing.
void PointVector::resize(int d) {
  assert(d >= 0);
  values = std::make_unique<double[]>(static_cast<std::size_t>(d));  // value-initialised: 0.0
  dimension = d;
}

void printPoint(std::ostream& out, const PointVector& p) {
  for (int i = 0; i < p.dimension; ++i) {
    if (i > 0) out << ',';
    out << p.values[i];
  }
}

}  // namespace centroids
