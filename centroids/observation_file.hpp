// Reading observations.txt: the number of points n, the dimension d, the number of clusters k,
// then n × d coordinates, all separated by any white space.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "observation_table.hpp"

namespace centroids {

/// A file that cannot be clustered; what() is the one-line message for the user.
class ObservationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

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

/// Outcome of reading a count (n, d or k).
enum class CountWord { kWhole, kNotWhole, kTooLarge };

/// A word that formatted `int` extraction reads completely: an optional sign and decimal digits.
/// Values above the int range give kTooLarge; negative ones below it come back as INT_MIN.
CountWord parseCount(std::string_view word, int& value);

/// A word that formatted `double` extraction reads completely, with the value it reads: an
/// optional sign, digits with at most one decimal point (at least one digit), and an optional
/// exponent with at least one digit. Hexadecimal, "inf", "nan" and values that overflow are not
/// numbers; values that underflow are read as extraction reads them. Nothing may follow.
std::optional<double> parseCoordinate(std::string_view word);

/// The contents of a valid observations.txt.
struct Observations {
  int clusterCount;
  ObservationTable points;
};

/// Reads and checks the whole file. Throws ObservationError naming the first problem: a count
/// that is missing, not a whole number, below 1 or too large, more clusters than points, counts
/// whose coordinates could not be held in memory, a file that ends within the coordinates, a
/// coordinate that is not a number, or a count or coordinate longer than WordReader's buffer.
/// Anything after the last coordinate is ignored. Memory grows with the coordinates read, never
/// with what the counts promise.
Observations readObservations(std::istream& in);

}  // namespace centroids
