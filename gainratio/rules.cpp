// Rule extraction from the tree and the match of one rule against one sample.
#include "rules.hpp"

#include <cstddef>

namespace gainratio {

void RuleSet::extractRules(TreeGrower& grower, TreeNode& node) {
  // A pure node is a leaf; so is one whose rows no attribute could split.
  if (grower.pureClass(node) != 0 || node.isLeaf) {
    RuleRow& rule = ruleTable.at(static_cast<std::size_t>(ruleCount));  // never full: see RuleSet
    rule[0] = ruleCount;
    for (std::size_t a = 0; a < kAttributeCount; ++a) {
      rule[a + 1] = node.onPath[a] ? node.pathValue[a] : 0.0;
    }
    rule[kClassColumn] = node.classCode;
    ++ruleCount;
    return;
  }
  for (const std::unique_ptr<TreeNode>& child : node.children) extractRules(grower, *child);
}

int RuleSet::firstMatch(const SampleRow& row) const {
  for (int j = 0; j < ruleCount; ++j) {
    if (ruleMatches(ruleTable[static_cast<std::size_t>(j)], row)) return j;
  }
  return kNoRule;
}

bool ruleMatches(const RuleRow& rule, const SampleRow& row) {
  for (std::size_t column = 1; column <= kAttributeCount; ++column) {
    if (row[column] != rule[column] && rule[column] != 0.0) return false;
  }
  return true;
}

}  // namespace gainratio
