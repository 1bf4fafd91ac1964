// The --steps lines of one repetition worked by hand on four kinds of rows, and of the Iris run.
#include "worked_steps.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/number_format.hpp"
#include "common/testing/support.hpp"
#include "run.hpp"

namespace gainratio {
namespace {

using common::testing::gbkToUtf8;

/// The lines of `text` that start with "| " (steps) or the others (plain), without line ends.
std::vector<std::string> linesOf(const std::string& text, bool steps) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("| ") == steps) lines.push_back(line);
  }
  return lines;
}

std::string withoutSteps(const std::string& text) {
  std::string plain;
  for (const std::string& line : linesOf(text, false)) plain += line + '\n';
  return plain;
}

// Training rows, 30 of each kind (sepal length, sepal width, petal length, petal width, class):
//   A 5 3 1 0.2 class 1,  B 6 3 4 1.5 class 2,  C 6 2 4 1.5 class 3,  D 7 2 5 2 class 3.
// Shares 1/4, 1/4, 1/2 of classes 1, 2, 3: H = 2 (1/4 ln 4) + 1/2 ln 2 = 3/2 ln 2 = 1.03972.
//   sepal length groups A | B C | D: SI = 3/2 ln 2 = 1.03972; only B C is mixed, E = 1/2 ln 2, so
//     the gain is ln 2 = 0.693147 and the ratio 2/3 = 0.666667. Petal length and width group alike.
//   sepal width groups C D | A B: SI = ln 2, E = 1/2 ln 2, gain ln 2: ratio 1, the largest.
// Below sepal width = 3 (A and B, 60 rows): each attribute left puts A and B apart, so H = SI =
//   ln 2 by the same terms and E = 0: three ratios of exactly 1, and the first, sepal length, wins.
// Test rows: 15 of C's values (rule 0, right), 9 of A's values but class 2 (rule 1, wrong), 6 with
//   sepal width 3 and sepal length 7 (no branch for 7: cannot); rates 0.5, 0.3 and 0.2.
constexpr IrisRow kKinds[] = {
    {0, 5, 3, 1, 0.2, 1}, {0, 6, 3, 4, 1.5, 2}, {0, 6, 2, 4, 1.5, 3}, {0, 7, 2, 5, 2, 3}};
constexpr IrisRow kTestKinds[] = {{0, 6, 2, 4, 1.5, 3}, {0, 5, 3, 1, 0.2, 2}, {0, 7, 3, 5, 2, 3}};

int testKind(int i) { return i < 15 ? 0 : i < 24 ? 1 : 2; }

Repetition fixture() {
  Repetition repetition;
  repetition.grower.shape = {4, 3};
  for (int i = 0; i < kTrainingRows; ++i) {
    SampleRow row(kKinds[i % 4].begin(), kKinds[i % 4].end());
    row[0] = i + 1.0;
    repetition.grower.trainingSet.push_back(row);
  }
  for (int i = 0; i < kTestRows; ++i) {
    SampleRow row(kTestKinds[testKind(i)].begin(), kTestKinds[testKind(i)].end());
    row[0] = i + 1.0;
    repetition.testSet.push_back(row);
  }
  return repetition;
}

/// The built-in table's names, without its rows.
SampleTable irisNames() {
  SampleTable names = orderedSampleTable();
  names.rows.clear();
  return names;
}

TEST(WorkedSteps, OneRepetitionWorkedByHand) {
  std::ostringstream withSteps;
  common::useDefaultNumberFormat(withSteps);
  Repetition first = fixture();
  const RepetitionFigures figures =
      runRepetition(withSteps, irisNames(), first, 0, common::Steps(&withSteps));

  std::vector<std::string> expected = {
      "| repetition 0: 120 training rows drawn, 30 test rows left",
      "| node root: 120 rows, class counts 30/30/60, H 1.03972",
      "|   sepal length  E 0.346574   gain 0.693147   split info 1.03972    gain ratio 0.666667",
      "|   sepal width   E 0.346574   gain 0.693147   split info 0.693147   gain ratio 1",
      "|   petal length  E 0.346574   gain 0.693147   split info 1.03972    gain ratio 0.666667",
      "|   petal width   E 0.346574   gain 0.693147   split info 1.03972    gain ratio 0.666667",
      "|   split on sepal width (largest gain ratio): 2 branches, 2 3",
      "| node sepal width = 2: 60 rows, class counts 0/0/60: all of class 3, a leaf",
      "| node sepal width = 3: 60 rows, class counts 30/30/0, H 0.693147",
      "|   sepal length  E 0          gain 0.693147   split info 0.693147   gain ratio 1",
      "|   petal length  E 0          gain 0.693147   split info 0.693147   gain ratio 1",
      "|   petal width   E 0          gain 0.693147   split info 0.693147   gain ratio 1",
      "|   split on sepal length (largest gain ratio, the first of equals): 2 branches, 5 6",
      "| node sepal width = 3, sepal length = 5: 30 rows, class counts 30/0/0: all of class 1, a leaf",
      "| node sepal width = 3, sepal length = 6: 30 rows, class counts 0/30/0: all of class 2, a leaf",
      "| tree: 5 nodes, 3 leaves",
      "| 3 rules (sepal length, sepal width, petal length, petal width; - is any value):",
      "| rule 0: -, 2, -, - => class 3",
      "| rule 1: 5, 3, -, - => class 1",
      "| rule 2: 6, 3, -, - => class 2",
  };
  const char* outcomes[] = {"(6, 2, 4, 1.5; class 3): rule 0 gives class 3, right",
                            "(5, 3, 1, 0.2; class 2): rule 1 gives class 1, wrong",
                            "(7, 3, 5, 2; class 3): no rule matches, cannot"};
  for (int i = 0; i < kTestRows; ++i) {
    expected.push_back("| test " + std::to_string(i + 1) + " " + outcomes[testKind(i)]);
  }
  EXPECT_EQ(linesOf(withSteps.str(), true), expected);

  // The plain lines: both listings and the result lines, exactly as without the steps.
  const std::vector<std::string> plain = linesOf(gbkToUtf8(withSteps.str()), false);
  ASSERT_EQ(plain.size(), 120 + 5 + 30 + 5u);
  EXPECT_EQ(std::vector<std::string>(plain.end() - 5, plain.end()),
            (std::vector<std::string>{"次数:0", "recog-right:0.5", "recog-worng:0.3", "recog-cannot:0.2",
                                      "nodenumber:5"}));
  EXPECT_EQ(figures.ruleCount, 3);
  std::ostringstream without;
  common::useDefaultNumberFormat(without);
  Repetition second = fixture();
  runRepetition(without, irisNames(), second, 0);
  EXPECT_EQ(withoutSteps(withSteps.str()), without.str());
}

/// The step lines of the tree grown from 120 training rows made by `make(i)` (numbered here).
std::vector<std::string> treeStepsOf(SampleRow (*make)(int)) {
  TreeGrower grower{{4, 3}, {}};
  for (int i = 0; i < kTrainingRows; ++i) {
    grower.trainingSet.push_back(make(i));
    grower.trainingSet.back()[0] = i + 1.0;
  }
  const auto root = grower.buildRoot();
  grower.expandNode(*root);
  std::ostringstream out;
  common::useDefaultNumberFormat(out);
  showTree(common::Steps(&out), irisNames(), grower, *root);
  return linesOf(out.str(), true);
}

TEST(WorkedSteps, LeavesSayWhyAndTheRootFallsBackToTheFirstAttribute) {
  // One class throughout: the root itself is the leaf.
  EXPECT_EQ(treeStepsOf([](int i) { return SampleRow{0, 1.0 + i % 7, 2, 3, 0.1, 2}; }),
            (std::vector<std::string>{"| node root: 120 rows, class counts 0/120/0: all of class 2, a leaf",
                                      "| tree: 1 node, 1 leaf"}));

  // Equal values, classes 1, 2, 3 in turn: every ratio is the single-value score, none above 0, so
  // the root tests sepal length; its one child has no attribute left and takes row 1's class.
  // H of thirds is ln 3 = 1.09861; one group only, so E = H and the gain is 0.
  const std::string single =
      "E 1.09861    gain 0          split info 0          gain ratio -10000 (one value only)";
  EXPECT_EQ(
      treeStepsOf([](int i) { return SampleRow{0, 5, 3, 1, 0.2, 1.0 + i % 3}; }),
      (std::vector<std::string>{
          "| node root: 120 rows, class counts 40/40/40, H 1.09861", "|   sepal length  " + single,
          "|   sepal width   " + single, "|   petal length  " + single, "|   petal width   " + single,
          "|   split on sepal length (no gain ratio above 0: the first attribute): 1 branch, 5",
          "| node sepal length = 5: 120 rows, class counts 40/40/40: no attribute left splits them, a leaf "
          "of its first row's class 1",
          "| tree: 2 nodes, 1 leaf"}));
}

TEST(WorkedSteps, RemovingTheStepLinesGivesThePlainRun) {
  for (const std::optional<std::uint32_t> seed :
       {std::optional<std::uint32_t>(), std::optional<std::uint32_t>(7)}) {
    SCOPED_TRACE(seed ? "seed 7" : "unseeded");
    std::ostringstream plain;
    std::ostringstream withSteps;
    run(plain, seed);
    run(withSteps, seed, common::Steps(&withSteps));
    EXPECT_EQ(withoutSteps(withSteps.str()), plain.str());
    EXPECT_FALSE(linesOf(withSteps.str(), true).empty());
  }
}

TEST(WorkedSteps, ANearTieIsShownWithTheDigitsThatDecideIt) {
  // Seed 17, second tree, the node petal width = 1.8: nine rows, one of class 2. Each of sepal
  // length, sepal width and petal length cuts them into seven groups of 2, 2, 1, 1, 1, 1, 1 rows,
  // the class-2 row sharing a group of 2: the same H, E = 2/9 ln 2 = 0.154033 and split information,
  // so the same ratio to six digits, 0.103114. The groups come in another order for each attribute,
  // so the split information is summed in another order and the last bit differs: sepal width
  // scores 0.10311433403252246, the others 0.10311433403252245 (the digits of an independent
  // re-computation in Python with the same double operations, as tests/golden/reference_run.py
  // does), and sepal width, though not the first, wins by one step of the doubles.
  std::ostringstream out;
  run(out, 17u, common::Steps(&out));
  const std::vector<std::string> steps = linesOf(out.str(), true);
  const auto node =
      std::find(steps.begin(), steps.end(), "| repetition 1: 120 training rows drawn, 30 test rows left");
  ASSERT_NE(node, steps.end());
  const auto choice = std::find_if(node, steps.end(), [](const std::string& line) {
    return line.starts_with("|   split on sepal width (largest gain ratio): 7 branches");
  });
  ASSERT_NE(choice, steps.end());
  EXPECT_EQ(*(choice - 4), "| node petal width = 1.8: 9 rows, class counts 0/1/8, H 0.348832");
  EXPECT_EQ(std::vector<std::string>(choice + 1, choice + 3),
            (std::vector<std::string>{"|   near tie: sepal width 0.10311433403252246 against sepal length "
                                      "0.10311433403252245, equal to six digits; the larger by 1 ulp wins",
                                      "|   near tie: sepal width 0.10311433403252246 against petal length "
                                      "0.10311433403252245, equal to six digits; the larger by 1 ulp wins"}));
  EXPECT_FALSE((choice + 3)->starts_with("|   near tie")) << "sepal length and petal length are equal";

  // Exact equals are no near tie: the first of them wins, as the choice line says.
  std::ostringstream unseeded;
  run(unseeded, std::nullopt, common::Steps(&unseeded));
  for (const std::string& line : linesOf(unseeded.str(), true))
    EXPECT_FALSE(line.starts_with("|   near tie")) << line;
}

TEST(WorkedSteps, TheIrisRunShowsItsRootRatiosRulesAndEveryTestRow) {
  std::ostringstream out;
  run(out, std::nullopt, common::Steps(&out));
  const std::vector<std::string> steps = linesOf(out.str(), true);
  // The logarithm named once, before the first repetition.
  ASSERT_GT(steps.size(), 9u);
  EXPECT_EQ(steps[0], "| logarithms are natural: every entropy, gain and split info is in nats (ln)");
  EXPECT_TRUE(steps[2].starts_with("| repetition 0: ")) << steps[2];
  // Root ratios of the first repetition, its choice and 21 branches.
  const std::vector<std::string> root(steps.begin() + 4, steps.begin() + 9);
  for (const char* ratio : {"0.186565", "0.140953", "0.302682", "0.368046"}) {
    SCOPED_TRACE(ratio);
    EXPECT_EQ(std::count_if(root.begin(), root.end(),
                            [&](const std::string& line) {
                              return line.ends_with(std::string("gain ratio ") + ratio);
                            }),
              1);
  }
  EXPECT_TRUE(
      root.back().starts_with("|   split on petal width (largest gain ratio): 21 branches, 0.1 0.2 0.3 "));

  // 34 and 39 rules; 20 right, 4 wrong, 6 cannot, then 24, 1, 5.
  auto count = [&](const std::string& start, const std::string& end) {
    return std::count_if(steps.begin(), steps.end(), [&](const std::string& line) {
      return line.starts_with(start) && line.ends_with(end);
    });
  };
  EXPECT_EQ(count("| rule ", ""), 34 + 39);
  EXPECT_EQ(count("| test ", ", right"), 20 + 24);
  EXPECT_EQ(count("| test ", ", wrong"), 4 + 1);
  EXPECT_EQ(count("| test ", "no rule matches, cannot"), 6 + 5);
  EXPECT_EQ(count("| tree: ", ""), 2);
  EXPECT_EQ(count("| logarithms are natural", ""), 1);
  EXPECT_EQ(count("| H = -sum p ln p", ""), 1);
  EXPECT_EQ(count("| tree: 38 nodes, 34 leaves", ""), 1);
  EXPECT_EQ(count("| tree: 45 nodes, 39 leaves", ""), 1);
}

}  // namespace
}  // namespace gainratio
