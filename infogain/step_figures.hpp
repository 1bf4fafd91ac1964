// How the --steps lines write their figures so that a learner can check them by hand: fixed six
// decimals, a share as its fraction and value, and near ties told apart.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace infogain {

/// `value` in fixed notation with 6 decimals ("0.940286"), in the classic locale.
std::string sixDecimals(double value);

/// A share as a calculator needs it: "5/14 = 0.357143" (the quotient to 6 decimals).
std::string shareOf(std::size_t part, std::size_t whole);

/// Two figures that differ but print alike to 6 decimals, each with the fewest significant digits
/// (7 to 17) that tell them apart; nothing for figures that are equal or print differently.
struct TwoFigures {
  std::string first, second;
};
std::optional<TwoFigures> toldApart(double first, double second);

}  // namespace infogain
