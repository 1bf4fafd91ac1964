// Near ties: the six-digit comparison, the 17-digit form and the distance in units in the last place.
#include "common/near_tie.hpp"

#include <bit>

#include "common/number_format.hpp"

namespace common {
namespace {

// The doubles in ascending order as integers: the bits of a positive double count up with it, those
// of a negative one count down, so negatives are mirrored below zero (-0 and +0 both become 0).
std::int64_t orderedBits(double value) {
  const auto bits = std::bit_cast<std::int64_t>(value);
  return bits < 0 ? -(bits & INT64_MAX) : bits;
}

}  // namespace

std::string significantDigits(double value, int digits) {
  std::string text;
  appendGeneral(text, value, digits);
  return text;
}

bool printAlike(double a, double b) { return significantDigits(a, 6) == significantDigits(b, 6); }

std::string fullDigits(double value) { return significantDigits(value, 17); }

std::uint64_t ulpDistance(double a, double b) {
  const std::int64_t x = orderedBits(a);
  const std::int64_t y = orderedBits(b);
  return x > y ? static_cast<std::uint64_t>(x) - static_cast<std::uint64_t>(y)
               : static_cast<std::uint64_t>(y) - static_cast<std::uint64_t>(x);
}

}  // namespace common
