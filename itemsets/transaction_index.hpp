// The transactions in integer form, for fast support counting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace itemsets {

/// An item's rank among all distinct items in byte order: comparing ids compares the items.
using ItemId = std::uint32_t;

/// An ascending list of item ids with its support count.
struct CountedSet {
  std::vector<ItemId> items;
  std::uint32_t support = 0;
};

/// Every item interned once, and for each item the transactions holding it with how often.
///
/// The support of an itemset is the sum over transactions of the smallest count, in that
/// transaction, of any of its items; an item repeated in a transaction counts once per occurrence.
/// Counting walks these per-item lists, never the item strings.
class TransactionIndex {
 public:
  /// Interns the items of `transactions` (the item list of each transaction, in any order).
  explicit TransactionIndex(const std::map<std::int32_t, std::vector<std::string>>& transactions);

  std::size_t itemCount() const { return names.size(); }
  const std::string& name(ItemId id) const { return names[id]; }

  /// The id of `item`; nothing for an item that no transaction holds.
  std::optional<ItemId> find(const std::string& item) const;

  /// How often `id` occurs over all transactions, repeats included.
  std::uint32_t occurrences(ItemId id) const;

  /// Joins the itemsets of one level pairwise and returns each joined candidate whose support is at
  /// least `minSupport` (1 or more), in lexicographic order. `level` holds ascending id lists of one
  /// common size, sorted lexicographically and distinct. Two itemsets join when all items but their
  /// last are equal; the candidate is the common items, then both last items in ascending order.
  std::vector<CountedSet> joinAndCount(const std::vector<std::vector<ItemId>>& level,
                                       std::uint32_t minSupport) const;

 private:
  /// One transaction that holds an item: its position among the transactions with items, and the
  /// item's count there (or, for an itemset, the smallest count of its items).
  struct Holding {
    std::uint32_t transaction;
    std::uint32_t count;
  };

  struct Scratch;
  void countClass(const std::vector<std::vector<ItemId>>& level, std::size_t first, std::size_t last,
                  std::uint32_t minSupport, Scratch& scratch, std::vector<CountedSet>& result) const;
  std::vector<Holding> prefixHoldings(const std::vector<ItemId>& itemset, std::size_t length) const;

  std::vector<std::string> names;               // by id, so in byte order
  std::unordered_map<std::string, ItemId> ids;  // name -> id
  std::vector<std::size_t> holdingStart;        // item i: holdings[holdingStart[i], holdingStart[i + 1])
  std::vector<Holding> holdings;                // by item, then by transaction
  std::uint32_t transactionsWithItems = 0;
};

}  // namespace itemsets
