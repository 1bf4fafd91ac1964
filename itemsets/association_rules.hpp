// The association rules of the frequent itemsets: every split of a frequent itemset into X => Y,
// with the supports the levels found, kept when confident enough and ordered best first.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "frequent_lattice.hpp"
#include "thresholds.hpp"

namespace itemsets {

/// A rule X => Y: X and Y non-empty and disjoint, X u Y a frequent itemset. Its confidence is
/// support(X u Y) / support(X), its lift the confidence over support(Y) / baskets. X and Y are
/// named by their numbers in the lattice's order.
struct Rule {
  std::uint32_t support;            // support(X u Y)
  std::uint32_t antecedentSupport;  // support(X)
  std::uint32_t consequentSupport;  // support(Y)
  std::uint32_t antecedent;         // X's number in FrequentLattice::order
  std::uint32_t consequent;         // Y's
  bool operator==(const Rule&) const = default;
};

/// Whether `a` comes before `b`: the higher confidence (compared as exact fractions, so equal
/// fractions tie), then the higher support, then X's items and then Y's in byte order (a proper
/// prefix first).
bool comesBefore(const Rule& a, const Rule& b);

/// The rules found, best first.
struct RuleSearch {
  std::uint64_t candidates = 0;  // every split of every frequent itemset of two or more items
  std::uint64_t reached = 0;     // those whose confidence reaches the minimum
  std::vector<Rule> rules;       // the first of those, in order: all of them, or as many as kept
};

/// Sees every candidate rule, in the order of the itemsets X u Y level by level, each one's splits
/// by the positions of X's items (as a binary number, smallest first); for the steps.
using CandidateRuleVisit = std::function<void(const Rule& rule, bool reaches)>;

/// Every rule whose confidence is at least `minConfidence`, ordered by comesBefore; the first
/// `keep` of them. The supports come from the lattice alone.
RuleSearch findRules(const FrequentLattice& lattice, ExactDecimal minConfidence, std::uint64_t keep,
                     const CandidateRuleVisit& visit = {});

}  // namespace itemsets
