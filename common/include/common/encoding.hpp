// Conversion between GBK and UTF-8, in pieces as text streams by: a character cut at the end of one
// piece is completed by the next. The platform's converter does the work (iconv on POSIX, the code
// page 936 conversions on Windows); this file only finds the character boundaries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace common {

/// GBK bytes to UTF-8 (0x80 is the euro sign, as in code page 936). A byte that starts or
/// continues no GBK character becomes U+FFFD; after a lead byte whose pair is no character, an
/// ASCII byte is itself again.
class GbkToUtf8 {
 public:
  GbkToUtf8();
  ~GbkToUtf8();
  GbkToUtf8(const GbkToUtf8&) = delete;
  GbkToUtf8& operator=(const GbkToUtf8&) = delete;

  /// Appends the UTF-8 of the whole characters of `gbk` to `utf8` and returns how many bytes of
  /// `gbk` it used; a lead byte at the very end is left for the next piece unless `final`.
  std::size_t convert(std::string_view gbk, std::string& utf8, bool final);

  /// Bytes that were not GBK so far, and the first of them (its offset over all pieces).
  std::uint64_t invalidBytes() const { return invalid; }
  std::uint64_t firstInvalidOffset() const { return firstInvalid; }

 private:
  struct Platform;
  std::unique_ptr<Platform> platform;
  std::uint64_t offset = 0;
  std::uint64_t invalid = 0;
  std::uint64_t firstInvalid = 0;
};

/// UTF-8 text to GBK. A byte-order mark (U+FEFF) anywhere is dropped.
class Utf8ToGbk {
 public:
  Utf8ToGbk();
  ~Utf8ToGbk();
  Utf8ToGbk(const Utf8ToGbk&) = delete;
  Utf8ToGbk& operator=(const Utf8ToGbk&) = delete;

  /// How a piece ended.
  struct Result {
    std::size_t used = 0;                 // bytes of the input taken
    bool invalid = false;                 // stopped at bytes that are not UTF-8
    std::optional<char32_t> unsupported;  // stopped at a character that GBK cannot hold
  };

  /// Appends the GBK of the whole characters of `utf8` to `gbk`, stopping before the first byte that
  /// is not UTF-8 or the first character GBK lacks; a character cut at the very end is left for the
  /// next piece unless `final` (then it is invalid).
  Result convert(std::string_view utf8, std::string& gbk, bool final);

 private:
  struct Platform;
  std::unique_ptr<Platform> platform;
};

/// The length of the valid UTF-8 prefix of `bytes` (all of it for valid text); a character cut at
/// the end counts as valid unless `final`.
std::size_t validUtf8Prefix(std::string_view bytes, bool final);

/// Whether `bytes` are GBK text all through: ASCII, the euro sign 0x80, and pairs that are
/// characters.
bool validGbk(std::string_view bytes);

/// A character's name in messages: "U+1F600", at least four hex digits.
std::string codePointName(char32_t code);

/// The UTF-8 byte-order mark.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

/// Whole texts: GBK to UTF-8 (invalid bytes as U+FFFD), and a text for a GBK program from bytes of
/// either kind (UTF-8, with or without a byte-order mark, converted; anything else kept as GBK).
std::string gbkToUtf8Text(std::string_view gbk);
std::string toGbkText(std::string_view bytes);

}  // namespace common
