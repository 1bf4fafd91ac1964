// The draws of a small table worked by hand, and the figures of both repetitions on the built-in
// Iris table with the unseeded generator.
#include "experiment.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/number_format.hpp"
#include "common/random.hpp"

namespace gainratio {
namespace {

constexpr std::nullopt_t kAny = std::nullopt;  // no condition on that attribute

std::string lineOf(const SampleTable& table, const SampleRow& row) {
  std::ostringstream out;
  common::useDefaultNumberFormat(out);
  printRows(out, table, std::span(&row, 1));
  return out.str();
}

std::string sixDigits(double value) {
  std::ostringstream out;
  common::useDefaultNumberFormat(out);
  out << value;
  return out.str();
}

struct TreeShape {
  int nodes = 0;
  int leaves = 0;
  int levels = 0;
};

TreeShape shapeOf(const TreeNode& node, int level = 1) {
  TreeShape shape{1, node.isLeaf ? 1 : 0, level};
  for (const auto& child : node.children) {
    const TreeShape below = shapeOf(*child, level + 1);
    shape.nodes += below.nodes;
    shape.leaves += below.leaves;
    shape.levels = std::max(shape.levels, below.levels);
  }
  return shape;
}

/// Attribute values and class of rows, sorted, for comparing sets that hold equal samples.
template <typename Rows>
std::vector<std::array<double, 5>> contentOf(const Rows& rows) {
  std::vector<std::array<double, 5>> content;
  for (const auto& row : rows) content.push_back({row[1], row[2], row[3], row[4], row[5]});
  std::sort(content.begin(), content.end());
  return content;
}

TEST(Experiment, InitialOrderingIsByPetalWidthWithTheSelectionSortsTies) {
  const SampleTable sampleTable = orderedSampleTable();
  std::vector<double> firstTen;
  for (std::size_t i = 0; i < 10; ++i) firstTen.push_back(sampleTable.rows[i][0]);
  EXPECT_EQ(firstTen, (std::vector<double>{14, 13, 10, 35, 38, 33, 43, 3, 37, 9}));
  for (std::size_t i = 1; i < sampleTable.rows.size(); ++i) {
    EXPECT_LE(sampleTable.rows[i - 1][4], sampleTable.rows[i][4]);
  }
  EXPECT_EQ(contentOf(sampleTable.rows), contentOf(kIrisTable));
}

TEST(Experiment, TheSeedSetsTheFirstDrawnRow) {
  // First draw: state = seed * 214013 + 2531011, rand = (state >> 16) & 32767, row = rand % 150.
  //   seed 0: 2531011 >> 16 = 38;  seed 1: 2745024 >> 16 = 41;  seed 2: 2959037 >> 16 = 45;
  //   seed 3: 3173050 >> 16 = 48.  An unseeded generator starts as seed 1 does.
  struct {
    std::optional<std::uint32_t> seed;
    std::size_t firstRow;
  } cases[] = {{std::nullopt, 41}, {0u, 38}, {1u, 41}, {2u, 45}, {3u, 48}};
  const SampleTable sampleTable = orderedSampleTable();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed ? std::to_string(*c.seed) : "unseeded");
    common::RuntimeRandom rng;
    if (c.seed) rng.srand(*c.seed);
    Repetition repetition;
    repetition.drawSets(sampleTable, kTrainingRows, rng);
    SampleRow expected = sampleTable.rows[c.firstRow];
    expected[0] = 1;  // renumbered: first in the training set
    EXPECT_EQ(repetition.grower.trainingSet[0], expected);
  }
}

/// The value of every row of `rows` (attribute 0), in order.
std::vector<double> valuesOf(const std::vector<SampleRow>& rows) {
  std::vector<double> values;
  for (const SampleRow& row : rows) values.push_back(row[1]);
  return values;
}

TEST(DrawSets, ASmallTableSplitByHand) {
  // Five rows with the values 50, 10, 40, 20, 30 of one attribute: the draw's order is ascending,
  // positions 0 to 4 holding 10, 20, 30, 40, 50. A draw is rand() % 5, again while taken, where
  // rand() = (state >> 16) & 32767 after state = state * 214013 + 2531011 (mod 2^32).
  //   Unseeded (state 1): 41, 18467, 6334 give positions 1, 2, 4: training 20, 30, 50; test 10, 40.
  //   Seed 3: the states 3173050, 471647893, 2756632324, 2743275959, 460785054, 1545176553 give
  //   48, 7196, 9294, 9091, 7031, 23577, so positions 3, 1, 4, 1 (taken), 1 (taken), 2: training
  //   40, 20, 50, 30; test 10.
  struct {
    std::optional<std::uint32_t> seed;
    std::size_t trainingRows;
    std::vector<double> training, test;
  } cases[] = {{std::nullopt, 3, {20, 30, 50}, {10, 40}}, {3u, 4, {40, 20, 50, 30}, {10}}};
  SampleTable table;
  table.attributeNames = {"x"};
  table.nominalValues.resize(1);
  table.classNames = {"low", "high"};
  table.rows = {{1, 50, 2}, {2, 10, 1}, {3, 40, 2}, {4, 20, 1}, {5, 30, 1}};
  orderSamples(table);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed ? "seed 3" : "unseeded");
    common::RuntimeRandom rng;
    if (c.seed) rng.srand(*c.seed);
    Repetition repetition;
    repetition.drawSets(table, c.trainingRows, rng);
    EXPECT_EQ(valuesOf(repetition.grower.trainingSet), c.training);
    EXPECT_EQ(valuesOf(repetition.testSet), c.test);
    // Renumbered from 1 in each set.
    EXPECT_EQ(repetition.grower.trainingSet.back()[0], static_cast<double>(c.trainingRows));
    EXPECT_EQ(repetition.testSet.front()[0], 1.0);
  }

  // A draw that could never end is refused: more training rows than rows.
  common::RuntimeRandom rng;
  Repetition repetition;
  EXPECT_THROW(repetition.drawSets(table, 6, rng), std::length_error);
}

/// What one repetition must show: hand-checked figures of the built-in run.
struct ExpectedRepetition {
  std::array<const char*, 4> rootRatios;
  std::size_t branches;
  TreeShape shape;
  int rules;
  RecognitionCounts counts;
};

TEST(Experiment, BothRepetitionsGiveTheKnownTreesRulesAndRates) {
  const std::array<ExpectedRepetition, 2> expected = {{
      {{"0.186565", "0.140953", "0.302682", "0.368046"}, 21, {38, 34, 3}, 34, {20, 4, 6}},
      {{"0.182243", "0.131481", "0.289412", "0.349865"}, 22, {45, 39, 4}, 39, {24, 1, 5}},
  }};
  const SampleTable sampleTable = orderedSampleTable();
  common::RuntimeRandom rng;
  for (std::size_t r = 0; r < expected.size(); ++r) {
    SCOPED_TRACE(testing::Message() << "repetition " << r);
    const ExpectedRepetition& want = expected[r];
    Repetition experiment;  // fresh tables: no nodes, no rules yet
    TreeGrower& grower = experiment.grower;
    experiment.drawSets(sampleTable, kTrainingRows, rng);

    // Every sample lands in exactly one of the two sets, numbered from 1 in each.
    ASSERT_EQ(grower.trainingSet.size(), 120u);
    ASSERT_EQ(experiment.testSet.size(), 30u);
    std::vector<SampleRow> both(grower.trainingSet.begin(), grower.trainingSet.end());
    both.insert(both.end(), experiment.testSet.begin(), experiment.testSet.end());
    EXPECT_EQ(contentOf(both), contentOf(kIrisTable));
    EXPECT_EQ(grower.trainingSet.back()[0], 120.0);
    EXPECT_EQ(experiment.testSet.back()[0], 30.0);
    if (r == 0) {
      EXPECT_EQ(lineOf(sampleTable, grower.trainingSet[0]), "1,5,3.4,1.6,0.4,1,\n");
      EXPECT_EQ(lineOf(sampleTable, grower.trainingSet[1]), "2,5.5,4.2,1.4,0.2,1,\n");
      EXPECT_EQ(lineOf(sampleTable, grower.trainingSet[2]), "3,5.1,3.8,1.5,0.3,1,\n");
      EXPECT_EQ(lineOf(sampleTable, grower.trainingSet[119]), "120,7.9,3.8,6.4,2,3,\n");
      EXPECT_EQ(lineOf(sampleTable, experiment.testSet[0]), "1,4.8,3,1.4,0.1,1,\n");
      EXPECT_EQ(lineOf(sampleTable, experiment.testSet[29]), "30,7.7,2.6,6.9,2.3,3,\n");
    }

    std::vector<SampleRow> rows = grower.trainingSet;
    for (int a = 0; a < 4; ++a) {
      EXPECT_EQ(sixDigits(gainRatio(rows, a, grower.shape)), want.rootRatios[static_cast<std::size_t>(a)]);
    }

    const auto root = grower.buildRoot();
    grower.expandNode(*root);
    EXPECT_EQ(root->splitAttribute, 3);
    ASSERT_EQ(root->branchValues.size(), want.branches);
    EXPECT_EQ(root->children.size(), want.branches);
    EXPECT_EQ(std::vector<double>(root->branchValues.begin(), root->branchValues.begin() + 5),
              (std::vector<double>{0.1, 0.2, 0.3, 0.4, 0.5}));
    const TreeShape shape = shapeOf(*root);
    EXPECT_EQ(grower.treeNodeCount, want.shape.nodes);
    EXPECT_EQ(shape.nodes, want.shape.nodes);
    EXPECT_EQ(shape.leaves, want.shape.leaves);
    EXPECT_EQ(shape.levels, want.shape.levels);

    experiment.rules.extractRules(grower, *root);
    EXPECT_EQ(experiment.rules.ruleCount(), want.rules);
    EXPECT_EQ(experiment.rules.ruleTable[0], (RuleRow{{kAny, kAny, kAny, 0.1}, 1}));
    EXPECT_EQ(experiment.rules.ruleTable[1], (RuleRow{{kAny, kAny, kAny, 0.2}, 1}));
    EXPECT_EQ(experiment.rules.ruleTable[2], (RuleRow{{kAny, kAny, kAny, 0.3}, 1}));

    const RecognitionCounts counts = experiment.recognizeTestSet();
    EXPECT_EQ(counts.rightCount, want.counts.rightCount);
    EXPECT_EQ(counts.wrongCount, want.counts.wrongCount);
    EXPECT_EQ(counts.cannotCount, want.counts.cannotCount);
  }
}

}  // namespace
}  // namespace gainratio
