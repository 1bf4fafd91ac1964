// The mining object of itemsets: the transactions typed in, and the Apriori level loop over them.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "transaction_index.hpp"

namespace itemsets {

/// Items in ascending byte order (a proper prefix first); a transaction's item list has this form too.
using Itemset = std::vector<std::string>;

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
  /// writes the result rule. Once the input has ended the remaining prompts are still written, but
  /// those transactions, all empty, are not stored.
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

  std::map<std::int32_t, Itemset> transactions;  // by number, from 1; never changed after reading
  SupportMap currentLevel;
  std::int32_t transactionCount;
  std::int32_t minSupport;

 private:
  /// The items interned, built from `transactions` on first use.
  const TransactionIndex& index();

  std::optional<TransactionIndex> interned;
};

}  // namespace itemsets
