// Reading observations.txt: the count and coordinate words, and the whole file.
#include "observation_file.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

using centroids::CountWord;

namespace {

// What formatted extraction makes of a word on its own: a value only when it reads all of it.
std::optional<double> extractWholeWord(const std::string& word) {
  std::istringstream in(word);
  // The classic locale fixes the point as decimal separator and allows no digit grouping, whatever
  // the global locale is.
  in.imbue(std::locale::classic());
  double value = 0.0;
  if (!(in >> value)) return std::nullopt;
  // Extraction stops at the first character it cannot use, so "1,5" yields 1 and leaves the comma.
  // When the number ran to the end of the word, peek gives eof and the value counts.
  if (in.peek() != std::char_traits<char>::eof()) return std::nullopt;
  return value;
}

}  // namespace

TEST(ParseCoordinate, AcceptsExactlyTheWordsThatExtractionReadsWholeWithTheSameValue) {
  const char* words[] = {"1", "+1", "-1.5", "0.1", "1e3", "1E+3", "2.5e-3", ".5", "5.", "-.5e1", "00012",
                         "-0", "3.141592653589793238462643383279", "123456789012345678901234567890",
                         "4.9e-324", "2.2250738585072011e-308", "1e-400", "-1e-400", "1.7976931348623157e308",
                         // Not numbers, or not numbers all through: extraction fails or stops early.
                         "1e", "1e+", ".", "+", "-", "e5", ".e1", "+-1", "--1", "inf", "-inf", "nan",
                         "infinity", "0x10", "0x1p3", "1e400", "-1e400", "1,5", "1.5.3", "1e5e3", "1-2",
                         "12abc", "abc"};
  for (const char* word : words) {
    SCOPED_TRACE(word);
    const std::optional<double> expected = extractWholeWord(word);
    const std::optional<double> parsed = centroids::parseCoordinate(word);
    // An assertion that ends the test, because the comparison below dereferences parsed whenever
    // expected holds a value.
    ASSERT_EQ(parsed.has_value(), expected.has_value());
    if (expected) {
      // Compared as bits, since == takes -0 and 0 for equal: the word "-0" has to keep its sign,
      // and the other words have to match to the last bit.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(*parsed), std::bit_cast<std::uint64_t>(*expected));
    }
  }
}

TEST(ParseCount, ReadsSignedDecimalWordsAndFlagsTheRest) {
  const struct {
    const char* word;
    CountWord kind;
    int value;
  } cases[] = {
      {"4", CountWord::kWhole, 4},
      {"+4", CountWord::kWhole, 4},
      {"0004", CountWord::kWhole, 4},
      {"0", CountWord::kWhole, 0},
      {"-3", CountWord::kWhole, -3},
      {"2147483647", CountWord::kWhole, INT_MAX},
      {"2147483648", CountWord::kTooLarge, 0},
      {"99999999999999999999999", CountWord::kTooLarge, 0},
      {"-99999999999999999999999", CountWord::kWhole, INT_MIN},  // reported as below 1
      {"4.0", CountWord::kNotWhole, 0},
      {"4e0", CountWord::kNotWhole, 0},
      {"0x4", CountWord::kNotWhole, 0},
      {"+", CountWord::kNotWhole, 0},
      {"four", CountWord::kNotWhole, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    int value = 0;
    ASSERT_EQ(centroids::parseCount(c.word, value), c.kind);
    // The value is checked for whole numbers alone; the 0 in the kTooLarge and kNotWhole rows is a
    // filler and expects nothing.
    if (c.kind == CountWord::kWhole) {
      EXPECT_EQ(value, c.value);
    }
  }
}

TEST(ReadObservations, StoresEveryCoordinateOfEveryPointInFileOrder) {
  // 11 points (one block and a part) in 3-D: point i is (i, -i/2, 100 + i).
  std::string file = "11 3 4\n";
  for (int i = 0; i < 11; ++i) {
    // std::to_string writes six decimals, which hold every half exactly: point 3 becomes "3
    // -1.500000 103", so the values can be compared with == after reading.
    file += std::to_string(i) + ' ' + std::to_string(-0.5 * i) + ' ' + std::to_string(100 + i) + '\n';
  }
  std::istringstream in(file);
  const centroids::Observations observations = centroids::readObservations(in);
  EXPECT_EQ(observations.clusterCount, 4);
  // Size and dimension end the test when wrong, since the loop below reads 11 points of 3
  // coordinates.
  ASSERT_EQ(observations.points.size(), 11);
  ASSERT_EQ(observations.points.dimension(), 3);
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(observations.points.value(i, 0), i);
    EXPECT_EQ(observations.points.value(i, 1), -0.5 * i);
    EXPECT_EQ(observations.points.value(i, 2), 100 + i);
  }
}

TEST(ObservationTable, CopiesAPointIntoAnEmptyVectorAtItsDimension) {
  centroids::ObservationTable table(2, 9);
  for (int i = 0; i < 9; ++i) {  // point 8 opens a second block
    // A row has to be added before it is set. Rows are numbered from 0 in the order of adding, so
    // the new one is row i.
    table.addPoint();
    table.set(i, 0, i);
    table.set(i, 1, -i);
  }
  // The vector starts with dimension 0 and null values, so copyPoint has to size it before it
  // writes.
  centroids::PointVector p;
  table.copyPoint(8, p);
  ASSERT_EQ(p.dimension, 2);
  EXPECT_EQ(p.values[0], 8);
  EXPECT_EQ(p.values[1], -8);
}
