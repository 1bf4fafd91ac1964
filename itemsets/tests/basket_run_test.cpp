// Whole runs on a basket file: the report prints the levels byte for byte as the dialogue does for
// the same baskets, says the count it used, and refuses a bad file with one line.
#include "basket_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "common/program.hpp"
#include "common/testing/support.hpp"
#include "help.hpp"
#include "itemset_miner.hpp"
#include "run.hpp"

using common::testing::gbkToUtf8;
using common::testing::utf8ToGbk;

namespace {

struct Report {
  int status;
  std::string out;
  std::string err;
};

// A basket run on `bytes` written to a file named `name` in a working folder of its own.
Report basketRun(const std::string& bytes, const std::string& support, bool steps = false,
                 const std::string& name = "baskets.txt", const char* rules = nullptr) {
  const common::testing::WorkingFolder folder;
  common::testing::writeFile(name, bytes);
  itemsets::BasketRequest request;
  request.file = name;
  request.support = *itemsets::parseSupport(support);
  request.supportText = support;
  if (rules != nullptr) {
    request.minConfidence = itemsets::parseConfidence(rules);
    request.confidenceText = rules;
  }
  std::ostringstream out, err;
  const int status = itemsets::runBaskets(request, out, err, common::Steps(steps ? &out : nullptr));
  return {status, out.str(), err.str()};
}

// The dialogue's output for the same baskets at count `support`, from the first level on: all that
// follows the line of the prompts and the result rule.
std::string dialogueFromFirstLevel(const std::vector<std::string>& baskets, int support, bool steps) {
  std::string input = std::to_string(baskets.size()) + " " + std::to_string(support) + "\n";
  for (const std::string& basket : baskets) input += basket + " 123\n";
  std::istringstream in(input);
  std::ostringstream out;
  itemsets::run(
      in, out, [](std::istream&, std::ostream&) {}, common::Steps(steps ? &out : nullptr));
  const std::string text = out.str();
  return text.substr(text.find('\n') + 1);
}

// The first `count` lines of `text`.
std::string firstLines(const std::string& text, int count) {
  std::size_t end = 0;
  for (int i = 0; i < count; ++i) end = text.find('\n', end) + 1;
  return text.substr(0, end);
}

// The basket report from the first level on: all that follows its two opening lines.
std::string fromFirstLevel(const std::string& report) {
  return report.substr(report.find('\n', report.find('\n') + 1) + 1);
}

}  // namespace

TEST(BasketRun, PrintsTheLevelsAsTheDialogueDoesForTheSameBaskets) {
  const std::string milk = utf8ToGbk("牛奶"), bread = utf8ToGbk("面包"), beer = utf8ToGbk("啤酒");
  const struct {
    const char* what;
    std::vector<std::string> baskets;  // blank-separated, as the dialogue reads them
    int support;
    std::string file = "";  // the file, when not these lines
  } cases[] = {
      {"the worked example: a final list", {"a b c", "a b", "a c"}, 2},
      {"a level of one itemset ends the run", {"a b", "b a"}, 2},
      {"repeated items count as often as they stand", {"a a b", "a b b", "b"}, 2},
      {"empty baskets", {"", "x y", "", "x y", ""}, 2},
      {"nothing reaches the minimum", {"a b", "a b"}, 3},
      {"no basket holds an item", {"", ""}, 1},
      {"GBK items in byte order", {milk + " " + bread, bread + " " + beer + " " + milk, "cola " + milk}, 2},
      {"B before a, ab before abc", {"a B ab abc", "abc ab B a", "a ab"}, 2},
      {"a byte-order mark, CR LF, quotes and commas in the file",
       {"a b a", "", "b a", "b", "x y"},
       2,
       "\xEF\xBB\xBF\"a\",b, a\r\n\r\nb a\r\n\"b\"\r\n\"x\" y\r\n"},
  };
  for (const auto& test : cases) {
    for (const bool steps : {false, true}) {
      SCOPED_TRACE(std::string(test.what) + (steps ? ", with the steps" : ""));
      std::string file = test.file;
      if (file.empty()) {
        for (const std::string& basket : test.baskets) file += basket + "\n";
      }
      const Report report = basketRun(file, std::to_string(test.support), steps);
      EXPECT_EQ(report.status, 0);
      EXPECT_EQ(report.err, "");
      EXPECT_EQ(fromFirstLevel(report.out), dialogueFromFirstLevel(test.baskets, test.support, steps));
    }
  }
}

TEST(BasketRun, SaysTheBasketsReadAndTheCountUsed) {
  // Five baskets, one empty: a 3, b 4, ab 3. At 40%: 2 exactly; at 41%: 2.05, so 3, and level 2
  // holds one itemset.
  const std::string file = "a,b\r\n\"a\",b\r\n\r\na b\r\nb\r\n";
  EXPECT_EQ(firstLines(basketRun(file, "40%").out, 2),
            "baskets: 5 in baskets.txt\n"
            "minimum support count: 2, the smallest count of at least 40% of 5 baskets\n");
  EXPECT_EQ(firstLines(basketRun(file, "3").out, 2), "baskets: 5 in baskets.txt\nminimum support count: 3\n");
  const Report strict = basketRun(file, "41%", true);
  EXPECT_EQ(gbkToUtf8(strict.out),
            "baskets: 5 in baskets.txt\n"
            "minimum support count: 3, the smallest count of at least 41% of 5 baskets\n"
            "| minimum support: 41% of 5 baskets = 2.05, and the smallest whole count of at least that is 3\n"
            "| level 1: every item counted, kept when its support reaches 3\n"
            "|   {a}  3\n"
            "|   {b}  4\n"
            "\n"
            "\n"
            "第 1 级频繁项集为：\n"
            "项  集  \t  频率\n"
            "{ a  }  \t  3\n"
            "{ b  }  \t  4\n"
            "| level 2: 1 candidate joined from level 1, kept when the support reaches 3\n"
            "|   {a b}  3\n"
            "| level 2 holds a single itemset, which joins with nothing: the run ends\n"
            "\n"
            "\n"
            "第 2 级频繁项集为：\n"
            "项  集  \t  频率\n"
            "{ a  b  }  \t  3\n"
            "| the run ends with 1 frequent itemset of 2 items\n");
}

TEST(BasketRun, RefusesABadFileWithOneLineAndMinesNothing) {
  const Report report = basketRun("a,b\nc,\"d\n", "1", false, "bad.txt", "0.5");
  EXPECT_EQ(report.status, 1);
  EXPECT_EQ(report.out, "");
  const std::string err = report.err;
  EXPECT_EQ(err.substr(0, 10), "itemsets: ");
  EXPECT_NE(err.find("bad.txt, line 2: a quoted item is not closed on its line\n"), std::string::npos);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}

TEST(BasketRun, AddsTheRulesAfterTheFinalList) {
  // The worked example: a 3, b 2, c 2; ab 2, ac 2; the final list repeats level 2. At 0.9 only
  // b => a and c => a (2/2) reach it, of the 4 splits; lift 1 x 3 / 3 = 1.
  const Report report = basketRun("a b c\na b\na c\n", "2", false, "baskets.txt", "0.9");
  EXPECT_EQ(report.status, 0);
  const std::string out = gbkToUtf8(report.out);
  EXPECT_EQ(out.substr(out.find("最终的频繁项集为：")),
            "最终的频繁项集为：\n"
            "项  集  \t  频率\n"
            "{ a  b  }  \t  2\n"
            "{ a  c  }  \t  2\n"
            "\n"
            "association rules with a confidence of at least 0.9: 2 of 4 candidate rules\n"
            "{b} => {a}  support 2  confidence 2/2 = 1  lift 1\n"
            "{c} => {a}  support 2  confidence 2/2 = 1  lift 1\n");
}

TEST(BasketRequest, TakesTheOptionsThatGoTogether) {
  const auto parsed = [](const std::vector<std::string>& args) {
    const common::CommandLine line = common::parseCommandLine(args, itemsets::kProgramInfo);
    return std::get<common::Options>(line);
  };
  EXPECT_FALSE(itemsets::basketRequest(parsed({})));
  const std::optional<itemsets::BasketRequest> request = itemsets::basketRequest(
      parsed({"--baskets", "shop.txt", "--support", "15%", "--rules", "0.5", "--max-rules", "3"}));
  ASSERT_TRUE(request);
  EXPECT_EQ(request->file, std::filesystem::path("shop.txt"));
  EXPECT_EQ(request->supportText, "15%");
  EXPECT_EQ(request->confidenceText, "0.5");
  EXPECT_EQ(request->maxRules, 3u);
  const struct {
    std::vector<std::string> args;
    std::string problem;
  } refused[] = {
      {{"--support", "3"}, "--support needs --baskets FILE"},
      {{"--rules", "0.5"}, "--rules needs --baskets FILE"},
      {{"--baskets", "shop.txt"}, "--baskets needs --support S"},
      {{"--baskets", "shop.txt", "--support", "3", "--max-rules", "2"}, "--max-rules needs --rules C"},
  };
  for (const auto& test : refused) {
    SCOPED_TRACE(test.problem);
    try {
      itemsets::basketRequest(parsed(test.args));
      ADD_FAILURE() << "taken";
    } catch (const common::UsageProblem& problem) {
      EXPECT_EQ(problem.what(), test.problem);
    }
  }
}
