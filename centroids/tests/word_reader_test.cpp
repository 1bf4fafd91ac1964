// WordReader: words split as formatted extraction splits them, across refills, with line numbers.
#include "word_reader.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

using centroids::WordReader;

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
