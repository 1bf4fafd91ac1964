// Rule extraction from the tree and the match of one rule against one sample.
#include "rules.hpp"

#include <cstddef>

namespace gainratio {

void RuleSet::extractRules(TreeGrower& grower, TreeNode& node) {
  // A pure node is a leaf; so is one whose rows no attribute could split.
  if (grower.pureClass(node) != 0 || node.isLeaf) {
    RuleRow rule;
    for (std::size_t a = 0; a < node.onPath.size(); ++a) {
      rule.conditions.push_back(node.onPath[a] ? std::optional<double>(node.pathValue[a]) : std::nullopt);
    }
    rule.classCode = node.classCode;
    ruleTable.push_back(std::move(rule));
    return;
  }
  for (const std::unique_ptr<TreeNode>& child : node.children) extractRules(grower, *child);
}

int RuleSet::firstMatch(const SampleRow& row) const {
  for (int j = 0; j < ruleCount(); ++j) {
    if (ruleMatches(ruleTable[static_cast<std::size_t>(j)], row)) return j;
  }
  return kNoRule;
}

bool ruleMatches(const RuleRow& rule, const SampleRow& row) {
  for (std::size_t a = 0; a < rule.conditions.size(); ++a) {
    const std::optional<double>& condition = rule.conditions[a];
    if (condition && row[static_cast<std::size_t>(attributeColumn(static_cast<int>(a)))] != *condition) {
      return false;
    }
  }
  return true;
}

}  // namespace gainratio
