// PointVector: resizing and the printed form of a point.
#include "point_vector.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/number_format.hpp"

using centroids::PointVector;

namespace {

PointVector makePoint(const std::vector<double>& coordinates) {
  PointVector p;
  p.resize(static_cast<int>(coordinates.size()));
  for (std::size_t j = 0; j < coordinates.size(); ++j) p.values[j] = coordinates[j];
  return p;
}

}  // namespace

TEST(PrintPoint, WritesCoordinatesSeparatedByCommasInTheDefaultFormat) {
  const struct {
    std::vector<double> coordinates;
    const char* printed;
  } cases[] = {
      {{1.0}, "1"},                                                 // one dimension: no comma
      {{0.0, 0.5}, "0,0.5"},                                        // two dimensions
      {{20.0 / 3, -2.5, 1e6, 5e-5}, "6.66667,-2.5,1e+006,5e-005"},  // six digits, wide exponents
      {{}, ""},                                                     // a default-constructed centre
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printed);
    std::ostringstream out;
    common::useDefaultNumberFormat(out);
    centroids::printPoint(out, makePoint(c.coordinates));
    EXPECT_EQ(out.str(), c.printed);
  }
}

TEST(PointVector, ResizesToZeros) {
  PointVector p;
  EXPECT_EQ(p.dimension, 0);
  EXPECT_EQ(p.values, nullptr);
  p.resize(3);
  EXPECT_EQ(p.dimension, 3);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(p.values[j], 0.0);
}
