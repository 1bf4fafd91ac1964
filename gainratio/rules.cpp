// Rule extraction from the tree and the match of one rule against one sample.
#include "rules.hpp"

#include <cstddef>

namespace gainratio {

void RuleSet::extractRules(TreeGrower& grower, TreeNode& node) {
  // A pure node is a leaf; so is one whose rows no attribute could split.
  if (grower.pureClass(node) != 0 || node.isLeaf == 1) {
    RuleRow& rule = ruleTable.at(static_cast<std::size_t>(ruleCount));  // never full: see RuleSet
    rule[0] = ruleCount;
    for (std::size_t a = 0; a < kAttributeCount; ++a) {
      rule[a + 1] = node.onPath[a] * node.pathValue[a];
    }
    rule[kClassColumn] = node.classCode;
    ++ruleCount;
    return;
  }
  for (std::size_t k = 0; k < node.branchValues.size() && node.branchValues[k] != kEndMarker; ++k) {
    extractRules(grower, *node.children[k]);
  }
}

bool ruleMatches(const RuleRow& rule, const SampleRow& row) {
  for (std::size_t column = 1; column <= kAttributeCount; ++column) {
    if (row[column] != rule[column] && rule[column] != 0.0) return false;
  }
  return true;
}

}  // namespace gainratio
