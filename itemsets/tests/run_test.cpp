// Whole runs of itemsets: the dialogue, the report and the wait for a key, on hand-worked inputs.
#include "run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "common/random.hpp"
#include "common/steps.hpp"
#include "common/testing/support.hpp"
#include "key_wait.hpp"

using common::testing::gbkToUtf8;
using common::testing::utf8ToGbk;

namespace {

const std::string kCountPrompt = "请输入事务数：";
const std::string kSupportPrompt = "请输入最小阈值：";
const std::string kRejected = "请输入大于0正整数！\n";
const std::string kRule = "-------------运行结果如下：--------------\n";
const std::string kHeader = "项  集  \t  频率\n";
using itemsets::test_support::kPause;
using itemsets::test_support::markWait;

std::string prompts(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "请输入第　" + std::to_string(i) + "个事务的项集(123 end)：";
  return text;
}

// The whole console output of a run on `input` (both UTF-8); the run must end with status 0.
std::string runOn(const std::string& input) {
  std::istringstream in(utf8ToGbk(input));
  std::ostringstream out;
  EXPECT_EQ(itemsets::run(in, out, markWait), 0);
  return gbkToUtf8(out.str());
}

// The one transaction (x) with threshold 1: a single block under level 1.
const std::string kOnlyX =
    prompts(1) + kRule + "\n\n第 1 级频繁项集为：\n" + kHeader + "{ x  }  \t  1\n" + kPause;

}  // namespace

TEST(Run, PrintsTheWorkedExampleCompletely) {
  EXPECT_EQ(runOn("3\n2\na b c 123\na b 123\na c 123\n"), kCountPrompt + kSupportPrompt + prompts(3) + kRule +
                                                              "\n"
                                                              "\n"
                                                              "第 1 级频繁项集为：\n" +
                                                              kHeader +
                                                              "{ a  }  \t  3\n"
                                                              "{ b  }  \t  2\n"
                                                              "{ c  }  \t  2\n"
                                                              "\n"
                                                              "\n"
                                                              "第 2 级频繁项集为：\n" +
                                                              kHeader +
                                                              "{ a  b  }  \t  2\n"
                                                              "{ a  c  }  \t  2\n"
                                                              "\n"
                                                              "最终的频繁项集为：\n" +
                                                              kHeader +
                                                              "{ a  b  }  \t  2\n"
                                                              "{ a  c  }  \t  2\n" +
                                                              kPause);
}

TEST(Run, RejectsEveryWordButAPositiveNumberAtBothPrompts) {
  const std::string badWords[] = {"0", "00", "-3", "+4", "2.5", "abc", "苹果", "2147483648"};
  for (const std::string& bad : badWords) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(runOn(bad + "\n1\n1\nx 123\n"),
              kCountPrompt + kRejected + kCountPrompt + kSupportPrompt + kOnlyX);
    EXPECT_EQ(
        runOn("1\n" + bad + "\n" + bad + "\n1\nx 123\n"),
        kCountPrompt + kSupportPrompt + kRejected + kSupportPrompt + kRejected + kSupportPrompt + kOnlyX);
  }
}

TEST(Run, ReadsLeadingZerosAsTheNumber) {
  // 002 transactions; a threshold of 007 is above every count, so only the final header shows.
  EXPECT_EQ(runOn("002 007 x 123 x 123"),
            kCountPrompt + kSupportPrompt + prompts(2) + kRule + "\n最终的频繁项集为：\n" + kHeader + kPause);
}

TEST(Run, TakesAllAnswersFromOneLine) {
  EXPECT_EQ(runOn("2 1 x y 123 y 123\n"), kCountPrompt + kSupportPrompt + prompts(2) + kRule +
                                              "\n\n第 1 级频繁项集为：\n" + kHeader +
                                              "{ x  }  \t  1\n{ y  }  \t  2\n" + "\n\n第 2 级频繁项集为：\n" +
                                              kHeader + "{ x  y  }  \t  1\n" + kPause);
}

TEST(Run, WaitsForOneKeyAfterTheReport) {
  std::istringstream in("1 1 x 123\nzq");
  std::ostringstream out;
  itemsets::run(in, out, markWait);
  EXPECT_EQ(gbkToUtf8(out.str()), kCountPrompt + kSupportPrompt + kOnlyX);
  EXPECT_EQ(in.get(), 'z');  // the key was the line end after 123; the rest stays unread
}

namespace {

// A run with the steps shown, both UTF-8.
std::string runWithSteps(const std::string& input) {
  std::istringstream in(utf8ToGbk(input));
  std::ostringstream out;
  EXPECT_EQ(itemsets::run(in, out, markWait, common::Steps(&out)), 0);
  return gbkToUtf8(out.str());
}

// The text without its step lines, those that start with "| ".
std::string withoutSteps(const std::string& text) {
  std::string kept;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
    if (text.compare(start, 2, "| ") != 0) kept.append(text, start, end - start);
    start = end;
  }
  return kept;
}

}  // namespace

// The worked example, step by step. Level 1: a 3, b 2, c 2. Level 2 joins the three pairs of level
// 1: (a, b) in transactions 1 and 2, (a, c) in 1 and 3, (b, c) in 1 only, below 2. Level 3: (a, b)
// and (a, c) share a and join into (a, b, c), held by transaction 1 only; its subset (b, c) is not
// frequent, and the method counts it anyway. Nothing reaches 2, so level 2 is the final list.
TEST(Run, ShowsTheStepsOfTheWorkedExample) {
  EXPECT_EQ(runWithSteps("3\n2\na b c 123\na b 123\na c 123\n"),
            kCountPrompt + kSupportPrompt + prompts(3) + kRule +
                "| level 1: every item counted, kept when its support reaches 2\n"
                "|   {a}  3\n"
                "|   {b}  2\n"
                "|   {c}  2\n"
                "\n\n第 1 级频繁项集为：\n" +
                kHeader + "{ a  }  \t  3\n{ b  }  \t  2\n{ c  }  \t  2\n" +
                "| level 2: 3 candidates joined from level 1, kept when the support reaches 2\n"
                "|   {a b}  2\n"
                "|   {a c}  2\n"
                "|   {b c}  1  below 2\n"
                "\n\n第 2 级频繁项集为：\n" +
                kHeader + "{ a  b  }  \t  2\n{ a  c  }  \t  2\n" +
                "| level 3: 1 candidate joined from level 2, kept when the support reaches 2\n"
                "|   {a b c}  1  below 2  subset {b c} not frequent, not pruned\n"
                "| no candidate of level 3 reaches 2: level 2 is the final list\n"
                "\n最终的频繁项集为：\n" +
                kHeader + "{ a  b  }  \t  2\n{ a  c  }  \t  2\n" +
                "| the run ends with 2 frequent itemsets of 2 items\n" + kPause);
}

// The other ways a run ends. (a, b), (a, b) at 2: level 2 holds the single (a, b). (a, a, b) at 2:
// (b) 1 is below, and level 1 holds the single (a) 2. (x) at 5: nothing reaches 5.
TEST(Run, ShowsWhyTheRunEnds) {
  EXPECT_EQ(runWithSteps("2 2 a b 123 a b 123"),
            kCountPrompt + kSupportPrompt + prompts(2) + kRule +
                "| level 1: every item counted, kept when its support reaches 2\n|   {a}  2\n|   {b}  2\n"
                "\n\n第 1 级频繁项集为：\n" +
                kHeader + "{ a  }  \t  2\n{ b  }  \t  2\n" +
                "| level 2: 1 candidate joined from level 1, kept when the support reaches 2\n|   {a b}  2\n"
                "| level 2 holds a single itemset, which joins with nothing: the run ends\n"
                "\n\n第 2 级频繁项集为：\n" +
                kHeader + "{ a  b  }  \t  2\n| the run ends with 1 frequent itemset of 2 items\n" + kPause);
  EXPECT_EQ(
      runWithSteps("1 2 a a b 123"),
      kCountPrompt + kSupportPrompt + prompts(1) + kRule +
          "| level 1: every item counted, kept when its support reaches 2\n|   {a}  2\n|   {b}  1  below 2\n"
          "| level 1 holds a single itemset, which joins with nothing: the run ends\n"
          "\n\n第 1 级频繁项集为：\n" +
          kHeader + "{ a  }  \t  2\n| the run ends with 1 frequent itemset of 1 item\n" + kPause);
  EXPECT_EQ(runWithSteps("1 5 x 123"), kCountPrompt + kSupportPrompt + prompts(1) + kRule +
                                           "| level 1: every item counted, kept when its support reaches 5\n"
                                           "|   {x}  1  below 5\n| no item reaches 5: nothing is frequent\n"
                                           "\n最终的频繁项集为：\n" +
                                           kHeader + "| the run ends with no frequent itemset\n" + kPause);
}

// Without its step lines a run with --steps is the run without: on the edge cases above and on
// random baskets deep enough for several levels.
TEST(Run, StepLinesAreTheOnlyDifference) {
  std::vector<std::string> inputs = {"3\n2\na b c 123\na b 123\na c 123\n",
                                     "2 2 a b 123 a b 123",
                                     "1 2 a a b 123",
                                     "1 5 x 123",
                                     "2 1 123 123",
                                     "abc",
                                     "3 1 a b"};
  common::RuntimeRandom rng;
  for (int run = 0; run < 20; ++run) {
    const int count = 5 + rng.rand() % 30;
    std::string input = std::to_string(count) + " " + std::to_string(1 + rng.rand() % 4) + "\n";
    for (int t = 0; t < count; ++t) {
      for (int n = rng.rand() % 6; n > 0; --n)
        input += std::string(1, static_cast<char>('a' + rng.rand() % 6)) + " ";
      input += "123\n";
    }
    inputs.push_back(input);
  }
  for (const std::string& input : inputs) {
    SCOPED_TRACE(input);
    EXPECT_EQ(withoutSteps(runWithSteps(input)), runOn(input));
  }
}
