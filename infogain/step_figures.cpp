// The figures of the --steps lines: six decimals, shares, and the digits that tell a near tie apart.
#include "step_figures.hpp"

#include <iomanip>
#include <locale>
#include <sstream>

#include "common/near_tie.hpp"

namespace infogain {

namespace {

constexpr int kDecimals = 6;
constexpr int kFirstExtraDigits = 7;  // significant digits tried first for a near tie
constexpr int kAllDigits = 17;        // enough to tell any two doubles apart

}  // namespace

std::string sixDecimals(double value) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << std::fixed << std::setprecision(kDecimals) << value;
  return text.str();
}

std::string shareOf(std::size_t part, std::size_t whole) {
  const double value = whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole);
  return std::to_string(part) + "/" + std::to_string(whole) + " = " + sixDecimals(value);
}

std::optional<TwoFigures> toldApart(double first, double second) {
  if (first == second || sixDecimals(first) != sixDecimals(second)) return std::nullopt;
  for (int digits = kFirstExtraDigits;; ++digits) {
    TwoFigures figures{common::significantDigits(first, digits), common::significantDigits(second, digits)};
    if (figures.first != figures.second || digits == kAllDigits) return figures;
  }
}

}  // namespace infogain
