// The gain-ratio decision tree: every attribute value seen at a node gets its own branch.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "sample_rows.hpp"

namespace gainratio {

/// bestAttribute's answer when every attribute left has a single value among the node's rows.
constexpr int kNoAttribute = -1;
/// The gain ratio of an attribute that has a single value among the rows (split information 0).
constexpr double kSingleValueRatio = -10000.0;

/// A node of the tree. Its path subset is the training rows whose value of attribute a equals
/// pathValue[a] for every a with onPath[a] set; it is never empty. onPath and pathValue hold one
/// entry per attribute.
struct TreeNode {
  bool isLeaf = false;
  double classCode = 0.0;  // of a leaf; 0.0 in inner nodes
  std::vector<bool> onPath;
  std::vector<double> pathValue;  // -1.0 where the attribute is not on the path
  int splitAttribute = 0;         // the attribute an inner node tests
  /// Ascending values of splitAttribute, one per child; empty in a leaf.
  std::vector<double> branchValues;
  std::vector<std::unique_ptr<TreeNode>> children;  // children[k] belongs to branchValues[k]
};

/// The terms of a gain ratio, in natural logarithms (nats): the class entropy H of the rows, the
/// expected entropy E of the groups of equal attribute value (each group's class entropy weighted
/// by its share of the rows), the information gain H - E and the split information SI.
struct GainRatioTerms {
  double entropy = 0.0;   // H
  double expected = 0.0;  // E
  double gain = 0.0;      // H - E
  double splitInfo = 0.0;
  double ratio = 0.0;  // gain / splitInfo, or kSingleValueRatio when splitInfo is 0
};

/// H, the entropy of the rows' classes in nats: -sum p ln p over the runs of equal class code in
/// ascending code (p: a run's share of the rows); 0 for no rows. Sorts the rows by class.
double classEntropy(std::span<SampleRow> rows, RowShape shape);

/// Gain ratio of `attribute` over `rows` of the given shape, with its terms: H = -sum p ln p over
/// the classes (p: a class's share of the rows), then over the groups of equal attribute value, in
/// ascending value, SI = -sum (q/n) ln(q/n) and E = sum (q/n) Hv (q: a group's rows, Hv: its class
/// entropy, classes 1 to classCount); the ratio is kSingleValueRatio when all rows share one value
/// (SI = 0). Computed in one fixed order, so two attributes splitting the rows alike give
/// bit-identical ratios, and the result does not depend on the order of `rows`. Reorders `rows`.
GainRatioTerms gainRatioTerms(std::span<SampleRow> rows, int attribute, RowShape shape);

/// gainRatioTerms(rows, attribute, shape).ratio.
double gainRatio(std::span<SampleRow> rows, int attribute, RowShape shape);

/// Grows the tree of one repetition from `trainingSet` and counts the nodes it creates.
/// Every operation re-derives a node's rows from the training set, which it leaves in ascending
/// sample-number order.
struct TreeGrower {
  RowShape shape;
  std::vector<SampleRow> trainingSet;
  int treeNodeCount = 0;

  /// The node's path subset, copied, in ascending sample-number order.
  std::vector<SampleRow> pathSubset(const TreeNode& node);

  /// The class code (1 or more) when the node's rows share one class, also stored in
  /// node.classCode; else 0.
  int pureClass(TreeNode& node);

  /// The root, testing the attribute of the largest positive gain ratio (the lowest index among
  /// equals, attribute 0 when none is positive). A training set of one class gives a root that is
  /// already a leaf.
  std::unique_ptr<TreeNode> buildRoot();

  /// The attribute to test at a node below the root: the largest gain ratio among the attributes
  /// not yet on its path, the lowest index among equals; kNoAttribute when each has a single value.
  int bestAttribute(const TreeNode& node);

  /// Gives the node one child per distinct value of its splitAttribute, in ascending order, and
  /// grows each child's subtree depth first: a pure child becomes a leaf of its class, a child with
  /// no attribute left a leaf of its first row's class. A leaf stays as it is.
  void expandNode(TreeNode& node);
};

}  // namespace gainratio
