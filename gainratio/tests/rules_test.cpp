// Matching a rule against a sample, and the first-match recognition of a test set.
#include "rules.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>

#include "experiment.hpp"

namespace gainratio {
namespace {

constexpr std::nullopt_t kAny = std::nullopt;  // no condition on that attribute

TEST(RuleMatches, NoConditionMatchesAnyValueAConditionOnlyItsOwnValue) {
  const RuleRow anyRow = {{kAny, kAny, kAny, kAny}, 1};
  const RuleRow twoConditions = {{kAny, 3.0, kAny, 0.2}, 1};  // sepal width 3.0 and petal width 0.2
  const RuleRow zero = {{0.0, kAny, kAny, kAny}, 2};          // a value 0 is a condition like any other
  struct {
    const RuleRow& rule;
    SampleRow row;
    bool matches;
    const char* why;
  } cases[] = {
      {anyRow, {1, 5.1, 3.5, 1.4, 0.2, 3}, true, "no condition: any row, any class"},
      {anyRow, {1, 0.0, 0.0, 0.0, 0.0, 1}, true, "no condition: zeros too"},
      {twoConditions, {1, 4.4, 3.0, 1.3, 0.2, 2}, true, "both equal; others and class free"},
      {twoConditions, {9, 9.9, 3.0, 9.9, 0.2, 1}, true, "numbers and unconditioned values ignored"},
      {twoConditions, {1, 4.4, 3.1, 1.3, 0.2, 1}, false, "first condition differs"},
      {twoConditions, {1, 4.4, 3.0, 1.3, 0.3, 1}, false, "second condition differs"},
      {twoConditions, {1, 4.4, 2.9, 1.3, 0.1, 1}, false, "both differ"},
      {{{kAny, kAny, kAny, 0.1}, 1}, {1, 4.9, 3.1, 1.5, 0.10000000000000002, 1}, false, "exact comparison"},
      {zero, {1, 0.0, 3.0, 1.3, 0.2, 2}, true, "a condition of 0 met by 0"},
      {zero, {1, 4.4, 3.0, 1.3, 0.2, 2}, false, "a condition of 0 is not 'any value'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(ruleMatches(c.rule, c.row), c.matches);
  }
}

TEST(RuleSet, FirstMatchIsTheLowestNumberedMatchingRule) {
  RuleSet rules;
  rules.ruleTable = {{{5.0, kAny, kAny, kAny}, 1}, {{kAny, kAny, kAny, 0.2}, 2}, {{kAny, 3.0, kAny, 0.2}, 3}};
  struct {
    SampleRow row;
    int rule;
  } cases[] = {
      {{1, 5.0, 3.0, 1.4, 0.2, 1}, 0},        // rules 0, 1 and 2 match: the first wins
      {{2, 4.9, 3.0, 1.4, 0.2, 1}, 1},        // rule 1 before rule 2
      {{3, 4.9, 3.0, 1.4, 0.3, 1}, kNoRule},  // none
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row[0]);
    EXPECT_EQ(rules.firstMatch(c.row), c.rule);
  }
}

TEST(RecognizeTestSet, FirstMatchingRuleDecidesAndUnmatchedRowsCannotBeRecognised) {
  Repetition experiment;
  experiment.grower.shape = {4, 3};
  experiment.rules.ruleTable = {
      {{kAny, kAny, kAny, 0.1}, 1},
      {{kAny, kAny, 4.5, 1.5}, 2},
      {{kAny, kAny, kAny, 0.1}, 2},  // shadowed by rule 0
  };
  for (std::size_t i = 0; i < 30; ++i) {
    switch (i % 5) {
      case 0: experiment.testSet.push_back({i + 1.0, 5.0, 3.0, 1.4, 0.1, 1}); break;   // rule 0, right
      case 1: experiment.testSet.push_back({i + 1.0, 5.0, 3.0, 1.4, 0.1, 2}); break;   // rule 0 first: wrong
      case 2: experiment.testSet.push_back({i + 1.0, 6.0, 2.9, 4.5, 1.5, 2}); break;   // rule 1, right
      case 3: experiment.testSet.push_back({i + 1.0, 6.0, 2.9, 4.6, 1.5, 2}); break;   // value on no branch
      default: experiment.testSet.push_back({i + 1.0, 6.3, 3.3, 6.0, 0.7, 3}); break;  // no rule: cannot
    }
  }
  const RecognitionCounts counts = experiment.recognizeTestSet();
  EXPECT_EQ(counts.rightCount, 12);
  EXPECT_EQ(counts.wrongCount, 6);
  EXPECT_EQ(counts.cannotCount, 12);

  // The suite's evaluation counts the same rows: 12 right of 30, 12 that no rule classifies, and
  // the 6 rows of class 2 that rule 0 calls class 1.
  SampleTable table;
  table.classNames = {"1", "2", "3"};
  const common::ConfusionMatrix matrix = experiment.confusion(table);
  EXPECT_EQ(matrix.rows(), 30u);
  EXPECT_EQ(matrix.correct(), 12u);
  EXPECT_EQ(matrix.unclassified(), 12u);
  EXPECT_EQ(matrix.count(1, 0), 6u);
  EXPECT_EQ(matrix.count(0, 0), 6u);
  EXPECT_EQ(matrix.count(1, 1), 6u);
}

}  // namespace
}  // namespace gainratio
