// Validation of the two numbers of the dialogue.
#pragma once

#include <cstdint>
#include <string_view>

namespace itemsets {

/// The decimal value of a word made only of the ASCII digits 0 to 9 (leading zeros allowed: "007"
/// is 7). 0, meaning rejected, for an empty word, a word with any other byte (sign, point, letter,
/// GBK byte), a value of 0, or a value too large for a 32-bit signed integer.
std::int32_t parsePositiveInt(std::string_view word);

}  // namespace itemsets
