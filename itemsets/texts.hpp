// Console texts of itemsets, in the order they are printed.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>
#include <ostream>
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

}  // namespace itemsets::text
