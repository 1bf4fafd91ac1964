// Validation of the two numbers of the dialogue: a word of ASCII digits that fits a 32-bit int.
#include "positive_int.hpp"

#include <limits>

namespace itemsets {

std::int32_t parsePositiveInt(std::string_view word) {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
    if (value > kLargest) return 0;  // checked on every digit, so the sum never overflows
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace itemsets
