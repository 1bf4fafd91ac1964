// The transactions typed in, each item stored once by name and referred to by a number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace itemsets {

/// Items in ascending byte order (a proper prefix first); a transaction's item list has this form too.
using Itemset = std::vector<std::string>;

/// A number for each distinct item, given in order of first appearance.
using NameId = std::uint32_t;

/// The transactions by number, from 1, in the order they were typed. Each transaction is the list
/// of its items with repeats kept; every distinct item is stored once, so a long dialogue costs
/// four bytes per typed item.
class TransactionTable {
 public:
  /// Starts the next transaction; the items added after it belong to it.
  void startTransaction();
  /// Adds an item to the transaction last started.
  void addItem(std::string_view item);
  /// A whole transaction at once.
  void add(const Itemset& items);

  /// How many transactions there are.
  std::size_t size() const { return starts.size(); }
  /// Whether no transaction has any item.
  bool noItems() const { return typed.empty(); }

  /// The items of transaction `number` (1 to size()), sorted ascending, repeats side by side.
  Itemset items(std::size_t number) const;

  /// The distinct items, by NameId.
  std::size_t nameCount() const { return names.size(); }
  const std::string& name(NameId id) const { return names[id]; }
  /// The NameId of `item`; nothing for an item that no transaction holds.
  std::optional<NameId> find(std::string_view item) const;
  /// The items of the transaction at `index` (0 to size() - 1), as typed.
  std::span<const NameId> ids(std::size_t index) const;

 private:
  /// What the name table compares first: most items differ in their hash or their first bytes.
  struct Key {
    std::uint64_t hash;
    std::uint64_t head;  // the first eight bytes
    std::size_t length;
    bool operator==(const Key&) const = default;
  };
  static Key keyOf(std::string_view item);
  NameId intern(std::string_view item);
  void grow();
  /// The slot of `item`: where it is, or the free slot where it would go.
  std::size_t slotOf(std::string_view item, const Key& key) const;

  std::vector<std::string> names;   // by NameId
  std::vector<Key> keys;            // by NameId
  int shift = 64;                   // a slot is the top log2(slots.size()) bits of a hash
  std::vector<NameId> slots;        // open addressing: NameId + 1, or 0 when free
  std::vector<NameId> typed;        // every item of every transaction, in order
  std::vector<std::size_t> starts;  // transaction i starts at typed[starts[i]]
};

}  // namespace itemsets
