// Telling apart two figures that print alike at six digits: their full digits and their distance.
#pragma once

#include <cstdint>
#include <string>

namespace gainratio {

/// Whether `a` and `b` print the same in the default number format (six significant digits).
bool printAlike(double a, double b);

/// `value` with 17 significant digits, which tell any two doubles apart.
std::string fullDigits(double value);

/// How many steps from one double to the next lie between `a` and `b` (units in the last place;
/// 0 when they are equal, 1 for neighbours). Both finite.
std::uint64_t ulpDistance(double a, double b);

}  // namespace gainratio
