// The association rules found as the method reads, on the item names: the plain search that
// findRules (association_rules.hpp) must equal.
#pragma once

#include <cstdint>
#include <vector>

#include "itemset.hpp"
#include "thresholds.hpp"

namespace itemsets {

/// A rule X => Y by its items, with the supports of X u Y, X and Y.
struct PlainRule {
  Itemset antecedent;
  Itemset consequent;
  std::uint32_t support;
  std::uint32_t antecedentSupport;
  std::uint32_t consequentSupport;
  bool operator==(const PlainRule&) const = default;
};

/// Every rule X => Y of the frequent itemsets `levels` (every level the run found, all of its
/// itemsets): X a non-empty proper subset of a frequent itemset Z of two or more items, Y the rest
/// of Z, kept when support(Z) / support(X) is at least `minConfidence`. Ordered by confidence
/// (highest first, compared as fractions), then support(Z) (highest first), then X and then Y
/// item by item in byte order (a proper prefix first). Slow, and short enough to check by eye.
std::vector<PlainRule> plainRules(const std::vector<SupportMap>& levels, ExactDecimal minConfidence);

}  // namespace itemsets
