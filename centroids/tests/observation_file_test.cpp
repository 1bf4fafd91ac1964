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
using centroids::WordReader;

namespace {

// What formatted extraction makes of a word on its own: a value only when it reads all of it.
std::optional<double> extractWholeWord(const std::string& word) {
  std::istringstream in(word);
  in.imbue(std::locale::classic());
  double value = 0.0;
  if (!(in >> value)) return std::nullopt;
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
    ASSERT_EQ(parsed.has_value(), expected.has_value());
    if (expected) {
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
    if (c.kind == CountWord::kWhole) {
      EXPECT_EQ(value, c.value);
    }
  }
}

TEST(WordReader, SplitsLikeExtractionAcrossBufferBoundariesAndCountsLines) {
  // About three buffers of words of every length up to 40 with mixed white space, so that words
  // and runs of white space straddle every refill.
  std::string input = "\n\n";
  const char* spaces[] = {" ", "\t", "\r\n", "\n", "  \v ", "\f"};
  for (int i = 0; input.size() < 3 * WordReader::kBufferBytes; ++i) {
    input += std::string(static_cast<std::size_t>(1 + i % 40), static_cast<char>('a' + i % 26));
    input += spaces[i % 6];
  }
  input += "last";  // no white space at the end

  std::istringstream expectedIn(input);
  std::istringstream in(input);
  WordReader words(in);
  std::string expected;
  std::size_t count = 0;
  while (expectedIn >> expected) {
    ASSERT_EQ(words.next(), expected) << "word " << count;
    ++count;
  }
  EXPECT_EQ(words.next(), "");
  EXPECT_FALSE(words.tooLong());
  EXPECT_GT(count, 5000u);

  std::istringstream lines("  a\n\nb\r\n c d\n");
  WordReader counted(lines);
  const std::uint64_t expectedLines[] = {1, 3, 4, 4};
  for (const std::uint64_t line : expectedLines) {
    counted.next();
    EXPECT_EQ(counted.line(), line);
  }
}

TEST(WordReader, SkipsAWordLongerThanItsBufferAndGoesOn) {
  std::istringstream in("1 " + std::string(WordReader::kBufferBytes + 10, '7') + " 2");
  WordReader words(in);
  EXPECT_EQ(words.next(), "1");
  EXPECT_EQ(words.next(), "");
  EXPECT_TRUE(words.tooLong());
  EXPECT_EQ(words.next(), "2");
  EXPECT_FALSE(words.tooLong());
  EXPECT_EQ(words.next(), "");
}

TEST(ReadObservations, StoresEveryCoordinateOfEveryPointInFileOrder) {
  // 11 points (one block and a part) in 3-D: point i is (i, -i/2, 100 + i).
  std::string file = "11 3 4\n";
  for (int i = 0; i < 11; ++i) {
    file += std::to_string(i) + ' ' + std::to_string(-0.5 * i) + ' ' + std::to_string(100 + i) + '\n';
  }
  std::istringstream in(file);
  const centroids::Observations observations = centroids::readObservations(in);
  EXPECT_EQ(observations.clusterCount, 4);
  ASSERT_EQ(observations.points.size(), 11);
  ASSERT_EQ(observations.points.dimension(), 3);
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(observations.points.value(i, 0), i);
    EXPECT_EQ(observations.points.value(i, 1), -0.5 * i);
    EXPECT_EQ(observations.points.value(i, 2), 100 + i);
  }
}
