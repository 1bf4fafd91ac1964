// The rules of the frequent itemsets: each itemset's subsets looked up in the lattice once, every
// split of it weighed, the confident ones ordered.
#include "association_rules.hpp"

#include <algorithm>
#include <limits>
#include <new>

namespace itemsets {

namespace {

// Itemsets of this many items or more would need more subsets than any memory holds.
constexpr std::size_t kMostItems = 31;

// The support and the number of every subset of `items` (by the positions it holds, as the bits of
// its index), found by walking the lattice from each subset to those that add a later item.
class Subsets {
 public:
  explicit Subsets(const FrequentLattice& lattice) : lattice(lattice) {}

  void fill(const std::vector<ItemId>& of) {
    items = &of;
    const std::size_t all = std::size_t{1} << of.size();
    if (supports.size() < all) {
      supports.resize(all);
      numbers.resize(all);
    }
    extendFrom({0, 0}, 0, 0);
  }

  std::vector<std::uint32_t> supports;
  std::vector<std::uint32_t> numbers;

 private:
  // Records every subset that adds positions from `from` on to the subset at `place` (positions
  // `mask`; the empty one at size 0). Every subset of a frequent itemset is frequent, so each is
  // found: its item among the children of `place`, which are ordered by it as the positions are,
  // so each search starts past the one before.
  void extendFrom(FrequentLattice::Place place, std::uint32_t mask, std::size_t from) {
    FrequentLattice::Range children = lattice.children(place);
    const std::vector<ItemId>& last = lattice.lastItems(place.size + 1);
    for (std::size_t q = from; q < items->size(); ++q) {
      const auto found =
          std::lower_bound(last.begin() + children.first, last.begin() + children.last, (*items)[q]);
      const FrequentLattice::Place child{place.size + 1, static_cast<std::uint32_t>(found - last.begin())};
      const std::uint32_t with = mask | std::uint32_t{1} << q;
      supports[with] = lattice.support(child);
      numbers[with] = lattice.order(child);
      if (q + 1 < items->size()) extendFrom(child, with, q + 1);
      children.first = child.index + 1;
    }
  }

  const FrequentLattice& lattice;
  const std::vector<ItemId>* items = nullptr;
};

}  // namespace

bool comesBefore(const Rule& a, const Rule& b) {
  // a.support / a.antecedentSupport against b's, cross-multiplied: 32-bit factors fit 64 bits.
  const std::uint64_t left = std::uint64_t{a.support} * b.antecedentSupport;
  const std::uint64_t right = std::uint64_t{b.support} * a.antecedentSupport;
  if (left != right) return left > right;
  if (a.support != b.support) return a.support > b.support;
  if (a.antecedent != b.antecedent) return a.antecedent < b.antecedent;
  return a.consequent < b.consequent;
}

RuleSearch findRules(const FrequentLattice& lattice, ExactDecimal minConfidence, std::uint64_t keep,
                     const CandidateRuleVisit& visit) {
  RuleSearch found;
  std::vector<Rule>& rules = found.rules;
  // With a limit, the list is cut back to the best `keep` now and then, so that it stays small.
  const std::uint64_t cutAt = keep < std::numeric_limits<std::uint64_t>::max() / 4
                                  ? 2 * keep + 4096
                                  : std::numeric_limits<std::uint64_t>::max();
  const auto cut = [&] {
    std::nth_element(rules.begin(), rules.begin() + static_cast<std::ptrdiff_t>(keep), rules.end(),
                     comesBefore);
    rules.resize(keep);
  };

  Subsets subsets(lattice);
  for (std::uint32_t k = 2; k <= lattice.levelCount(); ++k) {
    if (k > kMostItems) throw std::bad_alloc();
    const std::uint32_t whole = (std::uint32_t{1} << k) - 1;
    for (std::uint32_t index = 0; index < lattice.count(k); ++index) {
      const FrequentLattice::Place place{k, index};
      subsets.fill(lattice.items(place));
      // Every split: X the positions of `mask`, Y the others.
      for (std::uint32_t mask = 1; mask < whole; ++mask) {
        const Rule rule{subsets.supports[whole], subsets.supports[mask], subsets.supports[whole ^ mask],
                        subsets.numbers[mask], subsets.numbers[whole ^ mask]};
        ++found.candidates;
        const bool confident = reaches(rule.support, rule.antecedentSupport, minConfidence);
        if (visit) visit(rule, confident);
        if (!confident) continue;
        ++found.reached;
        rules.push_back(rule);
        if (rules.size() >= cutAt) cut();
      }
    }
  }

  // The best first: all of them in order, or the first `keep`.
  if (rules.size() > keep) {
    std::partial_sort(rules.begin(), rules.begin() + static_cast<std::ptrdiff_t>(keep), rules.end(),
                      comesBefore);
    rules.resize(keep);
  } else {
    std::sort(rules.begin(), rules.end(), comesBefore);
  }
  return found;
}

}  // namespace itemsets
