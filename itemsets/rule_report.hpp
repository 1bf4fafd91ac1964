// The printed rules of a basket run: a section after the final list, apart from the level blocks.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "association_rules.hpp"
#include "frequent_lattice.hpp"

namespace itemsets {

/// An item's name by its rank.
using ItemNames = std::function<const std::string&(ItemId item)>;

/// The rules section: an empty line; a heading with the minimum confidence as written, how many
/// candidates reach it and, when fewer are listed, how many are; then one line per rule of
/// `found`, in its order:
///   {a b} => {c}  support 2  confidence 2/3 = 0.666667  lift 1.11111
/// (the items of X and Y in byte order; the support is that of X u Y; the lift is the confidence
/// over support(Y) / `baskets`). No line starts like a level block's row.
void printRules(const RuleSearch& found, const FrequentLattice& lattice, const ItemNames& names,
                std::uint64_t baskets, std::string_view minConfidence, std::ostream& out);

/// "{a b}": the items of an itemset of the lattice, for the rules and their steps.
std::string shownItems(const FrequentLattice& lattice, std::uint32_t order, const ItemNames& names);

/// support(X u Y) x baskets / (support(X) x support(Y)).
double liftOf(const Rule& rule, std::uint64_t baskets);

/// "a/b = value": a confidence as the fraction it is and its value in the suite's number format.
std::string shownConfidence(const Rule& rule);

}  // namespace itemsets
