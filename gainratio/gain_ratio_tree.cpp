// Gain-ratio tree growing: the ratio itself, path subsets, purity, attribute choice, expansion.
// Every ordering uses sortByKey: only the order of the keys matters to the tree.
#include "gain_ratio_tree.hpp"

#include <cassert>
#include <cmath>
#include <cstddef>

#include "key_sort.hpp"

namespace gainratio {

namespace {

// The end of the run of rows that share the value of rows[start] in `column`. The run holds
// rows[start] whatever its value, so the walks over runs always move on (a NaN, which equals
// nothing, never comes from a table: a missing number is kMissingNumber).
std::size_t runEnd(std::span<const SampleRow> rows, std::size_t start, std::size_t column) {
  std::size_t end = start + 1;
  while (end < rows.size() && rows[end][column] == rows[start][column]) ++end;
  return end;
}

// The entropy of the classes within one group of rows, classes 1 to classCount in turn.
double groupEntropy(std::span<const SampleRow> group, RowShape shape) {
  const double q = static_cast<double>(group.size());
  const auto column = static_cast<std::size_t>(shape.classColumn());
  std::vector<int> classRows(static_cast<std::size_t>(shape.classCount));  // rows of class c + 1
  for (const SampleRow& row : group) {
    const double code = row[column];
    if (code >= 1 && code <= shape.classCount) ++classRows[static_cast<std::size_t>(code) - 1];
  }
  double entropy = 0.0;
  for (int k : classRows) {
    const double f = k / q;
    if (f != 0) entropy = entropy - std::log(k / q) * f;
  }
  return entropy;
}

// Gives an inner node its children, not yet grown: one per distinct value of its split attribute
// among its rows, in ascending order, each counted as a node and with that value on its path.
void addChildren(TreeGrower& grower, TreeNode& node) {
  const auto slot = static_cast<std::size_t>(node.splitAttribute);
  const auto column = static_cast<std::size_t>(attributeColumn(node.splitAttribute));
  std::vector<SampleRow> rows = grower.pathSubset(node);
  sortByKey(rows, attributeColumn(node.splitAttribute));
  for (std::size_t start = 0, end = 0; start < rows.size(); start = end) {
    end = runEnd(rows, start, column);
    const double value = rows[start][column];
    auto child = std::make_unique<TreeNode>();
    ++grower.treeNodeCount;
    child->isLeaf = node.isLeaf;
    child->classCode = node.classCode;
    child->onPath = node.onPath;
    child->pathValue = node.pathValue;
    child->onPath[slot] = true;
    child->pathValue[slot] = value;
    node.branchValues.push_back(value);
    node.children.push_back(std::move(child));
  }
}

}  // namespace

double classEntropy(std::span<SampleRow> rows, RowShape shape) {
  const double count = static_cast<double>(rows.size());
  const auto column = static_cast<std::size_t>(shape.classColumn());
  sortByKey(rows, shape.classColumn());
  double h = 0.0;
  for (std::size_t start = 0, end = 0; start < rows.size(); start = end) {
    end = runEnd(rows, start, column);
    const double q = static_cast<double>(end - start);
    const double p = q / count;
    h = h - std::log(q / count) * p;
  }
  return h;
}

GainRatioTerms gainRatioTerms(std::span<SampleRow> rows, int attribute, RowShape shape) {
  const auto column = static_cast<std::size_t>(attributeColumn(attribute));
  const double count = static_cast<double>(rows.size());
  const double h = classEntropy(rows, shape);

  // Split information and expected entropy, over the groups of equal attribute value.
  sortByKey(rows, attributeColumn(attribute));
  double splitInfo = 0.0;
  double expected = 0.0;
  for (std::size_t start = 0, end = 0; start < rows.size(); start = end) {
    end = runEnd(rows, start, column);
    const double q = static_cast<double>(end - start);
    splitInfo = splitInfo - std::log(q / count) * (q / count);
    expected = (q / count) * groupEntropy(rows.subspan(start, end - start), shape) + expected;
  }

  GainRatioTerms terms;
  terms.entropy = h;
  terms.expected = expected;
  terms.gain = h - expected;
  terms.splitInfo = splitInfo;
  terms.ratio = splitInfo == 0.0 ? kSingleValueRatio : terms.gain / splitInfo;
  return terms;
}

double gainRatio(std::span<SampleRow> rows, int attribute, RowShape shape) {
  return gainRatioTerms(rows, attribute, shape).ratio;
}

std::vector<SampleRow> TreeGrower::pathSubset(const TreeNode& node) {
  assert(node.onPath.size() == static_cast<std::size_t>(shape.attributeCount));
  sortByKey(trainingSet, 0);
  std::vector<SampleRow> subset;
  for (const SampleRow& row : trainingSet) {
    bool selected = true;
    for (int a = 0; a < shape.attributeCount && selected; ++a) {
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
  const auto column = static_cast<std::size_t>(shape.classColumn());
  for (const SampleRow& row : rows) {
    if (row[column] != rows.front()[column]) return 0;
  }
  const int classCode = static_cast<int>(rows.front()[column]);
  node.classCode = classCode;
  return classCode;
}

std::unique_ptr<TreeNode> TreeGrower::buildRoot() {
  auto root = std::make_unique<TreeNode>();
  ++treeNodeCount;
  root->onPath.assign(static_cast<std::size_t>(shape.attributeCount), false);
  root->pathValue.assign(static_cast<std::size_t>(shape.attributeCount), -1.0);

  // A training set of one class is a single leaf.
  if (const int classCode = pureClass(*root); classCode != 0) {
    root->isLeaf = true;
    return root;
  }

  // Test the attribute of the largest positive gain ratio.
  double best = 0.0;
  root->splitAttribute = 0;
  for (int a = 0; a < shape.attributeCount; ++a) {
    const double ratio = gainRatio(trainingSet, a, shape);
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
  for (int a = 0; a < shape.attributeCount; ++a) {
    if (node.onPath[static_cast<std::size_t>(a)]) continue;
    const double ratio = gainRatio(rows, a, shape);
    if (ratio > best) {
      best = ratio;
      result = a;
    }
  }
  return result;
}

void TreeGrower::expandNode(TreeNode& node) {
  if (node.isLeaf) return;
  assert(node.splitAttribute >= 0 && node.splitAttribute < shape.attributeCount);

  // One child per value of the split attribute among the node's rows, in ascending order.
  addChildren(*this, node);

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
      child->classCode = pathSubset(*child).front()[static_cast<std::size_t>(shape.classColumn())];
      continue;
    }
    expandNode(*child);
  }
}

}  // namespace gainratio
