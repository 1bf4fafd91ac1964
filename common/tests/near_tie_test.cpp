// Near ties: which figures print alike at six digits, their 17 digits, and their distance in ulps.
#include "common/near_tie.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace common {
namespace {

TEST(NearTie, FiguresPrintAlikeWhenTheirSixDigitsAgree) {
  struct {
    double a, b;
    bool alike;
  } cases[] = {
      {0.1 + 0.2, 0.3, true},       // 0.3 both
      {2.0 / 3, 0.6666671, true},   // 0.666667 both
      {1e-5, 1.0000004e-5, true},   // 1e-005 both
      {0.347531, 0.347532, false},  // the sixth digit differs
      {-10000.0, -10000.0, true},   // two single-value scores
      {0.0, 1e-17, false},          // 0 against 1e-017
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " and " << c.b);
    EXPECT_EQ(printAlike(c.a, c.b), c.alike);
  }
}

TEST(NearTie, SeventeenDigitsTellNeighboursApart) {
  EXPECT_EQ(fullDigits(0.1), "0.10000000000000001");
  EXPECT_EQ(fullDigits(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(fullDigits(0.3), "0.29999999999999999");
  EXPECT_EQ(fullDigits(1.0), "1");
}

TEST(NearTie, UlpDistanceCountsTheDoublesBetween) {
  const double one = 1.0;
  const double epsilon = std::numeric_limits<double>::epsilon();  // the step above 1: 2^-52
  const double tiny = std::numeric_limits<double>::denorm_min();
  struct {
    double a, b;
    unsigned distance;
  } cases[] = {
      {one, one, 0},
      {one, one + epsilon, 1},
      {one + 4 * epsilon, one, 4},
      {one, std::nextafter(one, 0.0), 1},  // below 1 the steps are half as wide
      {0.1 + 0.2, 0.3, 1},                 // 0.30000000000000004 is the double after 0.3's
      {0.0, -0.0, 0},
      {tiny, -tiny, 2},  // across zero: -tiny, 0, tiny
      {-2.0, -2.0 - 2 * epsilon, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << fullDigits(c.a) << " and " << fullDigits(c.b));
    EXPECT_EQ(ulpDistance(c.a, c.b), c.distance);
    EXPECT_EQ(ulpDistance(c.b, c.a), c.distance);
  }
}

}  // namespace
}  // namespace common
