// The experiment's samples and its steps: the ordered Iris table, random split, recognition.
#pragma once

#include <cstddef>
#include <vector>

#include "common/evaluation.hpp"
#include "common/random.hpp"
#include "gain_ratio_tree.hpp"
#include "iris_table.hpp"
#include "rules.hpp"
#include "sample_table.hpp"

namespace gainratio {

/// The classic experiment on the built-in table: 120 training and 30 test rows, twice.
constexpr int kTrainingRows = 120;
constexpr int kTestRows = 30;
constexpr int kRepetitionCount = 2;

/// The most rows a table may have: a draw picks row rand() % rows, and rand() gives 0 to 32767.
constexpr std::size_t kMostSampleRows = common::RuntimeRandom::kRandMax + 1;

/// The built-in table (attributes sepal length, sepal width, petal length, petal width; classes
/// 1, 2, 3) sorted by columns 1, 2, 3 and then 4; the draws pick rows by their position in the
/// order this leaves, ties included. A run orders it once and only reads it after that.
SampleTable orderedSampleTable();

/// How the test rows of one repetition fared against its rules; the three add up to the test rows.
struct RecognitionCounts {
  int rightCount = 0;
  int wrongCount = 0;
  int cannotCount = 0;
};

/// Everything one repetition works on, made fresh for each: the training set and the node count
/// (inside the grower), the test set, and the rules.
struct Repetition {
  TreeGrower grower;  // holds trainingSet and treeNodeCount
  std::vector<SampleRow> testSet;
  RuleSet rules;  // holds ruleTable

  /// Draws `trainingRows` distinct rows of `sampleTable` at random (rand() % rows, drawn again
  /// while the row is taken) into the training set, puts the rows left over into the test set in
  /// table order, and renumbers both sets from 1. Needs at most kMostSampleRows rows, and no more
  /// training rows than rows (std::length_error otherwise, where the draw could never end).
  void drawSets(const SampleTable& sampleTable, std::size_t trainingRows, common::RuntimeRandom& rng);

  /// Classifies every test row by the first rule that matches it.
  RecognitionCounts recognizeTestSet() const;

  /// The same recognition as the suite's evaluation: each test row's class against the class of
  /// the first rule it meets (none when no rule does), classes as `sampleTable` names them.
  common::ConfusionMatrix confusion(const SampleTable& sampleTable) const;
};

}  // namespace gainratio
