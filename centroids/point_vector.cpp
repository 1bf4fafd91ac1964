#include "point_vector.hpp"

#include <algorithm>
#include <cassert>

namespace centroids {

void PointVector::resize(int d) {
  assert(d >= 0);
  values = std::make_unique<double[]>(static_cast<std::size_t>(d));  // value-initialised: 0.0
  dimension = d;
}

void PointVector::copyFrom(const PointVector& other) {
  if (dimension == 0) resize(other.dimension);
  assert(dimension == other.dimension);
  std::copy_n(other.values.get(), dimension, values.get());
}

void PointVector::add(const PointVector& other) {
  assert(dimension == other.dimension);
  for (int i = 0; i < dimension; ++i) values[i] = values[i] + other.values[i];
}

void printPoint(std::ostream& out, const PointVector& p) {
  for (int i = 0; i < p.dimension; ++i) {
    if (i > 0) out << ',';
    out << p.values[i];
  }
}

}  // namespace centroids
