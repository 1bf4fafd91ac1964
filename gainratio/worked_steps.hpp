// The --steps lines of gainratio: the working at every node, the rules, and each test row's rule.
#pragma once

#include "common/steps.hpp"
#include "experiment.hpp"
#include "gain_ratio_tree.hpp"
#include "rules.hpp"
#include "sample_table.hpp"

namespace gainratio {

/// Once per run, before its first repetition: the logarithm of every figure (natural: nats) and
/// how the figures of a node are made. Nothing when off.
void showFormulas(const common::Steps& steps);

/// The working of a grown tree, node by node in the order it was grown (depth first, children in
/// ascending branch value): the rows that reach each node and their class counts; at an inner node
/// the class entropy H of its rows, for every attribute not on its path the expected entropy E,
/// the gain, split information and gain ratio, the attribute chosen and why (with the full digits
/// of any ratio that prints like the chosen one without equalling it), and its branch values; at a
/// leaf, why it is one. The figures are computed again from the grower's training set, which is
/// left in sample-number order. Names and values as `table` shows them. Nothing when off.
void showTree(const common::Steps& steps, const SampleTable& table, TreeGrower& grower, const TreeNode& root);

/// Every rule on one line, its conditions ("-" for any value) and its class. Nothing when off.
void showRules(const common::Steps& steps, const SampleTable& table, const RuleSet& rules);

/// For each test row, in order: the first rule it meets and whether that rule's class is right, or
/// that no rule matched. Nothing when off.
void showRecognition(const common::Steps& steps, const SampleTable& table, const Repetition& repetition);

}  // namespace gainratio
