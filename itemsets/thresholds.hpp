// The thresholds of a basket run as the user writes them: the minimum support (a count, or a share
// of the baskets) and the minimum confidence of a rule, both held and compared exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace itemsets {

/// A decimal number as written: digits / 10^scale, exactly ("12.5" is 125 / 10^1).
struct ExactDecimal {
  std::uint64_t digits = 0;
  std::uint32_t scale = 0;
};

/// Digits with at most one decimal point ("15", "0.5", ".5", "2."), at most 18 digits after the
/// leading zeros; nothing for anything else (signs, exponents, blanks).
std::optional<ExactDecimal> parseExactDecimal(std::string_view text);

/// The minimum support of --support: a count ("694"), or a share of the baskets in percent ("15%").
struct SupportThreshold {
  std::optional<std::int32_t> count;  // a count from 1 to 2147483647
  ExactDecimal percent;               // else a share above 0 and at most 100
};

/// The threshold `text` gives; nothing when it is neither form.
std::optional<SupportThreshold> parseSupport(std::string_view text);

/// For --support: "" when `text` is a threshold, else what it needs.
std::string checkSupport(std::string_view text);

/// The minimum support count for `baskets` baskets: the count given, or the smallest count that is
/// at least the share of the baskets (never below 1).
std::int32_t supportCount(const SupportThreshold& threshold, std::uint64_t baskets);

/// The share of `baskets` that a share threshold asks for, exactly, in decimals ("694.05" for 15%
/// of 4627).
std::string shareOfBaskets(const SupportThreshold& threshold, std::uint64_t baskets);

/// The minimum confidence of --rules: a decimal from 0 to 1; nothing for anything else.
std::optional<ExactDecimal> parseConfidence(std::string_view text);

/// For --rules: "" when `text` is a confidence, else what it needs.
std::string checkConfidence(std::string_view text);

/// Whether numerator / denominator (denominator at least 1) is at least `minimum`, compared
/// exactly.
bool reaches(std::uint32_t numerator, std::uint32_t denominator, ExactDecimal minimum);

}  // namespace itemsets
