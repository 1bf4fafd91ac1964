// Console texts of itemsets, in the order they are printed.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>
#include <ios>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace itemsets::text {

/// The two number prompts and the rejection of a bad number.
extern const char kTransactionCountPrompt[];
extern const char kMinSupportPrompt[];
extern const char kNotPositive[];

/// The prompt for one transaction; {} stands for its number. It holds an ideographic space.
extern const char kTransactionPrompt[];

/// The word that closes a transaction (ASCII, so the same in every text mode).
inline constexpr std::string_view kCloseWord = "123";

/// The rule written after the last transaction.
extern const char kResultRule[];

/// Written instead of any level when no transaction has an item.
extern const char kNoItems[];

/// Headings of a block: the numbered level ({} stands for the number) and the final list.
extern const char kLevelHeading[];
extern const char kFinalHeading[];

/// The column header and the pieces of one row: "{ " item "  " ... "}" gap count.
extern const char kColumnHeader[];
extern const char kRowOpen[];
extern const char kItemGap[];
extern const char kRowClose[];
extern const char kColumnGap[];

/// A message with one field, "{}", split once so that writing it many times costs little.
class Filled {
 public:
  explicit Filled(std::string_view message)
      : before(message.substr(0, message.find("{}"))), after(message.substr(before.size() + 2)) {}

  /// Writes the message with the decimal `value` in its field (as `out << value` in the classic
  /// locale, without the cost of a formatted insertion per prompt).
  void write(std::ostream& out, std::int64_t value) const {
    // One write of the whole line where it fits a small buffer: a prompt per transaction adds up.
    char line[256];
    if (before.size() + after.size() + 24 <= sizeof line) {
      std::memcpy(line, before.data(), before.size());
      char* end = std::to_chars(line + before.size(), line + sizeof line, value).ptr;
      std::memcpy(end, after.data(), after.size());
      out.write(line, end + after.size() - line);
      return;
    }
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.write(before.data(), static_cast<std::streamsize>(before.size()));
    out.write(digits, end - digits);
    out.write(after.data(), static_cast<std::streamsize>(after.size()));
  }

 private:
  std::string_view before;
  std::string_view after;
};

/// A message with one field that holds 1, 2, 3, ... in turn, one number per write. The line is
/// kept whole and its number counted up in place, so that writing it costs a copy of its bytes.
class Numbered {
 public:
  explicit Numbered(std::string_view message) : digitsStart(message.find("{}")), digitsEnd(digitsStart + 1) {
    line.reserve(message.size() + 10);
    line.append(message.substr(0, digitsStart)).append("1").append(message.substr(digitsStart + 2));
  }

  /// Writes the message with the current number in its field, as Filled::write does.
  void write(std::ostream& out) const {
    const auto size = static_cast<std::streamsize>(line.size());
    // Straight into the stream's buffer when the write has nothing else to do: no tied stream to
    // flush first, no flush after it, no error state to keep.
    if (out.tie() != nullptr || (out.flags() & std::ios::unitbuf) != 0 || !out.good()) {
      out.write(line.data(), size);
      return;
    }
    std::streambuf& buffer = *out.rdbuf();
    if (PutArea::room(buffer) >= size) {
      PutArea::put(buffer, line.data(), size);
    } else if (buffer.sputn(line.data(), size) != size) {
      out.setstate(std::ios::badbit);  // as ostream::write reports a failed write
    }
  }

  /// Moves on to the next number: the last digit up by one, carrying into the digits before it.
  void advance() {
    std::size_t at = digitsEnd;
    while (at != digitsStart && line[at - 1] == '9') line[--at] = '0';
    if (at == digitsStart) {
      line.insert(digitsStart, 1, '1');  // 9 to 10, 99 to 100, ...: one more digit
      ++digitsEnd;
    } else {
      ++line[at - 1];
    }
  }

 private:
  /// The free room of a stream buffer, written in place; the put area is open to derived classes
  /// only, and its accessors named through this one apply to any stream buffer.
  struct PutArea : std::streambuf {
    static std::streamsize room(std::streambuf& buffer) {
      return (buffer.*&PutArea::epptr)() - (buffer.*&PutArea::pptr)();
    }
    static void put(std::streambuf& buffer, const char* bytes, std::streamsize size) {
      std::memcpy((buffer.*&PutArea::pptr)(), bytes, static_cast<std::size_t>(size));
      (buffer.*&PutArea::pbump)(static_cast<int>(size));
    }
  };

  std::size_t digitsStart;  // where the number starts in `line`
  std::size_t digitsEnd;
  std::string line;
};

}  // namespace itemsets::text
