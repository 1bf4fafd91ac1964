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

#include "buffer_areas.hpp"
#include "common/characters.hpp"
#include "item_head.hpp"

namespace itemsets {

// The byte scans below take the first byte in memory as the lowest of a loaded number.
static_assert(std::endian::native == std::endian::little);

/// The white space of formatted extraction in the classic locale (common::isSpace), as a bit per
/// byte value: every such byte is below 64.
inline constexpr std::uint64_t kSeparatorBits = std::uint64_t{1} << ' ' | std::uint64_t{1} << '\t' |
                                                std::uint64_t{1} << '\n' | std::uint64_t{1} << '\v' |
                                                std::uint64_t{1} << '\f' | std::uint64_t{1} << '\r';

/// Whether `c` separates words: one comparison clears most bytes, and a bit decides the rest.
constexpr bool separatesWords(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte <= ' ' && ((kSeparatorBits >> byte) & 1) != 0;
}
/// The eight bytes at `p` as one number, the first byte lowest.
inline std::uint64_t eightAt(const char* p) {
  std::uint64_t bytes = 0;
  std::memcpy(&bytes, p, 8);
  return bytes;
}

/// A bit in the top of each byte of `bytes` that is below 0x21 (exact for the lowest such byte;
/// bytes of 0x80 and above never show): white space, line ends and control bytes.
constexpr std::uint64_t lowBytes(std::uint64_t bytes) {
  return (bytes - 0x2121212121212121u) & ~bytes & 0x8080808080808080u;
}

static_assert([] {
  for (int c = -128; c < 128; ++c) {
    if (separatesWords(static_cast<char>(c)) != common::isSpace(static_cast<char>(c))) return false;
  }
  return true;
}());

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
      const char* p = BufferAreas::next(buffer);
      const char* end = BufferAreas::end(buffer);
      while (p != end && separates(*p)) ++p;
      const char* start = p;
      p = wordEnd(p, end);
      if (p != end) {
        BufferAreas::take(buffer, p);
        return std::string_view(start, static_cast<std::size_t>(p - start));
      }
    }
    return nextAcrossRefills();
  }

  /// Reads words up to the word `close`, or up to the end of the input (then ended() holds), and
  /// hands every other word to `take(word, headOf(word))`; the view is valid during that call. The
  /// words are those that next() would give, found by one walk over the buffer that moves its read
  /// position once at the end, and a word's head comes from the bytes that found its end.
  template <class Take>
  void readUntil(std::string_view close, Take&& take) {
    if (in.tie() != nullptr) {
      // A person may be typing: every read flushes the tied stream first, as next() does.
      for (std::optional<std::string_view> word; (word = next()) && *word != close;)
        take(*word, headOf(*word));
      return;
    }
    const std::uint64_t closeHead = headOf(close);
    const auto closes = [&](std::string_view word, std::uint64_t head) {
      return word.size() == close.size() && head == closeHead && (word.size() <= 8 || word == close);
    };
    std::streambuf& buffer = *in.rdbuf();
    while (!atEnd) {
      const char* p = BufferAreas::next(buffer);
      const char* const end = BufferAreas::end(buffer);
      const char* const last = end - p >= 8 ? end - 7 : p;  // eight bytes can be loaded below it
      const char* start = p;
      while (true) {
        while (p < last && separates(*p)) ++p;
        start = p;
        if (p >= last) break;  // the last bytes of the buffer: read as next() reads them
        // The word's first eight bytes; a byte below 0x21 shows in `low` (see wordEnd). Most words
        // end within them, at white space: then their length and head come from these bytes alone.
        const std::uint64_t bytes = eightAt(p);
        const std::uint64_t low = lowBytes(bytes);
        // 8 times the place of the first flagged byte, which is below 0x21: its low six bits are
        // the whole byte, and they pick its bit of kSeparatorBits.
        const auto endBit = static_cast<unsigned>(std::countr_zero(low)) - 7;
        std::uint64_t head = 0;
        if (low != 0 && ((kSeparatorBits >> ((bytes >> endBit) & 63)) & 1) != 0) {
          head = bytes & ~(~std::uint64_t{0} << endBit);  // never 0 bits: the first byte is no space
          p += endBit / 8;
        } else {
          p = wordEnd(p, end);
          if (p == end) break;  // the word runs on past the buffer
          const auto length = static_cast<unsigned>(p - start);
          head = headOfBytes(bytes, length);
        }
        const std::string_view word(start, static_cast<std::size_t>(p - start));
        if (closes(word, head)) {
          BufferAreas::take(buffer, p);
          return;
        }
        take(word, head);
        ++p;  // the white space that ended the word
      }
      // The rest of this buffer and what follows it, read by next()'s own way across refills.
      BufferAreas::take(buffer, start);
      const std::optional<std::string_view> word = nextAcrossRefills();
      if (!word) return;
      const std::uint64_t head = headOf(*word);
      if (closes(*word, head)) return;
      take(*word, head);
    }
  }

  /// The input has ended: no word will come any more.
  bool ended() const { return atEnd; }

 private:
  static constexpr bool separates(char c) { return separatesWords(c); }

  /// The first separator in [p, end), or end. Eight bytes at a time while eight remain: a byte below
  /// 0x21 shows in the mask (the lowest flagged byte is exact; bytes of 0x80 and above never
  /// show), and only those bytes need the full test.
  static const char* wordEnd(const char* p, const char* end) {
    while (end - p >= 8) {
      const std::uint64_t low = lowBytes(eightAt(p));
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
