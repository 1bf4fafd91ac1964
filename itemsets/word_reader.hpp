// The words of the dialogue, read straight from the input's buffer.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace itemsets {

/// Reads white-space separated words as `in >> word` does in the classic locale (space, \t, \n, \v,
/// \f and \r separate words; every other byte, NUL included, belongs to one), but walks the
/// stream's buffer with a plain loop instead of a formatted extraction per word. Like `in >> word`
/// it leaves the white space that ends a word unread, so a later read of `in` (the wait for a key)
/// gets that byte.
class WordReader {
 public:
  explicit WordReader(std::istream& in) : in(in) {}

  /// The next word; nothing when the input ends before one. The view is valid until the next call.
  std::optional<std::string_view> next();

  /// The input has ended: no word will come any more.
  bool ended() const { return atEnd; }

 private:
  std::istream& in;
  bool atEnd = false;
  std::string spanning;  // a word that a refill of the buffer cut in two
};

}  // namespace itemsets
