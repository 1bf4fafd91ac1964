// The mining object of itemsets: the transactions typed in, and the Apriori level loop over them.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/steps.hpp"
#include "support_counting.hpp"
#include "transaction_table.hpp"
#include "transaction_walk.hpp"

namespace itemsets {

/// Itemsets with their support counts, in lexicographic order of their items: the printed order.
using SupportMap = std::map<Itemset, std::uint32_t>;

/// Frequent itemsets by Apriori. Level 1 holds the items whose occurrences reach `minSupport`;
/// level k joins the pairs of level k - 1 that agree on all but their last item (no subset pruning)
/// and keeps the candidates whose support reaches `minSupport`. Support in one transaction is the
/// smallest count of the candidate's items there, so repeats count once per occurrence. The run
/// ends when a level finds nothing (the last level found is printed as the final list) or when a
/// level holds a single itemset (printed under its own number).
class ItemsetMiner {
 public:
  /// The heading of the final list.
  static constexpr std::int32_t kFinalMark = -1;

  /// Both numbers are at least 1.
  ItemsetMiner(std::int32_t transactionCount, std::int32_t minSupport);

  /// The dialogue: prompts for each transaction and reads its items up to the word "123", then
  /// writes the result rule. The transaction during which the input ends is the last one: it keeps
  /// the items read so far, and no further prompt is written.
  void readTransactions(std::istream& in, std::ostream& out);

  /// Runs the levels and prints every block; returns the last level printed (empty when no
  /// transaction has an item).
  SupportMap mine(std::ostream& out);

  /// Level k computed from level k - 1 (`previous`, unused for k = 1). For k of 2 or more, prints
  /// `previous` under the number k - 1 first, and returns `previous` itself when no candidate
  /// reaches the threshold.
  SupportMap nextLevel(const SupportMap& previous, std::int32_t k, std::ostream& out);

  /// One block: the heading (a level number, or the final list for kFinalMark), the column header
  /// and a row per itemset.
  void printLevel(std::int32_t heading, const SupportMap& itemsets, std::ostream& out) const;

  TransactionTable transactions;  // by number, from 1; never changed after reading
  SupportMap currentLevel;
  std::int32_t transactionCount;
  std::int32_t minSupport;

  common::Steps steps;                      // the worked example of each level; off unless set
  Counting counting = Counting::kCheapest;  // how candidates are counted (tests pick each way)

 private:
  /// The items in byte order, built from `transactions` on first use.
  struct Ranking {
    std::vector<NameId> nameOf;  // by ItemId
    std::vector<ItemId> rankOf;  // by NameId
    std::uint32_t transactionsWithItems = 0;
  };
  const Ranking& ranking();

  /// The level-1 entries of the items whose occurrences reach the threshold, without holdings; the
  /// transactions reduced to them go to `walked`.
  std::vector<LevelEntry> frequentItems(const std::vector<std::uint32_t>& occurrences);
  /// `previous` as entries with holdings: the level computed last when it is that one, else built
  /// from the transactions (and the walk is not used again: `walked` knows only the levels
  /// computed from level 1 here).
  const std::vector<LevelEntry>& entriesOf(const SupportMap& previous, std::int32_t k);
  Itemset namesOf(const std::vector<ItemId>& items) const;
  /// "{a b}", for the steps.
  std::string shown(const std::vector<ItemId>& items) const;

  std::optional<Ranking> ranked;
  std::vector<LevelEntry> lastEntries;  // the level computed last, as entries
  SupportMap lastLevel;                 // the same level, as printed
  std::int32_t lastK = 0;               // its number; 0 before the first
  // The transactions reduced to the entries of level 1, trimmed level by level, while the levels
  // are computed one from the other here (`walkable`).
  WalkedTransactions walked;
  bool walkable = false;
  bool lastHasHoldings = false;  // whether lastEntries list their transactions (else support only)
};

}  // namespace itemsets
