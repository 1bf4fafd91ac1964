// The ways of counting the candidates of one Apriori level: bitsets, pair counters, and for
// level 2 a triangle of counters over the transactions themselves.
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

/// How a level's candidates are counted. Each gives every candidate the support the method defines.
/// kPairTriangle counts level 2 only (it needs the transactions reduced to their frequent items);
/// chosen for a later level it means kCheapest.
enum class Counting { kCheapest, kBitsets, kPairCounters, kPairTriangle };

/// The transactions with items, each reduced to the level-1 entries it holds: their indices in
/// ascending order, each once, with how often the transaction holds it.
struct ReducedTransactions {
  std::vector<std::uint32_t> entries;
  std::vector<std::uint32_t> counts;     // by place in entries: 1 or more
  std::vector<std::uint32_t> starts{0};  // transaction t: entries[starts[t], starts[t + 1])

  std::size_t size() const { return starts.size() - 1; }
  /// Adds the next transaction, the entries it holds in any order with repeats; sorts `held`.
  void add(std::vector<std::uint32_t>& held);
};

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

/// Whether the triangle of counters suits level 2 of `members` level-1 entries over `reduced`: its
/// counters fit, and walking the pairs each transaction holds costs less than ANDing the bitsets
/// of every pair (as for dense data, where bitsets count 64 transactions a step).
bool pairTriangleSuits(const ReducedTransactions& reduced, std::size_t members);

/// Counts level 2 from `reduced` with one counter per pair of the `members` level-1 entries, and
/// calls `visit` as countCandidates does (first < second are entry indices, in lexicographic order).
void countPairsByTriangle(const ReducedTransactions& reduced, std::size_t members, std::uint32_t threshold,
                          bool everyCandidate, const CandidateVisit& visit);

/// Gives every level-1 entry the holdings that `reduced` lists, for the engines that need them.
void fillHoldings(std::vector<LevelEntry>& levelOne, const ReducedTransactions& reduced);

}  // namespace itemsets
