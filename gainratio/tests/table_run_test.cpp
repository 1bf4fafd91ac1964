// The experiment on a learner's table: a small table worked by hand, the built-in table read from a
// file against the classic run, bad files and the options that go with --data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "common/number_format.hpp"
#include "common/program.hpp"
#include "common/table.hpp"
#include "common/testing/support.hpp"
#include "help.hpp"
#include "run.hpp"

namespace gainratio {
namespace {

using common::testing::gbkToUtf8;

const std::string kWindy = GAINRATIO_TESTS_DIR "/fixtures/windy.csv";
const std::string kIris = GAINRATIO_SAMPLES_DIR "/iris.csv";

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

/// `text` without the lines of the suite's evaluation block (accuracy, cannot classify, the
/// confusion matrix: its heading and, on the built-in table, its four lines).
std::string withoutEvaluation(const std::string& text, std::size_t matrixLines) {
  std::string kept;
  const std::vector<std::string> lines = linesOf(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].starts_with("accuracy: ")) {
      i += 2 + matrixLines;  // the line itself, "cannot classify", the heading and the matrix
      continue;
    }
    kept += lines[i] + '\n';
  }
  return kept;
}

TEST(TableRun, EightRowsWorkedByHand) {
  // tests/fixtures/windy.csv without its morning column; classes yes (first) and no.
  // The draw's order: sorted by wind (0, 10, 20, 0, 20, ?, 20, 5 for rows 1 to 8), the selection
  // sort leaves rows 1 4 8 2 5 7 3 6; sorted then by sky (clear first) it leaves 1 2 3 4 5 7 8 6
  // (wind 0 clear, 10 clear, 20 clear, 0 cloudy, 20 cloudy, 20 cloudy, 5 cloudy, ? cloudy).
  // Seed 4: the states 3387063, 3323539102, 3927378665, 2172805640, 1136761003, 1802518722,
  // 1364157565, 1348511052, 2865815263, 394542630 give rand() 51, 17945, 27159, 386, 17345, 27504,
  // 20815, 20576, 10960, 6020, so positions 3, 1, 7, 2, (1), 0, (7), (0), (0), 4 of 8: training
  // rows 4 2 6 3 1 5, test rows 7 and 8. Of the six, yes: 3 and no: 3, so H = ln 2.
  //   wind: groups 0 {no, yes}, 10 {yes}, 20 {no, no}, ? {yes}: E = 2/6 ln 2 = 0.231049, gain
  //     2/3 ln 2 = 0.462098, split info -2 (2/6) ln(2/6) - 2 (1/6) ln(1/6) = 1.32966, ratio 0.347531.
  //   sky: clear {yes, no, yes}, cloudy {no, yes, no}: each H = -(2/3 ln 2/3 + 1/3 ln 1/3) = 0.636514
  //     = E, gain 0.056633, split info ln 2, ratio 0.0817042. Wind wins.
  //   Below wind 0 (one yes, one no): sky puts them apart, E = 0, gain = split info = ln 2, ratio 1.
  // Test row 1 (20, cloudy, no) meets the rule wind = 20 -> no: right; test row 2 (wind 5) meets
  // none: cannot. (Were wind = 0 "any value", rule 1, sky cloudy -> no, would call it wrong.)
  std::ostringstream out;
  std::ostringstream err;
  TableRequest request{kWindy, {.classColumn = {}, .ignored = "morning"}, 0.75, 1, 4u};
  EXPECT_EQ(runTable(out, err, request, common::Steps(&out)), 0);
  EXPECT_EQ(err.str(), "");

  std::vector<std::string> steps;
  std::string plain;
  for (const std::string& line : linesOf(out.str())) {
    if (line.starts_with("| ")) {
      steps.push_back(line);
    } else {
      plain += line + '\n';
    }
  }
  const std::vector<std::string> expected = {
      "| logarithms are natural: every entropy, gain and split info is in nats (ln)",
      "| H = -sum p ln p over the classes of a node's rows (p: a class's share); for an attribute, over its "
      "groups of equal value (q of the node's n rows each): E = sum (q/n) Hv (Hv: a group's H), gain = H - "
      "E, "
      "split info = -sum (q/n) ln(q/n), gain ratio = gain / split info",
      "| repetition 0: 6 training rows drawn, 2 test rows left",
      "| node root: 6 rows, class counts 3/3, H 0.693147",
      "|   wind  E 0.231049   gain 0.462098   split info 1.32966    gain ratio 0.347531",
      "|   sky   E 0.636514   gain 0.056633   split info 0.693147   gain ratio 0.0817042",
      "|   split on wind (largest gain ratio): 4 branches, 0 10 20 ?",
      "| node wind = 0: 2 rows, class counts 1/1, H 0.693147",
      "|   sky   E 0          gain 0.693147   split info 0.693147   gain ratio 1",
      "|   split on sky (largest gain ratio): 2 branches, clear cloudy",
      "| node wind = 0, sky = clear: 1 row, class counts 1/0: all of class yes, a leaf",
      "| node wind = 0, sky = cloudy: 1 row, class counts 0/1: all of class no, a leaf",
      "| node wind = 10: 1 row, class counts 1/0: all of class yes, a leaf",
      "| node wind = 20: 2 rows, class counts 0/2: all of class no, a leaf",
      "| node wind = ?: 1 row, class counts 1/0: all of class yes, a leaf",
      "| tree: 7 nodes, 5 leaves",
      "| 5 rules (wind, sky; - is any value):",
      "| rule 0: 0, clear => class yes",
      "| rule 1: 0, cloudy => class no",
      "| rule 2: 10, - => class yes",
      "| rule 3: 20, - => class no",
      "| rule 4: ?, - => class yes",
      "| test 1 (20, cloudy; class no): rule 3 gives class no, right",
      "| test 2 (5, cloudy; class yes): no rule matches, cannot",
  };
  EXPECT_EQ(steps, expected);
  // The plain lines are the golden run's, worked out the same way.
  EXPECT_EQ(gbkToUtf8(plain), common::testing::readFile(GAINRATIO_GOLDEN_DIR "/windy/stdout.txt"));
}

TEST(TableRun, TheBuiltInTableFromAFileGivesTheClassicRun) {
  // samples/iris.csv is data/iris.csv with a row of column names: the same rows in the same order,
  // so the same draws, trees, rules and rates; only the evaluation block of each repetition is new,
  // and its accuracy is the right count.
  for (const std::optional<std::uint32_t> seed :
       {std::optional<std::uint32_t>(), std::optional<std::uint32_t>(1), std::optional<std::uint32_t>(7)}) {
    SCOPED_TRACE(seed ? "seed " + std::to_string(*seed) : "unseeded");
    for (const bool withSteps : {false, true}) {
      SCOPED_TRACE(withSteps ? "with steps" : "plain");
      std::ostringstream classic;
      run(classic, seed, withSteps ? common::Steps(&classic) : common::Steps());
      std::ostringstream fromFile;
      std::ostringstream err;
      TableRequest request{kIris, {}, 0.8, 2, seed};
      EXPECT_EQ(runTable(fromFile, err, request, withSteps ? common::Steps(&fromFile) : common::Steps()), 0);
      EXPECT_EQ(err.str(), "");
      EXPECT_EQ(withoutEvaluation(fromFile.str(), 4), classic.str());

      // Each accuracy line repeats the recog-right share as a count of 30.
      const std::vector<std::string> lines = linesOf(fromFile.str());
      int blocks = 0;
      for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i + 1].starts_with("accuracy: ")) continue;
        ++blocks;
        ASSERT_GE(i, 3u);
        const std::string right = lines[i - 3].substr(std::string("recog-right:").size());
        const int count = static_cast<int>(std::stod(right) * 30 + 0.5);
        EXPECT_TRUE(lines[i + 1].starts_with("accuracy: " + std::to_string(count) + " of 30 test rows"))
            << lines[i + 1];
      }
      EXPECT_EQ(blocks, 2);
    }
  }
}

TEST(TableRun, RepetitionsAreCountedAndAveragedOverTheirNumber) {
  // Three repetitions of the windy table: three result blocks, and each average the mean of three.
  std::ostringstream out;
  std::ostringstream err;
  TableRequest request{kWindy, {.classColumn = {}, .ignored = "morning"}, 0.75, 3, 4u};
  ASSERT_EQ(runTable(out, err, request), 0);
  const std::vector<std::string> lines = linesOf(gbkToUtf8(out.str()));
  double nodes = 0;
  int repetitions = 0;
  for (const std::string& line : lines) {
    if (line.starts_with("次数:")) {
      EXPECT_EQ(line, "次数:" + std::to_string(repetitions++));
    }
    if (line.starts_with("nodenumber:")) nodes += std::stod(line.substr(11));
  }
  EXPECT_EQ(repetitions, 3);
  std::ostringstream average;
  common::useDefaultNumberFormat(average);
  average << "average nodenumber:" << nodes / 3;
  EXPECT_NE(std::find(lines.begin(), lines.end(), average.str()), lines.end());
  EXPECT_EQ(lines.back(), "sss");
}

TEST(TableRun, AFileItCannotUseIsOneLineAndStatusOne) {
  const common::testing::WorkingFolder folder;
  common::testing::writeFile("one-class.csv", "wind,play\n0,yes\n10,yes\n");
  common::testing::writeFile("no-class.csv", "wind,play\n0,yes\n10,?\n20,no\n");
  common::testing::writeFile("short-row.csv", "wind,sky,play\n0,clear,yes\n10,no\n");
  common::testing::writeFile("tiny.csv", "wind,play\n0,yes\n10,no\n20,no\n");
  struct {
    const char* file;
    double share;
    std::string message;  // empty: the reader's own message for the file
  } cases[] = {
      {"missing.csv", 0.8, ""},
      {".", 0.8, ""},
      {"short-row.csv", 0.8, ""},
      {"one-class.csv", 0.8,
       "one-class.csv: every row has the class yes in column play; a classifier needs two classes or more"},
      {"no-class.csv", 0.8, "no-class.csv, line 3: no class (? in column play)"},
      {"tiny.csv", 0.1, "tiny.csv: --train-share 0.1 leaves no training row of 3 (0.3 rounds to 0)"},
      {"tiny.csv", 0.9, "tiny.csv: --train-share 0.9 leaves no test row of 3 (2.7 rounds to 3)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::string message = c.message;
    if (message.empty()) {
      try {
        common::readTable(c.file);
        ADD_FAILURE() << "the reader takes it";
      } catch (const common::TableError& error) {
        message = error.what();
      }
    }
    std::ostringstream out;
    std::ostringstream err;
    TableRequest request{c.file, {}, c.share, 2, std::nullopt};
    EXPECT_EQ(runTable(out, err, request), 1);
    EXPECT_EQ(out.str(), "") << "nothing computed";
    EXPECT_EQ(err.str(), "gainratio: " + message + "\n");
  }
}

TEST(TableOptions, TrainShareAndRepetitionsAreCheckedOnTheCommandLine) {
  struct {
    std::vector<std::string> args;
    std::string error;  // empty: taken
  } cases[] = {
      {{"--data", "t.csv", "--train-share", "0.8"}, ""},
      {{"--data", "t.csv", "--train-share=1e-3"}, ""},
      {{"--data", "t.csv", "--repetitions", "1000", "--seed", "3"}, ""},
      {{"--data", "t.csv", "--class", "play", "--ignore", "day,id"}, ""},
      {{"--train-share", "0"}, "--train-share needs a decimal strictly between 0 and 1, such as 0.8"},
      {{"--train-share", "1"}, "--train-share needs a decimal strictly between 0 and 1, such as 0.8"},
      {{"--train-share", "1.5"}, "--train-share needs a decimal strictly between 0 and 1, such as 0.8"},
      {{"--train-share", "-0.2"}, "--train-share needs a decimal strictly between 0 and 1, such as 0.8"},
      {{"--train-share", "eighty"}, "--train-share needs a decimal strictly between 0 and 1, such as 0.8"},
      {{"--train-share", "nan"}, "--train-share needs a decimal strictly between 0 and 1, such as 0.8"},
      {{"--repetitions", "0"}, "--repetitions needs a whole number from 1 to 1000"},
      {{"--repetitions", "1001"}, "--repetitions needs a whole number from 1 to 1000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[1]);
    const common::CommandLine line = common::parseCommandLine(c.args, kProgramInfo);
    if (c.error.empty()) {
      EXPECT_TRUE(std::holds_alternative<common::Options>(line));
    } else {
      ASSERT_TRUE(std::holds_alternative<common::UsageError>(line));
      EXPECT_EQ(std::get<common::UsageError>(line).message, c.error);
    }
  }
}

TEST(TableOptions, TheTableOptionsNeedData) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--class", "play"}, {"--ignore", "day"}, {"--train-share", "0.5"}, {"--repetitions", "3"}}) {
    SCOPED_TRACE(args[0]);
    const common::CommandLine line = common::parseCommandLine(args, kProgramInfo);
    ASSERT_TRUE(std::holds_alternative<common::Options>(line));
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    common::Console console{in, out, err};
    try {
      runOnConsole(console, std::get<common::Options>(line));
      ADD_FAILURE() << "ran";
    } catch (const common::UsageProblem& problem) {
      EXPECT_EQ(problem.what(), args[0] + " needs --data FILE (a table of your own)");
    }
    EXPECT_EQ(out.str(), "");
  }
}

}  // namespace
}  // namespace gainratio
