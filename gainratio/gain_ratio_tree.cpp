// Gain-ratio tree growing: the ratio itself, path subsets, purity, attribute choice, expansion.
#include "gain_ratio_tree.hpp"

#include <cassert>
#include <cmath>
#include <cstddef>

namespace gainratio {

namespace {

// The end of the run of rows that share the value of rows[start] in `column`.
std::size_t runEnd(std::span<const SampleRow> rows, std::size_t start, std::size_t column) {
  std::size_t end = start;
  while (end < rows.size() && rows[end][column] == rows[start][column]) ++end;
  return end;
}

// H, the entropy of the rows' classes, over the runs of equal class code. Sorts the rows by class.
double classEntropy(std::span<SampleRow> rows) {
  const double count = static_cast<double>(rows.size());
  sortRows(rows, kClassColumn);
  double h = 0.0;
  for (std::size_t start = 0, end = 0; start < rows.size(); start = end) {
    end = runEnd(rows, start, kClassColumn);
    const double q = static_cast<double>(end - start);
    const double p = q / count;
    h = h - std::log(q / count) * p;
  }
  return h;
}

// The entropy of the classes within one group of rows; codes other than 1, 2 and 3 are not counted.
double groupEntropy(std::span<const SampleRow> group) {
  const double q = static_cast<double>(group.size());
  std::array<int, 3> classRows{};  // rows of class codes 1, 2, 3
  for (const SampleRow& row : group) {
    for (int c = 1; c <= 3; ++c) {
      if (row[kClassColumn] == c) ++classRows[static_cast<std::size_t>(c - 1)];
    }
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
  sortRows(rows, attributeColumn(node.splitAttribute));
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

GainRatioTerms gainRatioTerms(std::span<SampleRow> rows, int attribute) {
  const auto column = static_cast<std::size_t>(attributeColumn(attribute));
  const double count = static_cast<double>(rows.size());
  const double h = classEntropy(rows);

  // Split information and expected entropy, over the groups of equal attribute value.
  sortRows(rows, attributeColumn(attribute));
  double splitInfo = 0.0;
  double expected = 0.0;
  for (std::size_t start = 0, end = 0; start < rows.size(); start = end) {
    end = runEnd(rows, start, column);
    const double q = static_cast<double>(end - start);
    splitInfo = splitInfo - std::log(q / count) * (q / count);
    expected = (q / count) * groupEntropy(rows.subspan(start, end - start)) + expected;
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
  assert(node.splitAttribute >= 0 && node.splitAttribute < kAttributeCount);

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
      child->classCode = pathSubset(*child).front()[kClassColumn];
      continue;
    }
    expandNode(*child);
  }
}

}  // namespace gainratio
