// Near ties in the --steps lines: two compared figures that print alike must be told apart, by
// enough digits or by their distance in units in the last place.
#pragma once

#include <cstdint>
#include <string>

namespace common {

/// Whether `a` and `b` print the same in the default number format (six significant digits).
bool printAlike(double a, double b);

/// `value` with `digits` significant digits in the suite's general notation (three-digit exponents).
std::string significantDigits(double value, int digits);

/// `value` with 17 significant digits, which tell any two doubles apart.
std::string fullDigits(double value);

/// How many steps from one double to the next lie between `a` and `b` (units in the last place;
/// 0 when they are equal, 1 for neighbours). Both finite.
std::uint64_t ulpDistance(double a, double b);

}  // namespace common
