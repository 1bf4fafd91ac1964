// Every frequent itemset of a run, kept level by level as item ranks with its support: what the
// association rules read, without another pass over the baskets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "level_entries.hpp"

namespace itemsets {

/// The frequent itemsets as a prefix tree. An itemset of level k + 1 is an itemset of level k (its
/// first k items, its parent) and one item more; the children of an itemset lie side by side in the
/// next level, ordered by that item, since each level is in lexicographic order. Every subset of a
/// frequent itemset is frequent (a subset's support is never less), and the level loop finds every
/// frequent itemset, so any part of a kept itemset can be looked up.
///
/// Each itemset also has a number in the lexicographic order of all itemsets of all levels (a
/// proper prefix first): comparing the numbers compares the itemsets, item by item in byte order.
class FrequentLattice {
 public:
  /// Where an itemset is: its size (1 or more) and its index in that level.
  struct Place {
    std::uint32_t size;
    std::uint32_t index;
  };

  /// Adds the next level: its itemsets in lexicographic order, each of one item more than those of
  /// the level before. Numbers the itemsets anew (see `order`).
  void addLevel(const std::vector<LevelEntry>& level);

  /// How many levels there are, and how many itemsets of `size` items.
  std::size_t levelCount() const { return levels.size(); }
  std::size_t count(std::size_t size) const { return levels[size - 1].last.size(); }
  std::uint32_t support(Place place) const { return levels[place.size - 1].support[place.index]; }

  /// The itemset of level 1 that holds `item`, or the child of `parent` whose last item is `item`;
  /// nothing when that itemset is not frequent.
  std::optional<Place> first(ItemId item) const;
  std::optional<Place> child(Place parent, ItemId item) const;
  /// The children of an itemset as indices of the next level, [first, last), by their last item;
  /// for size 0, level 1 as the children of the empty itemset.
  struct Range {
    std::uint32_t first;
    std::uint32_t last;
  };
  Range children(Place parent) const {
    if (parent.size == 0) return {0, static_cast<std::uint32_t>(levels.empty() ? 0 : levels[0].last.size())};
    const Level& level = levels[parent.size - 1];
    return {level.childStart[parent.index], level.childStart[parent.index + 1]};
  }
  /// The last items of the itemsets of `size` items, by index.
  const std::vector<ItemId>& lastItems(std::size_t size) const { return levels[size - 1].last; }

  /// The place of `items` (ascending); nothing when they are not a frequent itemset.
  std::optional<Place> find(std::span<const ItemId> items) const;

  /// The items of an itemset, ascending.
  std::vector<ItemId> items(Place place) const;

  /// The itemset's number in the lexicographic order of all the itemsets (from 0).
  std::uint32_t order(Place place) const { return levels[place.size - 1].order[place.index]; }
  /// The itemset of a number.
  Place placeOf(std::uint32_t order) const { return byOrder[order]; }

 private:
  struct Level {
    std::vector<ItemId> last;               // each itemset's last item
    std::vector<std::uint32_t> support;     // and its support
    std::vector<std::uint32_t> parent;      // the index of its first items in the level before
    std::vector<std::uint32_t> childStart;  // children of itemset i: [childStart[i], childStart[i + 1])
    std::vector<std::uint32_t> order;       // its number in the order of all itemsets
  };
  /// Numbers every itemset in the order of a walk through the tree, children by their item.
  void numberInOrder();

  std::vector<Level> levels;
  std::vector<ItemId> addedItems;  // the items of the last level added, k per itemset
  std::vector<Place> byOrder;
};

}  // namespace itemsets
