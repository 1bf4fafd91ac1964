// The thresholds of a basket run: the support as a count or a share, the confidence, and exact
// comparisons where rounded doubles would decide wrongly.
#include "thresholds.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using itemsets::ExactDecimal;

TEST(Thresholds, ReadTheSupportAsACountOrAShare) {
  // The count for a share is the smallest whole count of at least share / 100 x baskets.
  const struct {
    const char* text;
    std::uint64_t baskets;
    std::int32_t count;  // 0: refused
  } cases[] = {
      {"694", 4627, 694},
      {"007", 10, 7},
      {"2147483647", 3, 2147483647},
      {"15%", 4627, 695},    // 694.05 rounded up
      {"1%", 100000, 1000},  // exactly 1000
      {"12.5%", 8, 1},       // exactly 1
      {"12.5%", 9, 2},       // 1.125
      {"0.1%", 999, 1},      // 0.999
      {"100%", 5, 5},
      {"100.000%", 5, 5},
      {".5%", 400, 2},
      {"30%", 0, 1},  // no basket: never below 1
      {"0.000000000000000001%", 4627, 1},
      {"0", 5, 0},
      {"0%", 5, 0},
      {"100.5%", 5, 0},
      {"2147483648", 5, 0},
      {"-3", 5, 0},
      {"15 %", 5, 0},
      {"%", 5, 0},
      {"0.15", 5, 0},  // a share needs its percent sign
      {"1e2%", 5, 0},
      {"", 5, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    const std::optional<itemsets::SupportThreshold> threshold = itemsets::parseSupport(test.text);
    EXPECT_EQ(itemsets::checkSupport(test.text).empty(), test.count != 0);
    if (test.count == 0) {
      EXPECT_FALSE(threshold);
      continue;
    }
    ASSERT_TRUE(threshold);
    EXPECT_EQ(itemsets::supportCount(*threshold, test.baskets), test.count);
  }
}

TEST(Thresholds, WriteTheShareOfTheBasketsExactly) {
  const struct {
    const char* text;
    std::uint64_t baskets;
    const char* share;
  } cases[] = {
      {"15%", 4627, "694.05"}, {"1%", 100000, "1000"}, {"12.5%", 9, "1.125"},
      {"0.1%", 9, "0.009"},    {"100%", 0, "0"},       {"33.3%", 3, "0.999"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    EXPECT_EQ(itemsets::shareOfBaskets(*itemsets::parseSupport(test.text), test.baskets), test.share);
  }
}

TEST(Thresholds, CompareAConfidenceAsAnExactFraction) {
  const struct {
    const char* minimum;
    std::uint32_t numerator, denominator;
    bool reaches;
  } cases[] = {
      {"0.5", 1, 2, true},
      {"0.6", 3, 5, true},  // equal
      {"0.7", 7, 10, true},
      {"0.7", 699999, 1000000, false},
      {"0.666666", 2, 3, true},
      // The double nearest to this is the double nearest to 2/3, but the decimal is larger.
      {"0.66666666666666667", 2, 3, false},
      {"0.66666666666666666", 2, 3, true},
      {"1", 4294967294u, 4294967295u, false},
      {"1", 5, 5, true},
      {"0", 0, 7, true},
      {".25", 1, 4, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.minimum) + " against " + std::to_string(test.numerator) + "/" +
                 std::to_string(test.denominator));
    const std::optional<ExactDecimal> minimum = itemsets::parseConfidence(test.minimum);
    ASSERT_TRUE(minimum);
    EXPECT_EQ(itemsets::reaches(test.numerator, test.denominator, *minimum), test.reaches);
  }
  for (const char* refused :
       {"1.5", "-0.5", "2", "0.5.1", "", ".", "half", "1e-1", "0.1234567890123456789"}) {
    SCOPED_TRACE(refused);
    EXPECT_FALSE(itemsets::parseConfidence(refused));
    EXPECT_FALSE(itemsets::checkConfidence(refused).empty());
  }
}
