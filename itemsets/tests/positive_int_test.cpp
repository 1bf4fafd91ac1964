// The validation of the two numbers of the dialogue.
#include "positive_int.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/testing/support.hpp"

TEST(ParsePositiveInt, AcceptsOnlyPlainDigitWordsThatFitAnInt32) {
  const struct {
    std::string word;
    std::int32_t value;
  } cases[] = {
      {"1", 1},
      {"007", 7},                  // leading zeros are fine
      {"2147483647", 2147483647},  // the largest 32-bit value
      {"0", 0},                    // 0 means rejected, so zero itself is rejected
      {"00", 0},
      {"", 0},
      {"-3", 0},
      {"+4", 0},
      {"2.5", 0},
      {"abc", 0},
      {"12a", 0},
      {"2147483648", 0},               // one past the largest
      {"99999999999999999999999", 0},  // far past it: must not wrap into range
      {"4294967297", 0},               // 2^32 + 1 would wrap to 1 in 32 bits
      {common::testing::utf8ToGbk("五"), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(itemsets::parsePositiveInt(c.word), c.value);
  }
}
