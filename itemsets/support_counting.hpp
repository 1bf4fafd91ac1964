// The two ways of counting the candidates of one Apriori level: bitsets and pair counters.
#pragma once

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
/// transaction t holds it), which the next level's bitsets then use as they are.
struct LevelEntry {
  std::vector<ItemId> items;  // ascending
  std::uint32_t support = 0;  // the sum of the counts
  Holdings holdings;          // ascending transaction order; empty when `bits` is used
  std::vector<std::uint64_t> bits;
};

/// How a level's candidates are counted. Both give every candidate the support the method defines.
enum class Counting { kCheapest, kBitsets, kPairCounters };

/// The way that costs least for `level` by an estimate of the work each does (see the .cpp).
Counting cheapestCounting(const std::vector<LevelEntry>& level, std::uint32_t transactionCount);

/// How many candidates joining `level` gives: m (m - 1) / 2 for every join group of m entries.
std::uint64_t candidateCount(const std::vector<LevelEntry>& level);

/// Called for a candidate: the two entries of the level it joins (first < second), its support,
/// and, when the support reaches the threshold, the transactions that hold it in `child` (else
/// nothing there); the caller fills in the child's items.
using CandidateVisit =
    std::function<void(std::size_t first, std::size_t second, std::uint32_t support, LevelEntry&& child)>;

/// Joins `level` (entries in lexicographic order of their items, all of one size, distinct) and
/// counts every candidate over `transactionCount` transactions. Two entries join when all items but
/// their last are equal; the candidate is those items, then both last items in ascending order.
/// Calls `visit`, in lexicographic order of the candidates, for each candidate whose support reaches
/// `threshold` and, when `everyCandidate`, for the others too.
void countCandidates(const std::vector<LevelEntry>& level, std::uint32_t transactionCount, Counting counting,
                     std::uint32_t threshold, bool everyCandidate, const CandidateVisit& visit);

}  // namespace itemsets
