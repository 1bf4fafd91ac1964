// Character classes of the classic locale for readers that scan bytes themselves.
#pragma once

namespace common {

/// The white space that formatted extraction skips in the classic locale: space, \t, \n, \v, \f, \r.
constexpr bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

/// An ASCII decimal digit.
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace common
