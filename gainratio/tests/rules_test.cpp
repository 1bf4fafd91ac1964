// Matching a rule against a sample, and the first-match recognition of a test set.
#include "rules.hpp"

#include <gtest/gtest.h>

#include <cstddef>

#include "experiment.hpp"

namespace gainratio {
namespace {

TEST(RuleMatches, ConditionsOfZeroMatchAnyValueOthersMustBeEqual) {
  const RuleRow anyRow = {0, 0, 0, 0, 0, 1};
  const RuleRow twoConditions = {7, 0, 3.0, 0, 0.2, 1};  // sepal width 3.0 and petal width 0.2
  struct {
    const RuleRow& rule;
    SampleRow row;
    bool matches;
    const char* why;
  } cases[] = {
      {anyRow, {1, 5.1, 3.5, 1.4, 0.2, 3}, true, "no condition: any row, any class"},
      {anyRow, {1, 0.0, 0.0, 0.0, 0.0, 1}, true, "a value of 0.0 meets a condition of 0.0"},
      {twoConditions, {1, 4.4, 3.0, 1.3, 0.2, 2}, true, "both equal; others and class free"},
      {twoConditions, {9, 9.9, 3.0, 9.9, 0.2, 1}, true, "numbers and unconditioned values ignored"},
      {twoConditions, {1, 4.4, 3.1, 1.3, 0.2, 1}, false, "first condition differs"},
      {twoConditions, {1, 4.4, 3.0, 1.3, 0.3, 1}, false, "second condition differs"},
      {twoConditions, {1, 4.4, 2.9, 1.3, 0.1, 1}, false, "both differ"},
      {{0, 0, 0, 0, 0.1, 1}, {1, 4.9, 3.1, 1.5, 0.10000000000000002, 1}, false, "exact comparison"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(ruleMatches(c.rule, c.row), c.matches);
  }
}

TEST(RuleSet, FirstMatchIsTheLowestNumberedMatchingRuleWithinRuleCount) {
  RuleSet rules;
  rules.ruleTable[0] = {0, 5.0, 0, 0, 0, 1};
  rules.ruleTable[1] = {1, 0, 0, 0, 0.2, 2};
  rules.ruleTable[2] = {2, 0, 3.0, 0, 0.2, 3};
  rules.ruleTable[3] = {3, 0, 0, 0, 0, 1};  // would match anything, but lies beyond ruleCount
  rules.ruleCount = 3;
  struct {
    SampleRow row;
    int rule;
  } cases[] = {
      {{1, 5.0, 3.0, 1.4, 0.2, 1}, 0},        // rules 0, 1 and 2 match: the first wins
      {{2, 4.9, 3.0, 1.4, 0.2, 1}, 1},        // rule 1 before rule 2
      {{3, 4.9, 3.0, 1.4, 0.3, 1}, kNoRule},  // none within the count
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row[0]);
    EXPECT_EQ(rules.firstMatch(c.row), c.rule);
  }
}

TEST(RecognizeTestSet, FirstMatchingRuleDecidesAndUnmatchedRowsCannotBeRecognised) {
  Repetition experiment;
  experiment.rules.ruleTable[0] = {0, 0, 0, 0, 0.1, 1};
  experiment.rules.ruleTable[1] = {1, 0, 0, 4.5, 1.5, 2};
  experiment.rules.ruleTable[2] = {2, 0, 0, 0, 0.1, 2};  // shadowed by rule 0
  experiment.rules.ruleTable[3] = {3, 0, 0, 0, 0.7, 3};  // beyond ruleCount
  experiment.rules.ruleCount = 3;
  for (std::size_t i = 0; i < experiment.testSet.size(); ++i) {
    SampleRow& row = experiment.testSet[i];
    switch (i % 5) {
      case 0: row = {i + 1.0, 5.0, 3.0, 1.4, 0.1, 1}; break;   // rule 0, right
      case 1: row = {i + 1.0, 5.0, 3.0, 1.4, 0.1, 2}; break;   // rule 0 first: wrong
      case 2: row = {i + 1.0, 6.0, 2.9, 4.5, 1.5, 2}; break;   // rule 1, right
      case 3: row = {i + 1.0, 6.0, 2.9, 4.6, 1.5, 2}; break;   // value not on any branch
      default: row = {i + 1.0, 6.3, 3.3, 6.0, 0.7, 3}; break;  // only an unused rule: cannot
    }
  }
  const RecognitionCounts counts = experiment.recognizeTestSet();
  EXPECT_EQ(counts.rightCount, 12);
  EXPECT_EQ(counts.wrongCount, 6);
  EXPECT_EQ(counts.cannotCount, 12);
}

}  // namespace
}  // namespace gainratio
