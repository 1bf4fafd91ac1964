// The mining object of itemsets: the transactions typed in, and the Apriori level loop over them.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "common/steps.hpp"
#include "counting_choice.hpp"
#include "frequent_lattice.hpp"
#include "itemset.hpp"
#include "level_entries.hpp"
#include "level_report.hpp"
#include "transaction_table.hpp"
#include "transaction_walk.hpp"

namespace itemsets {

/// A level of more itemsets than this is told of on the hint stream: the count grows fast.
inline constexpr std::size_t kManyItemsets = 1000000;

/// What one level hands the next, so that level k is counted from level k - 1 without the item
/// names: that level as entries of item ranks, and the transactions reduced to the items of level 1,
/// trimmed level by level.
struct LevelCache {
  std::int32_t k = 0;               // the level held; 0 before level 1
  std::vector<LevelEntry> entries;  // level k, in the order of its itemsets
  bool listed = false;              // whether the entries list their holdings (the walk leaves none)
  WalkedTransactions walked;
};

/// Frequent itemsets by Apriori. Level 1 holds the items whose occurrences reach `minSupport`;
/// level k joins the pairs of level k - 1 that agree on all but their last item (no subset pruning)
/// and keeps the candidates whose support reaches `minSupport`. Support in one transaction is the
/// smallest count of the candidate's items there, so repeats count once per occurrence. The run
/// ends when a level finds nothing (the last level found is printed as the final list) or when a
/// level holds a single itemset (printed under its own number).
///
/// The level loop counts with the engine of counting_choice.hpp that costs least; every engine
/// gives the level plainLevel (plain_level.hpp) gives.
class ItemsetMiner {
 public:
  /// `minSupport` is at least 1; `transactionCount` is how many transactions the dialogue asks for
  /// (a basket file fills `transactions` itself).
  ItemsetMiner(std::int32_t transactionCount, std::int32_t minSupport);

  /// The dialogue: prompts for each transaction and reads its items up to the word "123", then
  /// writes the result rule. The transaction during which the input ends is the last one: it keeps
  /// the items read so far, and no further prompt is written. (Another reader may fill
  /// `transactions` instead.)
  void readTransactions(std::istream& in, std::ostream& out);

  /// Runs the levels and prints every block; returns the last level printed (empty when no
  /// transaction has an item).
  SupportMap mine(std::ostream& out);

  /// Level k, from level k - 1 (`previous`, not used for k = 1): the level this miner returned
  /// for k - 1, which it counts from what it kept of it. For k of 2 or more, prints `previous`
  /// under the number k - 1 first. Nothing when no itemset of level k reaches the threshold.
  std::optional<SupportMap> nextLevel(const SupportMap& previous, std::int32_t k, std::ostream& out);

  TransactionTable transactions;  // by number, from 1; never changed after reading
  SupportMap currentLevel;
  std::int32_t transactionCount;
  std::int32_t minSupport;

  common::Steps steps;  // the worked example of each level; off unless set
  Engines engines;      // the counting engines to choose from: all, unless a test picks one
  /// Where each level found is kept as it is found, for the rules; none unless set.
  FrequentLattice* lattice = nullptr;
  /// Where the hint goes that a level has passed `manyItemsets` itemsets (standard error), once a
  /// run; none unless set.
  std::ostream* hints = nullptr;
  std::size_t manyItemsets = kManyItemsets;  // a test may lower it

  /// The name of an item by its rank (the ItemId of the lattice), once level 1 is counted.
  const std::string& itemName(ItemId item) const { return transactions.name(ranks.nameOf[item]); }

 private:
  /// The items in byte order: ItemId to NameId and back.
  struct Ranking {
    std::vector<NameId> nameOf;  // by ItemId
    std::vector<ItemId> rankOf;  // by NameId
    std::uint32_t transactionsWithItems = 0;
  };

  /// Level 1: the items whose occurrences reach the threshold; kept as the cache's level.
  std::optional<SupportMap> firstLevel();
  /// Sets `ranks` from the transactions.
  void rankItems();
  /// Readies the cache's transactions for the candidates joined from its level, and chooses the
  /// engine that counts them.
  Counting chooseEngine();
  /// Counts the candidates joined from the cache's level with `engine`, each handed to `visit`
  /// (every candidate with the steps on, else those that reach the threshold).
  void countCandidates(Counting engine, const CandidateVisit& visit);

  /// Tells the hint stream, once a run, that level k has passed `manyItemsets` itemsets.
  void hintManyItemsets(std::int32_t k);

  // The steps.
  void showFirstLevel(const std::vector<std::uint32_t>& occurrences) const;
  void showJoin(std::int32_t k) const;
  void showCandidate(const std::vector<ItemId>& items, std::uint32_t support) const;

  Itemset namesOf(const std::vector<ItemId>& items) const;
  /// "{a b}", for the steps.
  std::string shown(const std::vector<ItemId>& items) const;

  Ranking ranks;  // set by level 1
  LevelCache cache;
  bool hinted = false;  // the hint of many itemsets was given
};

}  // namespace itemsets
