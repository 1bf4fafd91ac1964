// Reading the 910 numbers: the "%d" conversion, its failures, and the order patterns are filled in.
#include "pattern_reader.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

namespace gridmap {
namespace {

// Feeds in-memory text to readPatternValues and compares the patterns it leaves behind. One test
// prefills the pixels with 7, so a value that was not written still shows as 7 in the flat list
// made by flatten. The other writes consecutive numbers, so a pixel's value is also its position
// in the input. flatten goes pattern by pattern and row by row, the same order the reader has to
// fill them in.
std::vector<int> flatten(const std::array<Pattern, kLetterCount>& patterns) {
  std::vector<int> values;
  for (const Pattern& pattern : patterns) {
    for (const auto& row : pattern) values.insert(values.end(), row.begin(), row.end());
  }
  return values;
}

TEST(ReadPatternValues, ReadsLikeScanfAndKeepsWhatItCannotRead) {
  struct {
    const char* comment;
    std::string input;
    std::vector<int> read;  // the leading values; every later one keeps its old value 7
  } cases[] = {
      {"line breaks carry no meaning", "1 0\n1\n\n0", {1, 0, 1, 0}},
      {"signs, tabs and CR LF", "  +3\t-2\r\n0", {3, -2, 0}},
      {"text that is no number stops every later read", "1 2 x 3", {1, 2}},
      {"a lone sign fails one read and is consumed", "1 - 5", {1, 7, 5}},
      {"a decimal point ends the number and stops the reading", "4.5 6", {4}},
      {"numbers beyond int are taken as its limits", "99999999999 -99999999999", {INT_MAX, INT_MIN}},
      {"an empty file", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comment);
    std::array<Pattern, kLetterCount> patterns;
    for (Pattern& pattern : patterns) {
      for (auto& row : pattern) row.fill(7);
    }
    std::istringstream in(c.input);
    readPatternValues(in, patterns);
    // Starts as all 7s and has only its head overwritten: "1 - 5" expects 1, 7, 5 and then 7s to
    // the end.
    std::vector<int> expected(kLetterCount * kPatternSize, 7);
    std::copy(c.read.begin(), c.read.end(), expected.begin());
    EXPECT_EQ(flatten(patterns), expected);
  }
}

TEST(ReadPatternValues, FillsPatternAfterPatternAndLeavesExtraNumbersUnread) {
  std::string input;
  // The bound is inclusive, so 911 numbers are written, one more than the patterns hold.
  for (int i = 0; i <= kLetterCount * kPatternSize; ++i)
    input += std::to_string(i) + (i % 5 == 4 ? "\n" : " ");
  std::istringstream in(input);
  std::array<Pattern, kLetterCount> patterns{};
  readPatternValues(in, patterns);
  EXPECT_EQ(patterns[0][0][0], 0);
  EXPECT_EQ(patterns[0][1][0], 5);
  EXPECT_EQ(patterns[1][0][0], 35);
  // 25 * 35 + 6 * 5 + 4 = 909, the last pixel of the last pattern.
  EXPECT_EQ(patterns[25][6][4], 909);
  int next = 0;
  ASSERT_TRUE(scanInt(in, next));
  EXPECT_EQ(next, 910);
}

}  // namespace
}  // namespace gridmap
