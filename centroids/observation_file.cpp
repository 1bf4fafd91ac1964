// Reading observations.txt: the counts, the coordinates, and the checks of both.
#include "observation_file.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <limits>
#include <locale>
#include <new>
#include <sstream>
#include <string>
#include <system_error>

#include "common/characters.hpp"
#include "common/text_template.hpp"
#include "texts.hpp"

namespace centroids {

namespace {

using common::isDigit;

}  // namespace

CountWord parseCount(std::string_view word, int& value) {
  std::size_t i = 0;
  const bool negative = !word.empty() && word[0] == '-';
  if (!word.empty() && (word[0] == '+' || word[0] == '-')) ++i;
  if (i == word.size()) return CountWord::kNotWhole;
  constexpr std::int64_t kBeyond = std::int64_t{INT_MAX} + 1;  // saturate there: no overflow
  std::int64_t magnitude = 0;
  for (; i < word.size(); ++i) {
    if (!isDigit(word[i])) return CountWord::kNotWhole;
    magnitude = std::min(magnitude * 10 + (word[i] - '0'), kBeyond);
  }
  if (negative) {
    value = static_cast<int>(-magnitude);  // -2^31 at the least
    return CountWord::kWhole;
  }
  if (magnitude > INT_MAX) return CountWord::kTooLarge;
  value = static_cast<int>(magnitude);
  return CountWord::kWhole;
}

std::optional<double> parseCoordinate(std::string_view word) {
  // Check the shape that extraction accepts before converting.
  std::size_t i = 0;
  if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < word.size() && isDigit(word[i])) ++i, ++digits;
  if (i < word.size() && word[i] == '.') {
    ++i;
    while (i < word.size() && isDigit(word[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
    ++i;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
    const std::size_t exponentStart = i;
    while (i < word.size() && isDigit(word[i])) ++i;
    if (i == exponentStart) return std::nullopt;
  }
  if (i != word.size()) return std::nullopt;

  // from_chars rounds correctly, as extraction does; it takes no '+' sign.
  const char* first = word.data() + (word[0] == '+' ? 1 : 0);
  const char* last = word.data() + word.size();
  double value = 0.0;
  const auto result = std::from_chars(first, last, value);
  if (result.ec == std::errc{} && result.ptr == last) return value;
  if (result.ec != std::errc::result_out_of_range) return std::nullopt;
  // Out of range: overflow is a failed extraction, underflow is read as extraction reads it.
  std::istringstream slow{std::string(word)};
  slow.imbue(std::locale::classic());
  if (!(slow >> value)) return std::nullopt;
  return value;
}

namespace {

// The longest word that WordReader returns, in bytes, as the messages name it.
const std::string kLongestWord = std::to_string(WordReader::kBufferBytes - 1);

// Reads one of n, d, k: a whole number of at least 1.
int readCount(WordReader& words, const char* name) {
  const std::string_view word = words.next();
  if (word.empty() && !words.tooLong()) throw ObservationError(common::fillFields(text::kEndsBefore, {name}));
  if (words.tooLong()) throw ObservationError(common::fillFields(text::kCountTooLong, {name, kLongestWord}));
  int value = 0;
  const CountWord kind = parseCount(word, value);
  if (kind == CountWord::kNotWhole) throw ObservationError(common::fillFields(text::kNotWholeNumber, {name}));
  if (kind == CountWord::kTooLarge) throw ObservationError(common::fillFields(text::kTooLarge, {name}));
  if (value < 1) throw ObservationError(common::fillFields(text::kNotPositive, {name}));
  return value;
}

std::string noMemoryMessage(int n, int d) {
  return common::fillFields(text::kNoMemory, {std::to_string(n), std::to_string(d)});
}

// Reads coordinate j of point i (both from 0) of the `coordinates` that the counts promise.
double readCoordinate(WordReader& words, int i, int j, int d, std::uint64_t coordinates) {
  const std::string_view word = words.next();
  if (word.empty() && !words.tooLong()) {
    const std::uint64_t read = std::uint64_t(i) * std::uint64_t(d) + std::uint64_t(j);
    throw ObservationError(
        common::fillFields(text::kEndsAfter, {std::to_string(read), std::to_string(coordinates)}));
  }
  const std::optional<double> value = words.tooLong() ? std::nullopt : parseCoordinate(word);
  if (!value) {
    const std::string line = std::to_string(words.line());
    const std::string coordinate = std::to_string(j + 1);
    const std::string number = std::to_string(i + 1);
    throw ObservationError(
        words.tooLong()
            ? common::fillFields(text::kCoordinateTooLong, {line, coordinate, number, kLongestWord})
            : common::fillFields(text::kNotNumber, {line, coordinate, number}));
  }
  return *value;
}

}  // namespace

Observations readObservations(std::istream& in) {
  WordReader words(in);
  const int n = readCount(words, text::kNumberOfPoints);
  const int d = readCount(words, text::kDimension);
  const int k = readCount(words, text::kNumberOfClusters);
  if (k > n) {
    throw ObservationError(common::fillFields(text::kMoreClusters, {std::to_string(k), std::to_string(n)}));
  }
  // n × d < 2^62 always fits 64 bits; the bytes of n × d doubles (with the last block's padding)
  // must also fit the address space. Storage grows only as coordinates actually arrive: a point
  // joins the table (whose block holds eight points) once all its coordinates have been read.
  const std::uint64_t coordinates = std::uint64_t(n) * std::uint64_t(d);
  const std::uint64_t paddedCoordinates = (std::uint64_t(n) + ObservationTable::kLanes - 1) /
                                          ObservationTable::kLanes * ObservationTable::kLanes *
                                          std::uint64_t(d);
  if (paddedCoordinates > std::uint64_t(std::numeric_limits<std::ptrdiff_t>::max()) / sizeof(double)) {
    throw ObservationError(noMemoryMessage(n, d));
  }

  try {
    Observations result{k, ObservationTable(d, n)};
    std::vector<double> point;  // the coordinates of point i read so far
    for (int i = 0; i < n; ++i) {
      point.clear();
      for (int j = 0; j < d; ++j) point.push_back(readCoordinate(words, i, j, d, coordinates));
      result.points.addPoint();
      for (int j = 0; j < d; ++j) result.points.set(i, j, point[static_cast<std::size_t>(j)]);
    }
    return result;
  } catch (const std::bad_alloc&) {
    throw ObservationError(noMemoryMessage(n, d));
  } catch (const std::length_error&) {
    throw ObservationError(noMemoryMessage(n, d));
  }
}

}  // namespace centroids
