// The frequent itemsets as a prefix tree: each level linked to the one before, and numbered in order.
#include "frequent_lattice.hpp"

#include <algorithm>
#include <cassert>

namespace itemsets {

void FrequentLattice::addLevel(const std::vector<LevelEntry>& level) {
  const std::size_t k = levels.size() + 1;
  Level& added = levels.emplace_back();
  added.last.reserve(level.size());
  added.support.reserve(level.size());
  for (const LevelEntry& entry : level) {
    assert(entry.items.size() == k);
    added.last.push_back(entry.items.back());
    added.support.push_back(entry.support);
  }

  // Each itemset's first k - 1 items are an itemset of the level before. Both levels are in
  // lexicographic order, so the parents come in order too: one walk finds them all.
  if (k > 1) {
    Level& before = levels[k - 2];
    const std::size_t width = k - 1;
    added.parent.reserve(level.size());
    std::uint32_t parent = 0;
    for (const LevelEntry& entry : level) {
      while (!std::equal(entry.items.begin(), entry.items.end() - 1, addedItems.begin() + parent * width))
        ++parent;
      assert(parent < before.last.size());
      added.parent.push_back(parent);
    }
    before.childStart.assign(before.last.size() + 1, 0);
    for (const std::uint32_t p : added.parent) ++before.childStart[p + 1];
    for (std::size_t i = 1; i < before.childStart.size(); ++i)
      before.childStart[i] += before.childStart[i - 1];
  }
  added.childStart.assign(level.size() + 1, 0);  // no children until a next level comes

  addedItems.clear();
  addedItems.reserve(level.size() * k);
  for (const LevelEntry& entry : level)
    addedItems.insert(addedItems.end(), entry.items.begin(), entry.items.end());
  numberInOrder();
}

void FrequentLattice::numberInOrder() {
  std::size_t total = 0;
  for (Level& level : levels) {
    level.order.assign(level.last.size(), 0);
    total += level.last.size();
  }
  byOrder.assign(total, Place{0, 0});
  // Depth first, each itemset before its children, the children by their last item: the
  // lexicographic order with a proper prefix first.
  std::uint32_t next = 0;
  std::vector<Place> stack;
  for (std::uint32_t i = static_cast<std::uint32_t>(levels[0].last.size()); i-- > 0;) stack.push_back({1, i});
  while (!stack.empty()) {
    const Place place = stack.back();
    stack.pop_back();
    levels[place.size - 1].order[place.index] = next;
    byOrder[next++] = place;
    if (place.size == levels.size()) continue;
    const Level& level = levels[place.size - 1];
    for (std::uint32_t c = level.childStart[place.index + 1]; c-- > level.childStart[place.index];)
      stack.push_back({place.size + 1, c});
  }
}

std::optional<FrequentLattice::Place> FrequentLattice::first(ItemId item) const {
  if (levels.empty()) return std::nullopt;
  const std::vector<ItemId>& last = levels[0].last;
  const auto at = std::lower_bound(last.begin(), last.end(), item);
  if (at == last.end() || *at != item) return std::nullopt;
  return Place{1, static_cast<std::uint32_t>(at - last.begin())};
}

std::optional<FrequentLattice::Place> FrequentLattice::child(Place parent, ItemId item) const {
  if (parent.size >= levels.size()) return std::nullopt;
  const Level& level = levels[parent.size - 1];
  const std::vector<ItemId>& last = levels[parent.size].last;
  const auto from = last.begin() + level.childStart[parent.index];
  const auto to = last.begin() + level.childStart[parent.index + 1];
  const auto at = std::lower_bound(from, to, item);
  if (at == to || *at != item) return std::nullopt;
  return Place{parent.size + 1, static_cast<std::uint32_t>(at - last.begin())};
}

std::optional<FrequentLattice::Place> FrequentLattice::find(std::span<const ItemId> items) const {
  if (items.empty()) return std::nullopt;
  std::optional<Place> place = first(items[0]);
  for (std::size_t i = 1; place && i < items.size(); ++i) place = child(*place, items[i]);
  return place;
}

std::vector<ItemId> FrequentLattice::items(Place place) const {
  std::vector<ItemId> result(place.size);
  for (std::uint32_t size = place.size, index = place.index; size > 0; --size) {
    const Level& level = levels[size - 1];
    result[size - 1] = level.last[index];
    if (size > 1) index = level.parent[index];
  }
  return result;
}

}  // namespace itemsets
