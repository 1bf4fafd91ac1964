// Reading observations.txt: the number of points n, the dimension d, the number of clusters k,
// then n × d coordinates, all separated by any white space.
#pragma once

#include <istream>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "observation_table.hpp"
#include "word_reader.hpp"

namespace centroids {

/// A file that cannot be clustered; what() is the one-line message for the user.
class ObservationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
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
