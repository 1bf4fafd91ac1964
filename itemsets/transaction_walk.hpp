// Counting the candidates of a level by walking each transaction through a prefix tree of the
// level's join groups: the engine for sparse data, where a transaction holds few itemsets. It must
// give what plainLevel gives; the level loop is tested against it with this engine alone
// (itemset_miner_test.cpp). Also the transactions reduced to the frequent items, which the walk
// reads and from which the other engines get each itemset's holdings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "level_entries.hpp"
#include "transaction_table.hpp"

namespace itemsets {

/// The transactions with items, each reduced to the level-1 entries it holds: their indices in
/// ascending order, each once, with how often the transaction holds it.
struct ReducedTransactions {
  std::vector<std::uint32_t> entries;
  std::vector<std::uint32_t> counts;     // by place in entries: 1 or more
  std::vector<std::uint32_t> starts{0};  // transaction t: entries[starts[t], starts[t + 1])

  std::size_t size() const { return starts.size() - 1; }
  /// Adds the next transaction: the entries it holds, in any order with repeats.
  void add(std::span<const std::uint32_t> held);
  /// Ends the next transaction, whose entries (in any order, with repeats) were appended to
  /// `entries` since the last one: sorts them and gives each its count.
  void close();
};

/// Every transaction of `table` that has items, as the level-1 entries it holds (`entryOfName[id]`
/// is the entry of a NameId + 1, or 0 for an item below the threshold), in the order typed.
ReducedTransactions reduceTransactions(const TransactionTable& table,
                                       const std::vector<std::uint32_t>& entryOfName, std::size_t entryCount);

/// The transactions reduced to level 1 and what the walk needs to read a level in their terms:
/// `entryOf[item]` is the place of an ItemId among the level-1 entries.
struct WalkedTransactions {
  ReducedTransactions reduced;
  std::vector<std::uint32_t> entryOf;  // by ItemId; only frequent items are ever looked up
  std::size_t levelOneSize = 0;        // the number of level-1 entries
  std::vector<std::uint32_t> holders;  // by level-1 entry: how many transactions list it

  /// Sets `holders` from the transactions.
  void countHolders();
};

/// The transactions of `table` reduced to the entries of `levelOne` (level 1, in item order, each
/// entry's item an ItemId whose NameId is `nameOf[item]`), ready for the walk.
WalkedTransactions reduceToLevelOne(const TransactionTable& table, const std::vector<NameId>& nameOf,
                                    const std::vector<LevelEntry>& levelOne);

/// Drops from every transaction the entries that no candidate of the next level can hold: those
/// outside every join group of two or more in `level`; a transaction left with fewer items than
/// a candidate has is emptied. Counts of the remaining entries are unchanged, so every later count
/// is too (a candidate's items all come from such groups). When they would be less than a quarter
/// of all entries, nothing is dropped: the pass would cost more than the walk saves, and the walk
/// passes over what no candidate holds all the same.
void trimForNextLevel(const std::vector<LevelEntry>& level, WalkedTransactions& transactions);

/// Counts every candidate joined from `level` over `transactions`, trimmed for it, as every engine
/// does (level_entries.hpp), except that kept children carry no holdings (their support only): the
/// walk does not need them, and fillHoldingsByWalk gives them when a later level counts another
/// way. The counters must fit (transactionWalkFits).
void countByTransactionWalk(const std::vector<LevelEntry>& level, const WalkedTransactions& transactions,
                            std::uint32_t threshold, bool everyCandidate, const CandidateVisit& visit);

/// Gives every entry of `level` its holdings in `transactions` (transaction t: the t-th with items)
/// as trimmed for the next level: the transactions that can hold a candidate of that level, which
/// is all that counting the candidates reads of the holdings.
void fillHoldingsByWalk(std::vector<LevelEntry>& level, const WalkedTransactions& transactions);

}  // namespace itemsets
