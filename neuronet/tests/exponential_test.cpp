// The sigmoid's exponential: exp's values to within a unit in the last place, the ends of its range,
// and, where the build calls exp's core, the bits of the library's std::exp.
#include "exponential.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace neuronet {
namespace {

std::uint64_t bits(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

TEST(Exponential, TheCoreGivesTheLibraryExpsBits) {
#if !NEURONET_EXP_CORE
  GTEST_SKIP() << "this build calls std::exp itself";
#endif
  // A million and one arguments evenly over [-800, 800]: every value a neuron can meet, the
  // overflow above 709.78 and the gradual underflow below -708.4 to zero below -745.1.
  constexpr long kCount = 1000000;
  long differing = 0;
  for (long n = 0; n <= kCount; ++n) {
    volatile double x = -800.0 + n * (1600.0 / kCount);  // volatile: no compile-time folding
    if (bits(exponential(x)) != bits(std::exp(x))) ++differing;
  }
  EXPECT_EQ(differing, 0);
}

TEST(Exponential, IsExpToAUnitInTheLastPlace) {
  // e^x worked out to 80 digits (Python's decimal module) and rounded to the nearest double; a
  // library's exp may miss that by one unit in the last place.
  struct {
    double x;
    double nearest;
  } cases[] = {
      {1.0, 0x1.5bf0a8b145769p+1},        // e
      {0.5, 0x1.a61298e1e069cp+0},        // sigmoid(-0.5) = 1 / (e^0.5 + 1)
      {-2.0, 0x1.152aaa3bf81ccp-3},       // sigmoid(2)
      {709.7, 0x1.d75ae7a50ee14p+1023},   // near the largest double
      {-708.5, 0x0.e6cf6d08897acp-1022},  // below the smallest normal double
  };
  const double inf = std::numeric_limits<double>::infinity();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "x = " << c.x);
    volatile double x = c.x;  // volatile: no compile-time folding
    const double unit = std::nextafter(c.nearest, inf) - c.nearest;
    EXPECT_LE(std::fabs(exponential(x) - c.nearest), unit);
  }
}

TEST(Exponential, GivesTheEndsOfItsRangeExactly) {
  const double inf = std::numeric_limits<double>::infinity();
  struct {
    double x;
    double expected;
  } cases[] = {
      {0.0, 1.0},    {-0.0, 1.0}, {710.0, inf},        {inf, inf},
      {-746.0, 0.0}, {-inf, 0.0}, {-745.0, 0x1p-1074},  // e^-745 = 2.8e-324 rounds up to the smallest
                                                        // subnormal
  };
  for (const auto& c : cases) {
    volatile double x = c.x;
    EXPECT_EQ(exponential(x), c.expected) << "x = " << c.x;
  }
  volatile double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(std::isnan(exponential(nan)));
}

}  // namespace
}  // namespace neuronet
