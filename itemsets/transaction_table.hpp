// The transactions typed in, each item stored once by name and referred to by a number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "item_head.hpp"
#include "itemset.hpp"

namespace itemsets {

/// A number for each distinct item, given in order of first appearance.
using NameId = std::uint32_t;

/// The transactions by number, from 1, in the order they were typed. Each transaction is the list
/// of its items with repeats kept; every distinct item is stored once, so a long dialogue costs
/// four bytes per typed item.
///
/// The names are found through a hash table whose hash is keyed by a seed chosen per run, so that
/// no input can aim its names at one slot; a probe that still runs long (bad luck or a guessed
/// seed) makes the table draw a new seed and place every name again. NameIds follow the order of
/// first appearance whatever the seed, so nothing printed depends on it.
class TransactionTable {
 public:
  /// A table keyed by a seed drawn for this run.
  TransactionTable();
  /// A table keyed by `seed` (a test's, to know where names go).
  explicit TransactionTable(std::uint64_t seed);

  /// Makes room for `transactionCount` transactions of `itemCount` items in all (upper bounds a
  /// reader knows), so that the lists need not grow and be copied as they fill.
  void reserve(std::size_t transactionCount, std::size_t itemCount) {
    starts.reserve(transactionCount);
    typed.reserve(itemCount);
  }

  /// Starts the next transaction; the items added after it belong to it.
  void startTransaction() { starts.push_back(typed.size()); }
  /// Adds an item to the transaction last started.
  void addItem(std::string_view item) { addItem(item, headOf(item)); }
  /// The same, given the item's head (see headOf), which a reader may have at hand already.
  [[gnu::always_inline]] void addItem(std::string_view item, std::uint64_t head) {
    const NameId id = idOf(item, head);
    typed.push_back(id);
    ++counts[id];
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
  /// How often each item occurs in all transactions together, repeats counted, by NameId.
  std::span<const std::uint32_t> occurrences() const { return counts; }

  /// The hash of an item for `seed`: the table's slot is its top bits.
  static std::uint64_t hashFor(std::string_view item, std::uint64_t seed);
  /// How often a long probe made the table draw a new seed.
  std::uint32_t seedChanges() const { return reseeds; }

  /// A probe longer than this draws a new seed. With the table at most half full and names spread
  /// at random, a probe this long comes about once in 10^10 insertions.
  static constexpr std::size_t kLongestProbe = 128;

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
  /// The two keys of the hash, both from the seed: `salt` is mixed into the bytes and `mix`, an odd
  /// number, multiplies them, which spreads them over the top bits that pick the slot.
  struct HashKeys {
    std::uint64_t salt;
    std::uint64_t mix;
  };
  static HashKeys keysOf(std::uint64_t seed);
  Key keyOf(std::string_view item, std::uint64_t head) const {
    return {item.size() <= 8 ? shortHash(head, item.size(), hashKeys) : longHash(item, head, hashKeys), head,
            item.size()};
  }
  /// The hash of an item of up to eight bytes, which its head and length tell apart from all others.
  /// Two rounds of multiplying carry every bit of the keyed head into the top bits.
  static std::uint64_t shortHash(std::uint64_t head, std::size_t length, HashKeys keys) {
    std::uint64_t hash = (head ^ keys.salt ^ length) * keys.mix;
    hash ^= hash >> 32;
    return hash * kGoldenMix;
  }
  /// The hash of a longer item: all its bytes.
  static std::uint64_t longHash(std::string_view item, std::uint64_t head, HashKeys keys);
  static constexpr std::uint64_t kGoldenMix = 0x9E3779B97F4A7C15u;
  static constexpr std::uint64_t kByteMix = 0xFF51AFD7ED558CCDu;
  /// The NameId of `item`, a new one when it is new. Most items are short and already known: found
  /// here in line, where equal heads and lengths decide. A free slot has length 0, which no item
  /// looked up here has, so that a hit needs no test for a free slot.
  NameId idOf(std::string_view item, std::uint64_t head) {
    if (item.size() - 1 < 8) {
      for (std::size_t slot = shortHash(head, item.size(), hashKeys) >> shift;; slot = (slot + 1) & mask) {
        const Slot& held = slots[slot];
        if (held.key.head == head && held.key.length == item.size()) return held.id - 1;
        if (held.id == 0) break;
      }
    }
    return intern(item, head);
  }
  NameId intern(std::string_view item, std::uint64_t head);
  /// Twice the slots, every name placed again.
  void grow();
  /// A new seed, every name hashed and placed again.
  void reseed();
  /// Puts a name into the first free slot from its hash on.
  void place(const Slot& one);
  /// The slot of `item`: where it is, or the free slot where it would go; `probes` counts the slots
  /// looked at.
  std::size_t slotOf(std::string_view item, const Key& key, std::size_t& probes) const;

  std::vector<std::string> names;     // by NameId
  std::vector<std::uint32_t> counts;  // occurrences, by NameId
  std::uint64_t seed;
  HashKeys hashKeys;
  std::uint32_t reseeds = 0;
  // Open addressing, never more than half full; a slot is the top log2(slots.size()) bits of a
  // hash. Two free slots to begin with, so that a lookup need not test for none.
  std::vector<Slot> slots = std::vector<Slot>(2);
  std::size_t shift = 63;
  std::size_t mask = 1;             // slots.size() - 1
  std::vector<NameId> typed;        // every item of every transaction, in order
  std::vector<std::size_t> starts;  // transaction i starts at typed[starts[i]]
};

}  // namespace itemsets
