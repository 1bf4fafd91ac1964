// The support and confidence thresholds, parsed and compared in whole numbers.
#include "thresholds.hpp"

#include "positive_int.hpp"

namespace itemsets {

namespace {

// Digits of up to 18 places fit 64 bits; products with 32-bit counts need 128.
__extension__ typedef unsigned __int128 Wide;

// Bounds both the digits and the scale, so digits times a power of ten stays below 10^36, well
// within 128 bits.
constexpr std::uint32_t kMostDigits = 18;

Wide powerOfTen(std::uint32_t exponent) {
  Wide power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}

// Whether `value` is at most numerator / 10^scale.
bool atMost(ExactDecimal value, std::uint64_t numerator, std::uint32_t scale) {
  // Both sides are raised to the larger scale, so neither subtraction below can wrap: 12.5 against
  // 100 compares 125 with 1000.
  const std::uint32_t common = value.scale > scale ? value.scale : scale;
  return Wide{value.digits} * powerOfTen(common - value.scale) <=
         Wide{numerator} * powerOfTen(common - scale);
}

}  // namespace

std::optional<ExactDecimal> parseExactDecimal(std::string_view text) {
  ExactDecimal value;
  bool point = false;
  bool anyDigit = false;
  std::uint32_t significant = 0;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    anyDigit = true;
    // Counted before leading zeros are skipped, so "0.05" becomes digits 5, scale 2.
    if (point) ++value.scale;
    if (value.digits == 0 && c == '0') continue;  // a leading zero adds no digit
    // Tested before the multiplication, so digits cannot overflow.
    if (++significant > kMostDigits) return std::nullopt;
    value.digits = value.digits * 10 + static_cast<std::uint64_t>(c - '0');
  }
  // The digit limit alone does not bound the scale: nineteen decimal places may hold just one
  // significant digit.
  if (!anyDigit || value.scale > kMostDigits) return std::nullopt;
  return value;
}

std::optional<SupportThreshold> parseSupport(std::string_view text) {
  SupportThreshold threshold;
  if (text.ends_with('%')) {
    const std::optional<ExactDecimal> percent = parseExactDecimal(text.substr(0, text.size() - 1));
    // Zero is refused here because atMost checks only the upper end.
    if (!percent || percent->digits == 0 || !atMost(*percent, 100, 0)) return std::nullopt;
    threshold.percent = *percent;
    return threshold;
  }
  const std::int32_t count = parsePositiveInt(text);
  if (count <= 0) return std::nullopt;
  threshold.count = count;
  return threshold;
}

std::string checkSupport(std::string_view text) {
  return parseSupport(text)
             ? ""
             : "a count of baskets from 1 to 2147483647 (such as 694) or a share of them above "
               "0% and up to 100% (such as 15%)";
}

std::int32_t supportCount(const SupportThreshold& threshold, std::uint64_t baskets) {
  // A given count is returned even when it exceeds the number of baskets.
  if (threshold.count) return *threshold.count;
  // The smallest whole count c with c >= percent / 100 x baskets: the quotient rounded up.
  const Wide numerator = Wide{threshold.percent.digits} * baskets;
  // The factor 100 turns percent into a fraction: 15% of 4627 gives (69405 + 99) / 100 = 695.
  const Wide denominator = powerOfTen(threshold.percent.scale) * 100;
  const Wide count = (numerator + denominator - 1) / denominator;
  return count == 0 ? 1 : static_cast<std::int32_t>(count);  // at most the baskets, below 2^31
}

std::string shareOfBaskets(const SupportThreshold& threshold, std::uint64_t baskets) {
  // percent / 100 x baskets = digits x baskets / 10^(scale + 2): the digits with the point placed.
  Wide value = Wide{threshold.percent.digits} * baskets;
  std::uint32_t scale = threshold.percent.scale + 2;
  // Drops trailing zeros of the fraction only: 1% of 100000 goes from 100000 at scale 2 to 1000 at
  // scale 0.
  while (scale > 0 && value % 10 == 0) {
    value /= 10;
    --scale;
  }
  std::string digits;
  // Runs at least once, so a value of zero still writes "0".
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value > 0);
  if (scale == 0) return digits;
  // Pads until one digit stands before the point: 0.1% of 9 is 9 at scale 3, padded to "0009" and
  // written "0.009".
  if (digits.size() <= scale) digits.insert(0, scale - digits.size() + 1, '0');
  digits.insert(digits.end() - scale, '.');
  return digits;
}

std::optional<ExactDecimal> parseConfidence(std::string_view text) {
  const std::optional<ExactDecimal> value = parseExactDecimal(text);
  if (!value || !atMost(*value, 1, 0)) return std::nullopt;
  return value;
}

std::string checkConfidence(std::string_view text) {
  return parseConfidence(text) ? "" : "a confidence from 0 to 1 (such as 0.5)";
}

bool reaches(std::uint32_t numerator, std::uint32_t denominator, ExactDecimal minimum) {
  // Cross-multiplying avoids division and rounding: 2/3 against 0.66666666666666667 compares
  // 200000000000000000 with 200000000000000001 and fails.
  return Wide{numerator} * powerOfTen(minimum.scale) >= Wide{minimum.digits} * denominator;
}

}  // namespace itemsets
