// The --steps lines of gainratio, computed from the grown tree, the rule table and the test set.
#include "worked_steps.hpp"

#include <array>
#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/number_format.hpp"

namespace gainratio {
namespace {

constexpr std::array<std::string_view, kAttributeCount> kAttributeNames = {"sepal length", "sepal width",
                                                                           "petal length", "petal width"};
/// Width of an attribute's name and of a figure in the aligned gain-ratio lines.
constexpr std::size_t kNameWidth = 12;
constexpr std::size_t kFigureWidth = 9;

/// `value` in the default number format (six significant digits), padded to `width` when given.
std::string figure(double value, std::size_t width = 0) {
  std::ostringstream text;
  common::useDefaultNumberFormat(text);
  text << value;
  std::string result = text.str();
  if (result.size() < width) result.append(width - result.size(), ' ');
  return result;
}

std::string padded(std::string_view text, std::size_t width) {
  std::string result(text);
  if (result.size() < width) result.append(width - result.size(), ' ');
  return result;
}

/// Rows of class codes 1, 2 and 3, as "a/b/c".
std::string classCounts(const std::vector<SampleRow>& rows) {
  std::array<int, 3> counts{};
  for (const SampleRow& row : rows) {
    for (int c = 1; c <= 3; ++c) {
      if (row[kClassColumn] == c) ++counts[static_cast<std::size_t>(c - 1)];
    }
  }
  return std::to_string(counts[0]) + "/" + std::to_string(counts[1]) + "/" + std::to_string(counts[2]);
}

bool allOneClass(const std::vector<SampleRow>& rows) {
  for (const SampleRow& row : rows) {
    if (row[kClassColumn] != rows.front()[kClassColumn]) return false;
  }
  return true;
}

struct TreeCounts {
  int nodes = 0;
  int leaves = 0;
};

/// The line of every attribute not on the node's path, scored as the choice scored it: gain,
/// split information and gain ratio. Returns the ratios (0 for the attributes on the path).
std::array<double, kAttributeCount> showRatios(const common::Steps& steps, const TreeNode& node,
                                               const std::vector<SampleRow>& rows) {
  std::array<double, kAttributeCount> ratios{};
  for (int a = 0; a < kAttributeCount; ++a) {
    if (node.onPath[static_cast<std::size_t>(a)]) continue;
    std::vector<SampleRow> scratch = rows;
    const GainRatioTerms terms = gainRatioTerms(scratch, a);
    ratios[static_cast<std::size_t>(a)] = terms.ratio;
    steps.line() << "  " << padded(attributeName(a), kNameWidth) << "  gain "
                 << figure(terms.gain, kFigureWidth) << "  split info "
                 << figure(terms.splitInfo, kFigureWidth) << "  gain ratio " << terms.ratio
                 << (terms.ratio == kSingleValueRatio ? " (one value only)" : "") << '\n';
  }
  return ratios;
}

/// The choice: the largest ratio, the first among equals; the root falls back to the first
/// attribute when no ratio is above 0. Then the branch values.
void showChoice(const common::Steps& steps, const TreeNode& node,
                const std::array<double, kAttributeCount>& ratios, bool isRoot) {
  const int chosen = node.splitAttribute;
  const double best = ratios[static_cast<std::size_t>(chosen)];
  bool tie = false;
  for (int a = chosen + 1; a < kAttributeCount; ++a) {
    if (!node.onPath[static_cast<std::size_t>(a)] && ratios[static_cast<std::size_t>(a)] == best) tie = true;
  }
  std::ostream& choice = steps.line();
  choice << "  split on " << attributeName(chosen);
  if (isRoot && !(best > 0.0)) {
    choice << " (no gain ratio above 0: the first attribute)";
  } else if (tie) {
    choice << " (largest gain ratio, the first of equals)";
  } else {
    choice << " (largest gain ratio)";
  }
  choice << ": " << node.branchValues.size() << (node.branchValues.size() == 1 ? " branch," : " branches,");
  for (double value : node.branchValues) choice << ' ' << value;
  choice << '\n';
}

/// The lines of `node` and its subtree; `path` names the values fixed on the way to it, root first.
void showNode(const common::Steps& steps, TreeGrower& grower, const TreeNode& node, const std::string& path,
              bool isRoot, TreeCounts& counts) {
  ++counts.nodes;
  const std::vector<SampleRow> rows = grower.pathSubset(node);
  std::ostream& head = steps.line();
  head << "node " << path << ": " << rows.size() << (rows.size() == 1 ? " row" : " rows") << ", class counts "
       << classCounts(rows);
  if (node.isLeaf) {
    ++counts.leaves;
    if (allOneClass(rows)) {
      head << ": all of class " << node.classCode << ", a leaf\n";
    } else {
      head << ": no attribute left splits them, a leaf of its first row's class " << node.classCode << '\n';
    }
    return;
  }
  head << '\n';

  showChoice(steps, node, showRatios(steps, node, rows), isRoot);
  for (std::size_t k = 0; k < node.children.size(); ++k) {
    std::string childPath = isRoot ? std::string() : path + ", ";
    childPath += std::string(attributeName(node.splitAttribute)) + " = " + figure(node.branchValues[k]);
    showNode(steps, grower, *node.children[k], childPath, false, counts);
  }
}

}  // namespace

std::string_view attributeName(int attribute) {
  return kAttributeNames.at(static_cast<std::size_t>(attribute));
}

void showTree(const common::Steps& steps, TreeGrower& grower, const TreeNode& root) {
  if (!steps) return;
  TreeCounts counts;
  showNode(steps, grower, root, "root", true, counts);
  steps.line() << "tree: " << counts.nodes << (counts.nodes == 1 ? " node, " : " nodes, ") << counts.leaves
               << (counts.leaves == 1 ? " leaf\n" : " leaves\n");
}

void showRules(const common::Steps& steps, const RuleSet& rules) {
  if (!steps) return;
  steps.line() << rules.ruleCount
               << " rules (sepal length, sepal width, petal length, petal width; - is any value):\n";
  for (int j = 0; j < rules.ruleCount; ++j) {
    const RuleRow& rule = rules.ruleTable[static_cast<std::size_t>(j)];
    std::ostream& line = steps.line();
    line << "rule " << j << ':';
    for (int a = 0; a < kAttributeCount; ++a) {
      const double condition = rule[static_cast<std::size_t>(attributeColumn(a))];
      line << (a == 0 ? " " : ", ");
      if (condition == 0.0) {
        line << '-';
      } else {
        line << condition;
      }
    }
    line << " => class " << rule[kClassColumn] << '\n';
  }
}

void showRecognition(const common::Steps& steps, const Repetition& repetition) {
  if (!steps) return;
  for (const SampleRow& row : repetition.testSet) {
    std::ostream& line = steps.line();
    line << "test " << row[0] << " (";
    for (int a = 0; a < kAttributeCount; ++a) {
      line << (a == 0 ? "" : ", ") << row[static_cast<std::size_t>(attributeColumn(a))];
    }
    line << "; class " << row[kClassColumn] << "): ";
    const int j = repetition.rules.firstMatch(row);
    if (j == kNoRule) {
      line << "no rule matches, cannot\n";
      continue;
    }
    const double given = repetition.rules.ruleTable[static_cast<std::size_t>(j)][kClassColumn];
    line << "rule " << j << " gives class " << given
         << (given == row[kClassColumn] ? ", right\n" : ", wrong\n");
  }
}

}  // namespace gainratio
