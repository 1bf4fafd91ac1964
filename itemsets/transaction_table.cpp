// The transaction table: items interned once, transactions as runs of item numbers.
#include "transaction_table.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

namespace itemsets {

// Mixes the item's bytes eight at a time: items are short words, most of them one step. A
// multiplication carries every byte into the high bits, and the table takes its slot from those.
std::uint64_t TransactionTable::hashOf(std::string_view item, std::uint64_t head) {
  std::uint64_t hash = (head ^ (item.size() * kGoldenMix)) * kByteMix;
  for (std::size_t at = 8; at < item.size(); at += 8) {
    std::uint64_t chunk = 0;
    std::memcpy(&chunk, item.data() + at, std::min<std::size_t>(8, item.size() - at));
    hash = (hash ^ (hash >> 29) ^ chunk) * kByteMix;
  }
  return hash;
}

inline std::size_t TransactionTable::slotOf(std::string_view item, const Key& key) const {
  for (std::size_t slot = key.hash >> shift;; slot = (slot + 1) & mask) {
    const Slot& held = slots[slot];
    if (held.id == 0) return slot;
    // Equal heads and lengths decide for items of up to eight bytes; longer ones compare in full.
    if (held.key == key && (key.length <= 8 || names[held.id - 1] == item)) return slot;
  }
}

void TransactionTable::add(const Itemset& items) {
  startTransaction();
  for (const std::string& item : items) addItem(item);
}

Itemset TransactionTable::items(std::size_t number) const {
  Itemset result;
  for (const NameId id : ids(number - 1)) result.push_back(names[id]);
  std::sort(result.begin(), result.end());
  return result;
}

std::span<const NameId> TransactionTable::ids(std::size_t index) const {
  const std::size_t end = index + 1 < starts.size() ? starts[index + 1] : typed.size();
  return {typed.data() + starts[index], end - starts[index]};
}

NameId TransactionTable::intern(std::string_view item, std::uint64_t head) {
  if (2 * (names.size() + 1) > slots.size()) grow();
  const Key key = keyOf(item, head);
  const std::size_t slot = slotOf(item, key);
  if (slots[slot].id != 0) return slots[slot].id - 1;
  const auto id = static_cast<NameId>(names.size());
  names.emplace_back(item);
  counts.push_back(0);
  slots[slot] = {key, id + 1};
  return id;
}

void TransactionTable::grow() {
  // Kept at most half full: twice the size, and every name placed again.
  std::vector<Slot> held = std::move(slots);
  slots.assign(std::max<std::size_t>(64, 2 * held.size()), Slot{});
  shift = 64 - static_cast<std::size_t>(std::countr_zero(slots.size()));
  mask = slots.size() - 1;
  for (const Slot& one : held) {
    if (one.id == 0) continue;
    std::size_t slot = one.key.hash >> shift;
    while (slots[slot].id != 0) slot = (slot + 1) & mask;
    slots[slot] = one;
  }
}

std::optional<NameId> TransactionTable::find(std::string_view item) const {
  const std::size_t slot = slotOf(item, keyOf(item, headOf(item)));
  if (slots[slot].id == 0) return std::nullopt;
  return slots[slot].id - 1;
}

}  // namespace itemsets
