// Gain-ratio tree growing: the ratio itself, path subsets, purity, attribute choice, expansion.
#include "gain_ratio_tree.hpp"

#include <cassert>
#include <cmath>
#include <cstddef>

namespace gainratio {

GainRatioTerms gainRatioTerms(std::span<SampleRow> rows, int attribute) {
  const auto column = static_cast<std::size_t>(attributeColumn(attribute));
  const double count = static_cast<double>(rows.size());

  // Class entropy, over the runs of equal class code.
  sortRows(rows, kClassColumn);
  double h = 0.0;
  for (std::size_t start = 0; start < rows.size();) {
    std::size_t end = start;
    while (end < rows.size() && rows[end][kClassColumn] == rows[start][kClassColumn]) ++end;
    const double q = static_cast<double>(end - start);
    const double p = q / count;
    h = h - std::log(q / count) * p;
    start = end;
  }

  // Split information and expected entropy, over the groups of equal attribute value.
  sortRows(rows, attributeColumn(attribute));
  double splitInfo = 0.0;
  double expected = 0.0;
  for (std::size_t start = 0; start < rows.size();) {
    std::size_t end = start;
    while (end < rows.size() && rows[end][column] == rows[start][column]) ++end;
    const double q = static_cast<double>(end - start);
    splitInfo = splitInfo - std::log(q / count) * (q / count);
    std::array<int, 3> classRows{};  // rows of class codes 1, 2, 3; other codes are not counted
    for (std::size_t i = start; i < end; ++i) {
      for (int c = 1; c <= 3; ++c) {
        if (rows[i][kClassColumn] == c) ++classRows[static_cast<std::size_t>(c - 1)];
      }
    }
    double groupEntropy = 0.0;
    for (int k : classRows) {
      const double f = k / q;
      if (f != 0) groupEntropy = groupEntropy - std::log(k / q) * f;
    }
    expected = (q / count) * groupEntropy + expected;
    start = end;
  }

  GainRatioTerms terms;
  terms.gain = h - expected;
  terms.splitInfo = splitInfo;
  terms.ratio = splitInfo == 0.0 ? kSingleValueRatio : terms.gain / splitInfo;
  return terms;
}

double gainRatio(std::span<SampleRow> rows, int attribute) { return gainRatioTerms(rows, attribute).ratio; }

std::vector<SampleRow> TreeGrower::pathSubset(const TreeNode& node) {
  sortRows(trainingSet, 0);
  std::vector<SampleRow> subset;
  for (const SampleRow& row : trainingSet) {
    bool selected = true;
    for (int a = 0; a < kAttributeCount; ++a) {
      const auto slot = static_cast<std::size_t>(a);
      if (node.onPath[slot] && row[static_cast<std::size_t>(attributeColumn(a))] != node.pathValue[slot]) {
        selected = false;
      }
    }
    if (selected) subset.push_back(row);
  }
  return subset;
}

int TreeGrower::pureClass(TreeNode& node) {
  const std::vector<SampleRow> rows = pathSubset(node);
  if (rows.empty()) return 0;  // a node of this tree always holds rows
  for (const SampleRow& row : rows) {
    if (row[kClassColumn] != rows.front()[kClassColumn]) return 0;
  }
  const int classCode = static_cast<int>(rows.front()[kClassColumn]);
  node.classCode = classCode;
  return classCode;
}

std::unique_ptr<TreeNode> TreeGrower::buildRoot() {
  auto root = std::make_unique<TreeNode>();
  ++treeNodeCount;

  // A training set of one class is a single leaf.
  if (const int classCode = pureClass(*root); classCode != 0) {
    root->isLeaf = true;
    return root;
  }

  // Test the attribute of the largest positive gain ratio.
  double best = 0.0;
  root->splitAttribute = 0;
  for (int a = 0; a < kAttributeCount; ++a) {
    const double ratio = gainRatio(trainingSet, a);
    if (ratio > best) {
      best = ratio;
      root->splitAttribute = a;
    }
  }
  return root;
}

int TreeGrower::bestAttribute(const TreeNode& node) {
  std::vector<SampleRow> rows = pathSubset(node);
  double best = -1.0;
  int result = kNoAttribute;
  for (int a = 0; a < kAttributeCount; ++a) {
    if (node.onPath[static_cast<std::size_t>(a)]) continue;
    const double ratio = gainRatio(rows, a);
    if (ratio > best) {
      best = ratio;
      result = a;
    }
  }
  return result;
}

void TreeGrower::expandNode(TreeNode& node) {
  if (node.isLeaf) return;
  const int attribute = node.splitAttribute;
  assert(attribute >= 0 && attribute < kAttributeCount);
  const auto slot = static_cast<std::size_t>(attribute);
  const auto column = static_cast<std::size_t>(attributeColumn(attribute));

  // One child per run of equal value, in ascending order of the value.
  std::vector<SampleRow> rows = pathSubset(node);
  sortRows(rows, attributeColumn(attribute));
  for (std::size_t start = 0; start < rows.size();) {
    const double value = rows[start][column];
    std::size_t end = start;
    while (end < rows.size() && rows[end][column] == value) ++end;
    auto child = std::make_unique<TreeNode>();
    ++treeNodeCount;
    child->isLeaf = node.isLeaf;
    child->classCode = node.classCode;
    child->onPath = node.onPath;
    child->pathValue = node.pathValue;
    child->onPath[slot] = true;
    child->pathValue[slot] = value;
    node.branchValues.push_back(value);
    node.children.push_back(std::move(child));
    start = end;
  }

  // Each child's subtree is complete before the next child is looked at.
  for (const std::unique_ptr<TreeNode>& child : node.children) {
    if (const int classCode = pureClass(*child); classCode != 0) {
      child->isLeaf = true;
      child->classCode = classCode;
      continue;
    }
    child->splitAttribute = bestAttribute(*child);
    if (child->splitAttribute == kNoAttribute) {
      // Rows that agree on every attribute but not on the class: the first row decides.
      child->isLeaf = true;
      child->classCode = pathSubset(*child).front()[kClassColumn];
      continue;
    }
    expandNode(*child);
  }
}

}  // namespace gainratio
