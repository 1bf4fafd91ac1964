// Whole runs of itemsets: the dialogue, the report and the wait for a key, on hand-worked inputs.
#include "run.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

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
