// Fast writers of the texts with one number in them: the level heading and the transaction
// prompt, which a long dialogue writes once per transaction. Each writes what
// common::writeFields(out, text, number) writes (tested against it in field_writers_test.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "common/text_template.hpp"

namespace itemsets {

/// A text with one field, "{}", split once so that writing it many times costs little.
class Filled {
 public:
  explicit Filled(std::string_view text) : parts(text) {}

  /// Writes the text with the decimal `value` in its field, as common::writeFields does in the
  /// classic locale, without the cost of a formatted insertion.
  void write(std::ostream& out, std::int64_t value) const;

 private:
  common::OneField parts;
};

/// A text with one field that holds 1, 2, 3, ... in turn, one number per write. The line is kept
/// whole and its number counted up in place, so that writing it costs a copy of its bytes.
class Numbered {
 public:
  explicit Numbered(std::string_view text);

  /// Writes the text with the current number in its field, as common::writeFields does.
  void write(std::ostream& out) const;

  /// Moves on to the next number: the last digit up by one, carrying into the digits before it.
  void advance();

 private:
  std::size_t digitsStart;  // where the number starts in `line`
  std::size_t digitsEnd;
  std::string line;
};

}  // namespace itemsets
