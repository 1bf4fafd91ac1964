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
constexpr int kRepetitionCount = 2;

using SampleTable = std::array<SampleRow, kSampleCount>;

/// The built-in table sorted by columns 1, 2, 3 and then 4; the draws pick rows by their position
/// in the order this leaves, ties included. A run orders it once and only reads it after that.
SampleTable orderedSampleTable();

/// How the test rows of one repetition fared against its rules; the three add up to kTestRows.
struct RecognitionCounts {
  int rightCount = 0;
  int wrongCount = 0;
  int cannotCount = 0;
};

/// Everything one repetition works on, made fresh for each: the training set and the node count
/// (inside the grower), the test set, and the rules with their count.
struct Repetition {
  TreeGrower grower;  // holds trainingSet and treeNodeCount
  std::array<SampleRow, kTestRows> testSet{};
  RuleSet rules;  // holds ruleTable and ruleCount

  /// Draws kTrainingRows distinct rows of `sampleTable` at random (rand() % 150, drawn again
  /// while the row is taken) into the training set, puts the rows left over into the test set in
  /// table order, and renumbers both sets from 1.
  void drawSets(const SampleTable& sampleTable, common::RuntimeRandom& rng);

  /// Classifies every test row by the first rule that matches it.
  RecognitionCounts recognizeTestSet() const;
};

}  // namespace gainratio
