// Character classes of the classic locale for readers that scan bytes themselves.
#pragma once

#include <algorithm>
#include <string_view>

namespace common {

/// The white space that formatted extraction skips in the classic locale: space, \t, \n, \v, \f, \r.
constexpr bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

/// An ASCII decimal digit.
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// `c` with an ASCII capital made small; any other byte as it is.
constexpr char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// Whether `text` is `lower` (written in small letters) in any case of its ASCII letters: a
/// keyword such as "@relation" or a file ending such as ".arff".
constexpr bool equalsIgnoringCase(std::string_view text, std::string_view lower) {
  return text.size() == lower.size() && std::equal(text.begin(), text.end(), lower.begin(),
                                                   [](char a, char b) { return asciiLower(a) == b; });
}

}  // namespace common
