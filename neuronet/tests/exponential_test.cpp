// The sigmoid's exponential against the C library's exp, bit for bit, over the whole range.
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

TEST(Exponential, EqualsTheLibraryExpBitForBit) {
  // A million and one arguments evenly over [-800, 800]: every value a neuron can meet, the
  // overflow above 709.78 and the gradual underflow below -708.4 to zero below -745.1.
  constexpr long kCount = 1000000;
  long differing = 0;
  for (long n = 0; n <= kCount; ++n) {
    volatile double x = -800.0 + n * (1600.0 / kCount);  // volatile: no compile-time folding
    if (bits(exponential(x)) != bits(std::exp(x))) ++differing;
  }
  EXPECT_EQ(differing, 0);

  const double inf = std::numeric_limits<double>::infinity();
  struct {
    double x;
    double expected;
  } cases[] = {
      {0.0, 1.0},
      {-0.0, 1.0},
      {1.0, std::exp(1.0)},
      {710.0, inf},
      {-746.0, 0.0},
      {inf, inf},
      {-inf, 0.0},
      {-745.0, 0x1p-1074},  // the smallest subnormal
      {709.7, std::exp(709.7)},
      {-708.5, std::exp(-708.5)},
  };
  for (const auto& c : cases) {
    volatile double x = c.x;
    EXPECT_EQ(bits(exponential(x)), bits(std::exp(x))) << "x = " << c.x;
    EXPECT_EQ(exponential(x), c.expected) << "x = " << c.x;
  }
  volatile double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(std::isnan(exponential(nan)));
}

}  // namespace
}  // namespace neuronet
