// The --steps lines of gainratio: the working at every node, the rules, and each test row's rule.
#pragma once

#include <string_view>

#include "common/steps.hpp"
#include "experiment.hpp"
#include "gain_ratio_tree.hpp"
#include "rules.hpp"

namespace gainratio {

/// "sepal length", "sepal width", "petal length" or "petal width" for attribute 0 to 3.
std::string_view attributeName(int attribute);

/// The working of a grown tree, node by node in the order it was grown (depth first, children in
/// ascending branch value): the rows that reach each node and their class counts; at an inner node
/// the gain, split information and gain ratio of every attribute not on its path, the attribute
/// chosen and why, and its branch values; at a leaf, why it is one. The figures are computed again
/// from the grower's training set, which is left in sample-number order. Nothing when off.
void showTree(const common::Steps& steps, TreeGrower& grower, const TreeNode& root);

/// Every rule on one line, its four conditions ("-" for any value) and its class. Nothing when off.
void showRules(const common::Steps& steps, const RuleSet& rules);

/// For each test row, in order: the first rule it meets and whether that rule's class is right, or
/// that no rule matched. Nothing when off.
void showRecognition(const common::Steps& steps, const Repetition& repetition);

}  // namespace gainratio
