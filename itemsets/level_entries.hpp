// A level as the counting engines read it: each itemset as item numbers with the transactions that
// hold it, the join groups of the level and how a counted candidate is handed back.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace itemsets {

/// An item's rank among all distinct items in byte order: comparing ids compares the items.
using ItemId = std::uint32_t;

/// A transaction that holds an itemset, and how often: the smallest count there of the itemset's
/// items, which is that transaction's share of the support.
struct Holding {
  std::uint32_t transaction;  // 0 to the number of transactions with items - 1
  std::uint32_t count;        // 1 or more
};
using Holdings = std::vector<Holding>;

/// One itemset of a level with the transactions that hold it, in one of two forms: `holdings`, or,
/// where bitsets counted it and no transaction holds it more than once, `bits` (bit t set when
/// transaction t holds it), which the next level's bitsets then use as they are. Neither is listed
/// after the transaction walk, which needs only the support.
struct LevelEntry {
  std::vector<ItemId> items;  // ascending
  std::uint32_t support = 0;  // the sum of the counts
  Holdings holdings;          // ascending transaction order; empty when `bits` is used
  std::vector<std::uint64_t> bits;
};

/// Calls group(first, last) for every run of entries that share all but their last item and hold
/// `smallest` or more (two: the entries that join with each other). Entries of different runs
/// never join.
template <class Group>
void forEachJoinGroup(const std::vector<LevelEntry>& level, Group group, std::size_t smallest = 2) {
  for (std::size_t first = 0; first < level.size();) {
    const std::vector<ItemId>& head = level[first].items;
    std::size_t last = first + 1;
    while (last < level.size() && std::equal(head.begin(), head.end() - 1, level[last].items.begin())) ++last;
    if (last - first >= smallest) group(first, last);
    first = last;
  }
}

/// How many candidates joining `level` gives: m (m - 1) / 2 for every join group of m entries.
std::uint64_t candidateCount(const std::vector<LevelEntry>& level);

/// What every counting engine does: it joins a level (entries in lexicographic order of their
/// items, all of one size, distinct), where two entries join when all items but their last are
/// equal and the candidate is those items, then both last items in ascending order; it gives every
/// candidate the support plainLevel (plain_level.hpp) gives it; and it calls a CandidateVisit, in
/// lexicographic order of the candidates, for each candidate whose support reaches the threshold
/// and, when asked for every candidate, for the others too.
///
/// Called for a candidate: the two entries of the level it joins (first < second), its support,
/// and, when the support reaches the threshold, the transactions that hold it in `child` (else
/// nothing there); the caller fills in the child's items.
using CandidateVisit =
    std::function<void(std::size_t first, std::size_t second, std::uint32_t support, LevelEntry&& child)>;

}  // namespace itemsets
