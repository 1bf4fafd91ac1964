// The plain search for rules: every split of every frequent itemset, the supports looked up by name.
#include "plain_rules.hpp"

#include <algorithm>
#include <tuple>

namespace itemsets {

std::vector<PlainRule> plainRules(const std::vector<SupportMap>& levels, ExactDecimal minConfidence) {
  // Every frequent itemset with its support, to look the parts up.
  SupportMap all;
  for (const SupportMap& level : levels) all.insert(level.begin(), level.end());

  std::vector<PlainRule> rules;
  for (const auto& [itemset, support] : all) {
    if (itemset.size() < 2) continue;
    // Each non-empty proper subset X, by the positions it takes; Y is the rest.
    for (std::uint64_t mask = 1; mask + 1 < (std::uint64_t{1} << itemset.size()); ++mask) {
      PlainRule rule{{}, {}, support, 0, 0};
      for (std::size_t i = 0; i < itemset.size(); ++i)
        ((mask >> i) & 1 ? rule.antecedent : rule.consequent).push_back(itemset[i]);
      rule.antecedentSupport = all.at(rule.antecedent);
      rule.consequentSupport = all.at(rule.consequent);
      if (reaches(rule.support, rule.antecedentSupport, minConfidence)) rules.push_back(std::move(rule));
    }
  }
  std::sort(rules.begin(), rules.end(), [](const PlainRule& a, const PlainRule& b) {
    // support / antecedentSupport compared as a / b > c / d, that is a d > c b.
    const std::uint64_t left = std::uint64_t{a.support} * b.antecedentSupport;
    const std::uint64_t right = std::uint64_t{b.support} * a.antecedentSupport;
    if (left != right) return left > right;
    return std::tie(b.support, a.antecedent, a.consequent) < std::tie(a.support, b.antecedent, b.consequent);
  });
  return rules;
}

}  // namespace itemsets
