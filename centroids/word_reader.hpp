// WordReader: a stream split into words (runs of bytes between white space), line by line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string_view>
#include <vector>

namespace centroids {

/// Splits a stream into words (runs of bytes between white space) through a buffer of its own, so
/// that reading a number costs a scan and a conversion rather than a formatted extraction.
/// A UTF-8 byte-order mark at the very start, as some editors save one, is skipped.
class WordReader {
 public:
  static constexpr std::size_t kBufferBytes = std::size_t{1} << 16;

  explicit WordReader(std::istream& in);

  /// The next word, or an empty view at the end of the input. It stays valid until the next call.
  /// A word longer than the buffer (64 KiB, far beyond any number a file holds) is skipped and
  /// comes back empty with tooLong() set.
  std::string_view next();
  bool tooLong() const { return truncated; }
  /// The line (from 1) on which the last word returned starts. CR LF, LF and a lone CR each end
  /// a line, as editors show them.
  std::uint64_t line() const { return lineNumber; }

 private:
  bool refill();  // keeps the unread bytes, appends more; false when none came
  std::string_view skipLongWord();

  std::istream& in;
  std::vector<char> buffer;
  std::size_t begin = 0;
  std::size_t end = 0;
  bool truncated = false;
  bool atStart = true;   // the byte-order mark is still to be looked for
  bool afterCr = false;  // the last byte skipped was a CR: an LF right after it ends no new line
  std::uint64_t lineNumber = 1;
};

}  // namespace centroids
