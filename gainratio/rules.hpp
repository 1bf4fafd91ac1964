// Rules read off the leaves of a gain-ratio tree, one per leaf.
#pragma once

#include <optional>
#include <vector>

#include "gain_ratio_tree.hpp"
#include "sample_rows.hpp"

namespace gainratio {

/// A rule: for each attribute the value it requires (none: any value), and the class it gives.
/// Its number is its place in the rule table.
struct RuleRow {
  std::vector<std::optional<double>> conditions;
  double classCode = 0.0;

  bool operator==(const RuleRow&) const = default;
};

/// firstMatch's answer when no rule matches a row.
constexpr int kNoRule = -1;

/// The rule table of one repetition. A tree over the training rows has at most one leaf per row,
/// so it never holds more rules than there are training rows.
struct RuleSet {
  std::vector<RuleRow> ruleTable;

  int ruleCount() const { return static_cast<int>(ruleTable.size()); }

  /// Appends one rule per leaf below `node`, leaves from left to right (children in ascending
  /// branch value). Uses the grower's training set to find the leaves.
  void extractRules(TreeGrower& grower, TreeNode& node);

  /// The number of the first rule that `row` meets, or kNoRule.
  int firstMatch(const SampleRow& row) const;
};

/// Whether `row` meets every condition of `rule`: the value of each attribute with a condition
/// equals it exactly. The row's number and class take no part.
bool ruleMatches(const RuleRow& rule, const SampleRow& row);

}  // namespace gainratio
