// Rules read off the leaves of a gain-ratio tree, one per leaf.
#pragma once

#include <array>

#include "gain_ratio_tree.hpp"
#include "sample_rows.hpp"

namespace gainratio {

/// A rule, laid out like a SampleRow: column 0 the rule number, column a + 1 the value required of
/// attribute a (0.0: any value), column 5 the class it gives.
using RuleRow = std::array<double, 6>;

/// firstMatch's answer when no rule matches a row.
constexpr int kNoRule = -1;

/// The rule table of one repetition. A tree over the training rows has at most one leaf per row,
/// so it never holds more than kTrainingRows rules.
struct RuleSet {
  std::array<RuleRow, kTrainingRows> ruleTable{};
  int ruleCount = 0;

  /// Appends one rule per leaf below `node`, leaves from left to right (children in ascending
  /// branch value). Uses the grower's training set to find the leaves.
  void extractRules(TreeGrower& grower, TreeNode& node);

  /// The number of the first rule that `row` meets, or kNoRule.
  int firstMatch(const SampleRow& row) const;
};

/// Whether `row` meets every condition of `rule`: equal value (exactly) wherever the rule's
/// condition is not 0.0. Rule number and class take no part.
bool ruleMatches(const RuleRow& rule, const SampleRow& row);

}  // namespace gainratio
