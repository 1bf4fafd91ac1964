// PointVector: resizing and the printed form of a point.
#include "point_vector.hpp"

#include <gtest/gtest.h>

#include <iomanip>
#include <limits>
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
      // Where %g switches notation and how it rounds: 1e-4 stays fixed, 1e-5 does not; 999999.5
      // rounds up to seven digits and so to exponent notation; 1e100 gets its three digits.
      {{1e-4, 1e-5, 999999, 999999.5, 123456.7, 1e100, -1e-100},
       "0.0001,1e-005,999999,1e+006,123457,1e+100,-1e-100"},
      {{0.1 + 0.2, -0.0, 2.5e-7, 1.0 / 3}, "0.3,-0,2.5e-007,0.333333"},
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

TEST(PrintPoint, WritesAsTheStreamDoesWhatTheDefaultFormatDoesNotCover) {
  const double inf = std::numeric_limits<double>::infinity();
  const PointVector p = makePoint({inf, -inf, 1.5, 20.0 / 3});
  std::ostringstream expected;
  common::useDefaultNumberFormat(expected);
  expected << std::scientific << std::setprecision(2);
  std::ostringstream out;
  common::useDefaultNumberFormat(out);
  out << std::scientific << std::setprecision(2);
  centroids::printPoint(out, p);
  expected << inf << ',' << -inf << ',' << 1.5 << ',' << 20.0 / 3;
  EXPECT_EQ(out.str(), expected.str());
  EXPECT_EQ(out.str(), "inf,-inf,1.50e+000,6.67e+000");

  std::ostringstream plain;
  common::useDefaultNumberFormat(plain);
  centroids::printPoint(plain, makePoint({inf, -inf}));
  EXPECT_EQ(plain.str(), "inf,-inf");
}
