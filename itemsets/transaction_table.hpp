// The transactions typed in, each item stored once by name and referred to by a number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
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
  void addItem(std::string_view item) {
    // Most items are short and already known: found here in line, by the key the table computes.
    if (item.size() >= 4 && item.size() <= 8 && !slots.empty()) {
      const Key key = shortKeyOf(item);
      const std::size_t mask = slots.size() - 1;
      for (std::size_t slot = key.hash >> shift; slots[slot].id != 0; slot = (slot + 1) & mask) {
        if (slots[slot].key == key) {
          typed.push_back(slots[slot].id - 1);
          return;
        }
      }
    }
    typed.push_back(intern(item));
  }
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
  /// A slot of the name table holds the key beside the number, so that a probe reads one place.
  struct Slot {
    Key key;
    NameId id;  // NameId + 1, or 0 when free
  };
  static Key keyOf(std::string_view item);
  /// The key of an item of four to eight bytes: its first four and last four bytes (overlapping
  /// below eight) tell it apart from every item of its length.
  static Key shortKeyOf(std::string_view item) {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    std::memcpy(&first, item.data(), 4);
    std::memcpy(&last, item.data() + item.size() - 4, 4);
    const std::uint64_t head = first | (std::uint64_t{last} << 32);
    return {(head ^ (item.size() * kLengthMix)) * kByteMix, head, item.size()};
  }
  /// The first bytes of any item (see shortKeyOf), and the hash of all its bytes.
  static std::uint64_t headOf(std::string_view item);
  static std::uint64_t hashOf(std::string_view item, std::uint64_t head);
  static constexpr std::uint64_t kLengthMix = 0x9E3779B97F4A7C15u;
  static constexpr std::uint64_t kByteMix = 0xFF51AFD7ED558CCDu;
  NameId intern(std::string_view item);
  void grow();
  /// The slot of `item`: where it is, or the free slot where it would go.
  std::size_t slotOf(std::string_view item, const Key& key) const;

  std::vector<std::string> names;   // by NameId
  int shift = 64;                   // a slot is the top log2(slots.size()) bits of a hash
  std::vector<Slot> slots;          // open addressing
  std::vector<NameId> typed;        // every item of every transaction, in order
  std::vector<std::size_t> starts;  // transaction i starts at typed[starts[i]]
};

}  // namespace itemsets
