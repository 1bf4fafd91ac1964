// Gain ratio on hand-made rows, and trees grown from small training sets made for one rule each.
#include "gain_ratio_tree.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "rules.hpp"

namespace gainratio {
namespace {

/// Rows laid out like the built-in table's: four attributes, classes 1 to 3.
constexpr RowShape kIris{4, 3};
constexpr int kTrainingRows = 120;
constexpr std::nullopt_t kAny = std::nullopt;  // a rule's condition on an attribute off its path

/// Rows numbered from 1 with the given attribute values (attribute 0 only) and classes.
std::vector<SampleRow> rowsOf(const std::vector<double>& values, const std::vector<double>& classes) {
  std::vector<SampleRow> rows;
  for (std::size_t i = 0; i < values.size(); ++i) {
    rows.push_back({i + 1.0, values[i], 0, 0, 0, classes[i]});
  }
  return rows;
}

TEST(GainRatio, SingleValueScoresMinusTenThousand) {
  std::vector<SampleRow> rows = rowsOf({5, 5, 5}, {1, 2, 3});
  EXPECT_EQ(gainRatio(rows, 0, kIris), -10000.0);
  std::vector<SampleRow> none;
  EXPECT_EQ(gainRatio(none, 2, kIris), -10000.0);
}

TEST(GainRatio, PureGroupsScoreClassEntropyOverSplitInformation) {
  // Four values, classes 1, 1, 2, 2: H = ln 2 by halves, SI = ln 4 by quarters, E = 0.
  std::vector<SampleRow> rows = rowsOf({4, 2, 3, 1}, {2, 1, 2, 1});
  const double h = (0.0 - std::log(2 / 4.0) * (2 / 4.0)) - std::log(2 / 4.0) * (2 / 4.0);
  double si = 0.0;
  for (int group = 0; group < 4; ++group) si = si - std::log(1 / 4.0) * (1 / 4.0);
  EXPECT_EQ(gainRatio(rows, 0, kIris), h / si);
  EXPECT_DOUBLE_EQ(gainRatio(rows, 0, kIris), 0.5);
}

TEST(GainRatio, TwoGroupsOfTwoClassesScoreExactlyOne) {
  std::vector<SampleRow> halves = rowsOf({7, 3, 7, 3}, {2, 1, 2, 1});
  EXPECT_EQ(gainRatio(halves, 0, kIris), 1.0);
  std::vector<SampleRow> uneven = rowsOf({0.2, 0.2, 1.5, 0.2}, {1, 1, 3, 1});
  EXPECT_EQ(gainRatio(uneven, 0, kIris), 1.0);
}

TEST(GainRatio, MixedGroupWorkedByHand) {
  // Classes 1, 2 | 1, 1: H = -ln(3/4)*3/4 - ln(1/4)*1/4 = 0.562335, E = 1/2 ln 2, SI = ln 2.
  std::vector<SampleRow> rows = rowsOf({1, 1, 2, 2}, {1, 2, 1, 1});
  EXPECT_NEAR(gainRatio(rows, 0, kIris), 0.311278124459, 1e-12);
}

TEST(GainRatio, TermsAreTheGainAndTheSplitInformation) {
  // The mixed fixture above: H = -3/4 ln(3/4) - 1/4 ln(1/4) and E = 1/2 ln 2 = 1/4 ln 4, so the
  // gain H - E is -3/4 ln(3/4) = 0.215762; SI = ln 2.
  std::vector<SampleRow> rows = rowsOf({1, 1, 2, 2}, {1, 2, 1, 1});
  const GainRatioTerms terms = gainRatioTerms(rows, 0, kIris);
  EXPECT_NEAR(terms.entropy, -0.75 * std::log(0.75) - 0.25 * std::log(0.25), 1e-15);
  EXPECT_NEAR(terms.expected, 0.5 * std::log(2.0), 1e-15);
  EXPECT_EQ(terms.gain, terms.entropy - terms.expected);
  EXPECT_NEAR(terms.gain, -0.75 * std::log(0.75), 1e-15);
  EXPECT_NEAR(terms.splitInfo, std::log(2.0), 1e-15);
  EXPECT_EQ(terms.ratio, terms.gain / terms.splitInfo);
  // One value: SI is 0 and the ratio is the single-value score.
  std::vector<SampleRow> single = rowsOf({5, 5, 5}, {1, 2, 3});
  const GainRatioTerms none = gainRatioTerms(single, 0, kIris);
  EXPECT_EQ(none.splitInfo, 0.0);
  EXPECT_EQ(none.ratio, kSingleValueRatio);
}

TEST(GainRatio, AttributesSplittingAlikeScoreBitIdentically) {
  // Attributes 1 and 3 cut the rows into the same groups, met in the same ascending order, with
  // different values; the sort of attribute 1 leaves the rows in another order for attribute 3.
  std::vector<SampleRow> rows;
  for (int i = 0; i < 23; ++i) {
    rows.push_back({i + 1.0, 0, 0.1 * (i % 5 + 1), 0, 9.0 + 2 * (i % 5), 1.0 + i % 3});
  }
  const double second = gainRatio(rows, 1, kIris);
  EXPECT_GT(second, 0.0);
  EXPECT_EQ(gainRatio(rows, 3, kIris), second);
}

TEST(GainRatio, EveryClassCountsHoweverManyThereAre) {
  // One attribute, four classes: values 1, 1, 2, 2 with classes 1, 2, 3, 4. H = ln 4; each group
  // holds two classes once, Hv = ln 2, so E = ln 2 and the gain ln 2; SI = ln 2: the ratio is 1.
  // Counting classes 1 to 3 only would make the second group's Hv 1/2 ln 2 and the ratio 1.5.
  constexpr RowShape kFourClasses{1, 4};
  std::vector<SampleRow> rows = {{1, 1, 1}, {2, 1, 2}, {3, 2, 3}, {4, 2, 4}};
  const GainRatioTerms terms = gainRatioTerms(rows, 0, kFourClasses);
  EXPECT_NEAR(terms.entropy, std::log(4.0), 1e-15);
  EXPECT_NEAR(terms.expected, std::log(2.0), 1e-15);
  EXPECT_NEAR(terms.splitInfo, std::log(2.0), 1e-15);
  EXPECT_NEAR(terms.ratio, 1.0, 1e-15);
  std::vector<SampleRow> again = rows;
  EXPECT_NEAR(classEntropy(again, kFourClasses), std::log(4.0), 1e-15);
}

TEST(GainRatio, TheWalkOverRunsOfEqualValuesEndsEvenOnANaN) {
  // A table never gives a NaN (a missing number is a value of its own, after every number), but a
  // NaN equals nothing, so a run must hold its first row for the walk to move on. Here the NaN row
  // is a group of one: values 1, 1, NaN with classes 1, 1, 2 (no sort moves them) give the groups
  // {1, 1} and {NaN}, both pure.
  std::vector<SampleRow> rows = {{1, 1, 0, 0, 0, 1}, {2, 1, 0, 0, 0, 1}, {3, std::nan(""), 0, 0, 0, 2}};
  const GainRatioTerms terms = gainRatioTerms(rows, 0, kIris);
  EXPECT_EQ(terms.expected, 0.0);
  EXPECT_NEAR(terms.splitInfo, -(2 / 3.0) * std::log(2 / 3.0) - (1 / 3.0) * std::log(1 / 3.0), 1e-15);
}

/// A grower whose 120 training rows are made by `make(i)` (values and class; the number is set).
TreeGrower growerWith(const std::function<SampleRow(int)>& make) {
  TreeGrower grower{kIris, {}};
  for (int i = 0; i < kTrainingRows; ++i) {
    grower.trainingSet.push_back(make(i));
    grower.trainingSet.back()[0] = i + 1.0;
  }
  return grower;
}

TEST(TreeGrower, PureChildrenBecomeLeavesAndTiesGoToTheLowerAttribute) {
  // Attributes 1 and 2 both split into six pure groups; 0 and 3 hold one value.
  TreeGrower grower =
      growerWith([](int i) { return SampleRow{0, 5, 1.0 + i % 6, 11.0 + i % 6, 7, 1.0 + i % 3}; });
  const auto root = grower.buildRoot();
  EXPECT_FALSE(root->isLeaf);
  EXPECT_EQ(root->splitAttribute, 1);
  grower.expandNode(*root);

  EXPECT_EQ(grower.treeNodeCount, 7);
  EXPECT_EQ(root->branchValues, (std::vector<double>{1, 2, 3, 4, 5, 6}));
  ASSERT_EQ(root->children.size(), 6u);
  for (std::size_t k = 0; k < 6; ++k) {
    const TreeNode& leaf = *root->children[k];
    SCOPED_TRACE(k);
    EXPECT_TRUE(leaf.isLeaf);
    EXPECT_EQ(leaf.classCode, 1.0 + k % 3);
    EXPECT_EQ(leaf.onPath, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(leaf.pathValue, (std::vector<double>{-1, k + 1.0, -1, -1}));
    EXPECT_TRUE(leaf.branchValues.empty());
    EXPECT_TRUE(leaf.children.empty());
  }
  // Every operation leaves the training set in sample-number order.
  for (std::size_t i = 0; i < grower.trainingSet.size(); ++i) {
    EXPECT_EQ(grower.trainingSet[i][0], i + 1.0);
  }
}

TEST(TreeGrower, BelowTheRootTiesGoToTheLowerAttributeAndPathAttributesAreSkipped) {
  // Among the rows with attribute 0 = 1, attributes 1 and 2 split into two pure groups alike,
  // attribute 3 into four; attribute 0 is on the path.
  TreeGrower grower = growerWith(
      [](int i) { return SampleRow{0, 1.0 + i % 3, 1.0 + i % 6, 21.0 + i % 6, 1.0 + i % 4, 1.0 + i % 2}; });
  TreeNode node;
  node.onPath = {true, false, false, false};
  node.pathValue = {1, -1, -1, -1};
  EXPECT_EQ(grower.pathSubset(node).size(), 40u);
  EXPECT_EQ(grower.bestAttribute(node), 1);
  // A pure subset still scores 0 where an attribute has two values, above the start of -1.
  node.onPath = {true, true, false, false};
  node.pathValue = {1, 1, -1, -1};
  EXPECT_EQ(grower.bestAttribute(node), 3);
  EXPECT_EQ(grower.pureClass(node), 1);
  EXPECT_EQ(node.classCode, 1.0);
  // Every attribute left has one value: there is none to test.
  node.onPath = {true, true, false, true};
  node.pathValue = {1, 1, -1, 1};
  EXPECT_EQ(grower.pathSubset(node).size(), 10u);
  EXPECT_EQ(grower.bestAttribute(node), kNoAttribute);
}

TEST(TreeGrower, TrainingSetOfOneClassIsASingleLeafWithOneRule) {
  TreeGrower grower =
      growerWith([](int i) { return SampleRow{0, 1.0 + i % 7, 2.0 + i % 5, 3.0 + i % 3, 0.1 + i % 2, 2}; });
  const auto root = grower.buildRoot();
  grower.expandNode(*root);
  EXPECT_TRUE(root->isLeaf);
  EXPECT_EQ(root->classCode, 2.0);
  EXPECT_TRUE(root->children.empty());
  EXPECT_EQ(grower.treeNodeCount, 1);

  RuleSet rules;
  rules.extractRules(grower, *root);
  ASSERT_EQ(rules.ruleCount(), 1);
  EXPECT_EQ(rules.ruleTable[0], (RuleRow{{kAny, kAny, kAny, kAny}, 2}));
}

TEST(TreeGrower, RowsNoAttributeCanSplitGiveALeafOfTheFirstRowsClass) {
  // Attribute 0 = 1, 2, 3 is pure; the 30 rows of value 4 agree on every attribute but mix
  // classes 1 and 3, and their first row (sample 4) has class 2.
  TreeGrower grower = growerWith([](int i) {
    const double value = 1.0 + i % 4;
    double classCode = value;
    if (value == 4) classCode = i == 3 ? 2.0 : 1.0 + 2 * (i / 4 % 2);
    return SampleRow{0, value, 6, 7, 8, classCode};
  });
  const auto root = grower.buildRoot();
  grower.expandNode(*root);
  EXPECT_EQ(root->splitAttribute, 0);
  EXPECT_EQ(grower.treeNodeCount, 5);
  ASSERT_EQ(root->children.size(), 4u);
  const TreeNode& mixed = *root->children[3];
  EXPECT_TRUE(mixed.isLeaf);
  EXPECT_EQ(mixed.classCode, 2.0);
  EXPECT_TRUE(mixed.children.empty());

  // The mixed leaf still yields its rule, in leaf order.
  RuleSet rules;
  rules.extractRules(grower, *root);
  ASSERT_EQ(rules.ruleCount(), 4);
  EXPECT_EQ(rules.ruleTable[0], (RuleRow{{1.0, kAny, kAny, kAny}, 1}));
  EXPECT_EQ(rules.ruleTable[1], (RuleRow{{2.0, kAny, kAny, kAny}, 2}));
  EXPECT_EQ(rules.ruleTable[2], (RuleRow{{3.0, kAny, kAny, kAny}, 3}));
  EXPECT_EQ(rules.ruleTable[3], (RuleRow{{4.0, kAny, kAny, kAny}, 2}));
}

}  // namespace
}  // namespace gainratio
