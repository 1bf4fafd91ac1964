// The tables of the Iris experiment and its steps: ordering, random split, recognition.
#pragma once

#include <array>

#include "common/random.hpp"
#include "gain_ratio_tree.hpp"
#include "iris_table.hpp"
#include "rules.hpp"
#include "sample_rows.hpp"

namespace gainratio {

constexpr int kTestRows = 30;
constexpr int repetitionCount = 2;

/// How the test rows of one repetition fared against its rules; the three add up to kTestRows.
struct RecognitionCounts {
  int rightCount = 0;
  int wrongCount = 0;
  int cannotCount = 0;
};

/// Everything one run works on. The sample table is ordered once and only read after that; the
/// training set (inside the grower), the test set and the rules are refilled by every repetition.
struct Experiment {
  std::array<SampleRow, kSampleCount> sampleTable = kIrisTable;
  std::array<SampleRow, kTestRows> testSet{};
  TreeGrower grower;  // holds trainingSet and treeNodeCount
  RuleSet rules;      // holds ruleTable and ruleCount

  /// Sorts the sample table by columns 1, 2, 3 and then 4; the draws pick rows by their position
  /// in the order this leaves, ties included.
  void orderSampleTable();

  /// Draws kTrainingRows distinct rows of the sample table at random (rand() % 150, drawn again
  /// while the row is taken) into the training set, puts the rows left over into the test set in
  /// table order, and renumbers both sets from 1.
  void drawSets(common::RuntimeRandom& rng);

  /// Classifies every test row by the first rule that matches it.
  RecognitionCounts recognizeTestSet() const;
};

}  // namespace gainratio
