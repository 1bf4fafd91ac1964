// One Apriori level computed as the method reads, on the item names: the plain count that every
// counting engine must equal.
#pragma once

#include <cstdint>

#include "itemset.hpp"
#include "transaction_table.hpp"

namespace itemsets {

/// Level k of the method, counted as literally as it is written: slow, and short enough to check
/// by eye. For k = 1, every item with its occurrences in all transactions (repeats counted). For
/// k of 2 or more, every pair of itemsets of `previous` (level k - 1) that agree on all but their
/// last item is joined into a candidate (those items, then both last items in ascending order;
/// no pruning by subsets), and each candidate is counted over every transaction: a transaction
/// adds the smallest number of times it holds any one of the candidate's items. Returns the
/// itemsets whose support reaches `minSupport`, possibly none.
SupportMap plainLevel(const TransactionTable& transactions, const SupportMap& previous, std::int32_t k,
                      std::uint32_t minSupport);

}  // namespace itemsets
