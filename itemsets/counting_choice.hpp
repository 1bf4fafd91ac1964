// The choice of counting engine for a level: the estimated work of each, and the one that costs
// least. Every engine gives the same supports (plainLevel's), so the choice changes only the speed.
// The walk is weighed first; the other two read the transactions that hold each itemset, and are
// weighed once those are listed, which gives them a better estimate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "level_entries.hpp"
#include "transaction_walk.hpp"

namespace itemsets {

/// The engines that count the candidates of a level.
///   kBitsets           bitset_counting.hpp: dense data, where an itemset is held by a good share
///                      of the transactions;
///   kPairCounters      pair_counting.hpp: levels of many itemsets that few transactions share;
///   kTransactionWalk   transaction_walk.hpp: sparse data, where a transaction holds few itemsets.
/// The first two read the transactions that hold each itemset of the level before; the walk reads
/// the transactions themselves, reduced to the frequent items.
enum class Counting { kBitsets, kPairCounters, kTransactionWalk };

/// The engines a level may be counted with: all of them, unless a test picks one to check it alone.
struct Engines {
  bool bitsets = true;
  bool pairCounters = true;
  bool transactionWalk = true;
};

/// Whether the transaction walk should count the candidates joined from `level` over
/// `transactionCount` transactions (`walked`, trimmed for the level): it is one of `engines`, it
/// fits, and its estimate is below those of the other engines of `engines`. `listed` tells whether
/// the entries list their holdings; if not, the others must have them listed first, which adds to
/// their estimate.
bool walkCostsLeast(const std::vector<LevelEntry>& level, const WalkedTransactions& walked, bool listed,
                    std::uint32_t transactionCount, Engines engines = {});

/// Bitsets or pair counters for `level`, whose entries list their holdings: the one of `engines`
/// whose estimate is less. Bitsets that would not fit are never chosen; pair counters fit any
/// level, and count it when nothing else may.
Counting cheaperHoldingsEngine(const std::vector<LevelEntry>& level, std::uint32_t transactionCount,
                               Engines engines = {});

// The estimates, in simple steps.

/// Bitsets: clearing and filling every member's bitsets, then one AND and popcount per 64
/// transactions, per layer, per pair. Infinite when the bitsets of a join group would not fit.
double bitsetsCost(const std::vector<LevelEntry>& level, std::uint32_t transactionCount);

/// Pair counters: a few steps per holding to fill the buckets, and a few per pair of members that
/// share a transaction. An entry whose holdings are not listed is taken as held once by as many
/// transactions as its support.
double pairCountersCost(const std::vector<LevelEntry>& level, std::uint32_t transactionCount);

/// The transaction walk for the candidates of k items: per transaction its k-item subsets (an
/// upper bound of the candidates it holds) and one step per entry.
double transactionWalkCost(const WalkedTransactions& walked, std::size_t k);

/// Whether the walk's counters and lookups for the candidates of `level` fit (32 MB each).
bool transactionWalkFits(const std::vector<LevelEntry>& level, const WalkedTransactions& walked);

}  // namespace itemsets
