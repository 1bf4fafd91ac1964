// The words of the dialogue, read straight from the input's buffer.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <istream>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

#include "common/characters.hpp"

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
  std::optional<std::string_view> next() {
    // Most words lie whole in the buffer with their closing white space: handed out in place.
    if (!atEnd && in.tie() == nullptr) {
      std::streambuf& buffer = *in.rdbuf();
      const char* p = GetArea::next(buffer);
      const char* end = GetArea::end(buffer);
      while (p != end && separates(*p)) ++p;
      const char* start = p;
      p = wordEnd(p, end);
      if (p != end) {
        GetArea::take(buffer, p);
        return std::string_view(start, static_cast<std::size_t>(p - start));
      }
    }
    return nextAcrossRefills();
  }

  /// The input has ended: no word will come any more.
  bool ended() const { return atEnd; }

 private:
  /// White space as formatted extraction sees it, tested by the one comparison that clears most bytes.
  static bool separates(char c) { return static_cast<unsigned char>(c) <= ' ' && common::isSpace(c); }

  /// The bytes a stream buffer holds ready, read in place. The get area is protected, open to
  /// derived classes only; naming its accessors through this derived class gives pointers to
  /// members of std::streambuf itself, which apply to any stream buffer.
  struct GetArea : std::streambuf {
    static const char* next(std::streambuf& buffer) { return (buffer.*&GetArea::gptr)(); }
    static const char* end(std::streambuf& buffer) { return (buffer.*&GetArea::egptr)(); }
    static void take(std::streambuf& buffer, const char* upTo) {
      (buffer.*&GetArea::gbump)(static_cast<int>(upTo - next(buffer)));
    }
  };

  /// The first separator in [p, end), or end. Eight bytes at a time while eight remain: a byte below
  /// 0x21 shows in the mask (the lowest flagged byte is exact; bytes of 0x80 and above never
  /// show), and only those bytes need the full test.
  static const char* wordEnd(const char* p, const char* end) {
    while (end - p >= 8) {
      std::uint64_t bytes = 0;
      std::memcpy(&bytes, p, 8);
      const std::uint64_t low = (bytes - 0x2121212121212121u) & ~bytes & 0x8080808080808080u;
      if (low == 0) {
        p += 8;
        continue;
      }
      p += std::countr_zero(low) / 8;
      if (separates(*p)) return p;
      ++p;  // a control byte that is no white space belongs to the word
    }
    while (p != end && !separates(*p)) ++p;
    return p;
  }

  /// next() when the buffer must be refilled first, or a tied stream flushed.
  std::optional<std::string_view> nextAcrossRefills();

  std::istream& in;
  bool atEnd = false;
  std::string spanning;  // a word that a refill of the buffer cut in two
};

}  // namespace itemsets
