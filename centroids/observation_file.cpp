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
#include "message.hpp"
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
  if (word.empty() && !words.tooLong()) throw ObservationError(fillFields(text::kEndsBefore, {name}));
  if (words.tooLong()) throw ObservationError(fillFields(text::kCountTooLong, {name, kLongestWord}));
  int value = 0;
  const CountWord kind = parseCount(word, value);
  if (kind == CountWord::kNotWhole) throw ObservationError(fillFields(text::kNotWholeNumber, {name}));
  if (kind == CountWord::kTooLarge) throw ObservationError(fillFields(text::kTooLarge, {name}));
  if (value < 1) throw ObservationError(fillFields(text::kNotPositive, {name}));
  return value;
}

std::string noMemoryMessage(int n, int d) {
  return fillFields(text::kNoMemory, {std::to_string(n), std::to_string(d)});
}

ObservationError endsAfter(std::uint64_t read, std::uint64_t coordinates) {
  return ObservationError(fillFields(text::kEndsAfter, {std::to_string(read), std::to_string(coordinates)}));
}

// Coordinate j of point i (from 0), on `line`, is no number, or is longer than WordReader's buffer.
ObservationError notANumber(std::uint64_t line, int i, int j, bool tooLong) {
  const std::string lineText = std::to_string(line);
  const std::string coordinate = std::to_string(j + 1);
  const std::string number = std::to_string(i + 1);
  return ObservationError(
      tooLong ? fillFields(text::kCoordinateTooLong, {lineText, coordinate, number, kLongestWord})
              : fillFields(text::kNotNumber, {lineText, coordinate, number}));
}

// Words per slab of the threaded reading, and the most bytes a slab holds.
constexpr std::size_t kSlabWords = std::size_t{1} << 16;
constexpr std::size_t kSlabBytes = std::size_t{4} << 20;
constexpr std::size_t kPieceWords = 4096;  // words converted by one task

// The coordinates as the loop in readObservations reads them, with the same words read, the same
// points and the same first problem, but a slab of words at a time: the words are split off the
// input in order, converted to numbers on the pool's threads, then added to the table in order.
void readInSlabs(WordReader& words, ObservationTable& points, int n, int d, WorkerPool& pool) {
  const std::uint64_t coordinates = std::uint64_t(n) * std::uint64_t(d);
  std::string text;                  // the slab's words, one after the other
  std::vector<std::size_t> starts;   // where each word starts in `text`, and where the last ends
  std::vector<std::uint64_t> lines;  // the line of each word
  std::vector<char> tooLong;         // whether WordReader skipped the word as too long
  std::vector<double> values;
  std::vector<std::size_t> firstBad;  // per piece: its first word that is no number, or none
  std::vector<double> point;          // the coordinates of the point being read
  std::uint64_t read = 0;             // coordinates read before the slab
  while (read < coordinates) {
    // Split off the slab's words, never more than the coordinates still to come.
    text.clear();
    starts.clear();
    lines.clear();
    tooLong.clear();
    bool ended = false;
    const std::uint64_t wanted = std::min<std::uint64_t>(kSlabWords, coordinates - read);
    while (starts.size() < wanted && text.size() < kSlabBytes) {
      const std::string_view word = words.next();
      if (word.empty() && !words.tooLong()) {
        ended = true;
        break;
      }
      starts.push_back(text.size());
      text += word;
      lines.push_back(words.line());
      tooLong.push_back(words.tooLong() ? 1 : 0);
    }
    const std::size_t count = starts.size();
    starts.push_back(text.size());

    // Convert them on the pool's threads, a piece each.
    values.resize(count);
    const std::size_t pieces = (count + kPieceWords - 1) / kPieceWords;
    firstBad.assign(pieces, count);
    pool.run(static_cast<int>(pieces), [&](int p) {
      const std::size_t end = std::min(count, (static_cast<std::size_t>(p) + 1) * kPieceWords);
      for (std::size_t w = static_cast<std::size_t>(p) * kPieceWords; w < end; ++w) {
        const std::optional<double> value =
            tooLong[w] != 0
                ? std::nullopt
                : parseCoordinate(std::string_view(text).substr(starts[w], starts[w + 1] - starts[w]));
        if (!value) {
          firstBad[static_cast<std::size_t>(p)] = w;
          return;
        }
        values[w] = *value;
      }
    });
    std::size_t bad = count;
    for (const std::size_t w : firstBad) bad = std::min(bad, w);

    // Add the points in order, up to the first word that is no number.
    for (std::size_t w = 0; w < bad; ++w) {
      point.push_back(values[w]);
      if (point.size() == static_cast<std::size_t>(d)) {
        const int i = points.addPoint();
        for (int j = 0; j < d; ++j) points.set(i, j, point[static_cast<std::size_t>(j)]);
        point.clear();
      }
    }
    if (bad < count) {
      const std::uint64_t at = read + bad;
      throw notANumber(lines[bad], static_cast<int>(at / std::uint64_t(d)),
                       static_cast<int>(at % std::uint64_t(d)), tooLong[bad] != 0);
    }
    read += count;
    if (ended) throw endsAfter(read, coordinates);
  }
}

}  // namespace

Observations readObservations(std::istream& in, WorkerPool* pool) {
  WordReader words(in);
  const int n = readCount(words, text::kNumberOfPoints);
  const int d = readCount(words, text::kDimension);
  const int k = readCount(words, text::kNumberOfClusters);
  if (k > n) {
    throw ObservationError(fillFields(text::kMoreClusters, {std::to_string(k), std::to_string(n)}));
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
    if (pool != nullptr && pool->size() > 1) {
      readInSlabs(words, result.points, n, d, *pool);
      return result;
    }
    std::vector<double> point;  // the coordinates of point i read so far
    for (int i = 0; i < n; ++i) {
      point.clear();
      for (int j = 0; j < d; ++j) {
        const std::string_view word = words.next();
        if (word.empty() && !words.tooLong()) {
          throw endsAfter(std::uint64_t(i) * std::uint64_t(d) + std::uint64_t(j), coordinates);
        }
        const std::optional<double> value = words.tooLong() ? std::nullopt : parseCoordinate(word);
        if (!value) throw notANumber(words.line(), i, j, words.tooLong());
        point.push_back(*value);
      }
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
