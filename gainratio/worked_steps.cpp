// The --steps lines of gainratio, computed from the grown tree, the rule table and the test set.
#include "worked_steps.hpp"

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "common/near_tie.hpp"

namespace gainratio {
namespace {

/// Width of a figure in the aligned gain-ratio lines.
constexpr std::size_t kFigureWidth = 9;

std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

/// `value` in the default number format (six significant digits), padded to `width` when given.
std::string figure(double value, std::size_t width = 0) {
  return padded(common::significantDigits(value, 6), width);
}

/// The rows of each class code 1, 2, ..., as "a/b/c".
std::string classCounts(const std::vector<SampleRow>& rows, RowShape shape) {
  std::vector<int> counts(static_cast<std::size_t>(shape.classCount));
  for (const SampleRow& row : rows) ++counts.at(static_cast<std::size_t>(row.back()) - 1);
  std::string text;
  for (std::size_t c = 0; c < counts.size(); ++c) {
    if (c > 0) text += '/';
    text += std::to_string(counts[c]);
  }
  return text;
}

bool allOneClass(const std::vector<SampleRow>& rows) {
  return std::all_of(rows.begin(), rows.end(),
                     [&](const SampleRow& row) { return row.back() == rows.front().back(); });
}

struct TreeCounts {
  int nodes = 0;
  int leaves = 0;
};

/// What every node's lines need: the table for names, the grower for rows, the name column width.
struct TreeView {
  const common::Steps& steps;
  const SampleTable& table;
  TreeGrower& grower;
  std::size_t nameWidth;
  TreeCounts counts;
};

/// The line of every attribute not on the node's path, scored as the choice scored it: expected
/// entropy, gain, split information and gain ratio. Returns the ratios (0 for those on the path).
std::vector<double> showRatios(const TreeView& view, const TreeNode& node,
                               const std::vector<SampleRow>& rows) {
  const RowShape shape = view.grower.shape;
  std::vector<double> ratios(static_cast<std::size_t>(shape.attributeCount));
  for (int a = 0; a < shape.attributeCount; ++a) {
    if (node.onPath[static_cast<std::size_t>(a)]) continue;
    std::vector<SampleRow> scratch = rows;
    const GainRatioTerms terms = gainRatioTerms(scratch, a, shape);
    ratios[static_cast<std::size_t>(a)] = terms.ratio;
    view.steps.line() << "  "
                      << padded(view.table.attributeNames[static_cast<std::size_t>(a)], view.nameWidth)
                      << "  E " << figure(terms.expected, kFigureWidth) << "  gain "
                      << figure(terms.gain, kFigureWidth) << "  split info "
                      << figure(terms.splitInfo, kFigureWidth) << "  gain ratio " << figure(terms.ratio)
                      << (terms.ratio == kSingleValueRatio ? " (one value only)" : "") << '\n';
  }
  return ratios;
}

/// The choice: the largest ratio, the first among equals; the root falls back to the first
/// attribute when no ratio is above 0. Then the branch values, and a line for each ratio that
/// prints like the chosen one but is smaller, with the digits that tell them apart.
void showChoice(const TreeView& view, const TreeNode& node, const std::vector<double>& ratios, bool isRoot) {
  const int chosen = node.splitAttribute;
  const double best = ratios[static_cast<std::size_t>(chosen)];
  const auto nameOf = [&](int a) -> const std::string& {
    return view.table.attributeNames[static_cast<std::size_t>(a)];
  };
  const bool byRatio = !isRoot || best > 0.0;
  bool tie = false;
  std::vector<int> nearTies;
  for (int a = 0; a < view.grower.shape.attributeCount; ++a) {
    if (a == chosen || node.onPath[static_cast<std::size_t>(a)]) continue;
    const double ratio = ratios[static_cast<std::size_t>(a)];
    if (ratio == best && a > chosen) tie = true;
    if (ratio != best && byRatio && common::printAlike(ratio, best)) nearTies.push_back(a);
  }
  std::ostream& choice = view.steps.line();
  choice << "  split on " << nameOf(chosen);
  if (!byRatio) {
    choice << " (no gain ratio above 0: the first attribute)";
  } else if (tie) {
    choice << " (largest gain ratio, the first of equals)";
  } else {
    choice << " (largest gain ratio)";
  }
  choice << ": " << node.branchValues.size() << (node.branchValues.size() == 1 ? " branch," : " branches,");
  for (double value : node.branchValues) choice << ' ' << view.table.valueText(chosen, value);
  choice << '\n';
  for (int a : nearTies) {
    const double ratio = ratios[static_cast<std::size_t>(a)];
    view.steps.line() << "  near tie: " << nameOf(chosen) << ' ' << common::fullDigits(best) << " against "
                      << nameOf(a) << ' ' << common::fullDigits(ratio)
                      << ", equal to six digits; the larger by " << common::ulpDistance(best, ratio)
                      << " ulp wins\n";
  }
}

/// The lines of `node` and its subtree; `path` names the values fixed on the way to it, root first.
void showNode(TreeView& view, const TreeNode& node, const std::string& path, bool isRoot) {
  ++view.counts.nodes;
  const std::vector<SampleRow> rows = view.grower.pathSubset(node);
  std::ostream& head = view.steps.line();
  head << "node " << path << ": " << rows.size() << (rows.size() == 1 ? " row" : " rows") << ", class counts "
       << classCounts(rows, view.grower.shape);
  if (node.isLeaf) {
    ++view.counts.leaves;
    if (allOneClass(rows)) {
      head << ": all of class " << view.table.className(node.classCode) << ", a leaf\n";
    } else {
      head << ": no attribute left splits them, a leaf of its first row's class "
           << view.table.className(node.classCode) << '\n';
    }
    return;
  }
  std::vector<SampleRow> scratch = rows;
  head << ", H " << figure(classEntropy(scratch, view.grower.shape)) << '\n';

  showChoice(view, node, showRatios(view, node, rows), isRoot);
  for (std::size_t k = 0; k < node.children.size(); ++k) {
    std::string childPath = isRoot ? std::string() : path + ", ";
    childPath += view.table.attributeNames[static_cast<std::size_t>(node.splitAttribute)] + " = " +
                 view.table.valueText(node.splitAttribute, node.branchValues[k]);
    showNode(view, *node.children[k], childPath, false);
  }
}

}  // namespace

void showFormulas(const common::Steps& steps) {
  if (!steps) return;
  steps.line() << "logarithms are natural: every entropy, gain and split info is in nats (ln)\n";
  steps.line()
      << "H = -sum p ln p over the classes of a node's rows (p: a class's share); for an attribute, over "
         "its groups of equal value (q of the node's n rows each): E = sum (q/n) Hv (Hv: a group's H), "
         "gain = H - E, split info = -sum (q/n) ln(q/n), gain ratio = gain / split info\n";
}

void showTree(const common::Steps& steps, const SampleTable& table, TreeGrower& grower,
              const TreeNode& root) {
  if (!steps) return;
  std::size_t nameWidth = 0;
  for (const std::string& name : table.attributeNames) nameWidth = std::max(nameWidth, name.size());
  TreeView view{steps, table, grower, nameWidth, {}};
  showNode(view, root, "root", true);
  steps.line() << "tree: " << view.counts.nodes << (view.counts.nodes == 1 ? " node, " : " nodes, ")
               << view.counts.leaves << (view.counts.leaves == 1 ? " leaf\n" : " leaves\n");
}

void showRules(const common::Steps& steps, const SampleTable& table, const RuleSet& rules) {
  if (!steps) return;
  std::ostream& heading = steps.line();
  heading << rules.ruleCount() << (rules.ruleCount() == 1 ? " rule (" : " rules (");
  for (std::size_t a = 0; a < table.attributeNames.size(); ++a)
    heading << (a == 0 ? "" : ", ") << table.attributeNames[a];
  heading << "; - is any value):\n";
  for (int j = 0; j < rules.ruleCount(); ++j) {
    const RuleRow& rule = rules.ruleTable[static_cast<std::size_t>(j)];
    std::ostream& line = steps.line();
    line << "rule " << j << ':';
    for (std::size_t a = 0; a < rule.conditions.size(); ++a) {
      line << (a == 0 ? " " : ", ");
      if (rule.conditions[a]) {
        line << table.valueText(static_cast<int>(a), *rule.conditions[a]);
      } else {
        line << '-';
      }
    }
    line << " => class " << table.className(rule.classCode) << '\n';
  }
}

void showRecognition(const common::Steps& steps, const SampleTable& table, const Repetition& repetition) {
  if (!steps) return;
  const RowShape shape = repetition.grower.shape;
  for (const SampleRow& row : repetition.testSet) {
    std::ostream& line = steps.line();
    line << "test " << row[0] << " (";
    for (int a = 0; a < shape.attributeCount; ++a) {
      line << (a == 0 ? "" : ", ") << table.valueText(a, row[static_cast<std::size_t>(attributeColumn(a))]);
    }
    line << "; class " << table.className(row.back()) << "): ";
    const int j = repetition.rules.firstMatch(row);
    if (j == kNoRule) {
      line << "no rule matches, cannot\n";
      continue;
    }
    const double given = repetition.rules.ruleTable[static_cast<std::size_t>(j)].classCode;
    line << "rule " << j << " gives class " << table.className(given)
         << (given == row.back() ? ", right\n" : ", wrong\n");
  }
}

}  // namespace gainratio
