// The transaction table: items interned once, transactions as runs of item numbers.
#include "transaction_table.hpp"

#include <algorithm>

namespace itemsets {

namespace {

// FNV-1a over the item's bytes: items are short words, for which it is fast and well spread.
std::uint64_t hashOf(std::string_view item) {
  std::uint64_t hash = 14695981039346656037u;
  for (const char c : item) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
  return hash;
}

}  // namespace

void TransactionTable::startTransaction() { starts.push_back(typed.size()); }

void TransactionTable::addItem(std::string_view item) { typed.push_back(intern(item)); }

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

NameId TransactionTable::intern(std::string_view item) {
  const std::uint64_t hash = hashOf(item);
  if (slots.empty() || 2 * (names.size() + 1) > slots.size()) {
    // At most half full: grow to twice the size and place every name again.
    slots.assign(std::max<std::size_t>(64, 2 * slots.size()), 0);
    const std::size_t mask = slots.size() - 1;
    for (NameId id = 0; id < names.size(); ++id) {
      std::size_t slot = hashes[id] & mask;
      while (slots[slot] != 0) slot = (slot + 1) & mask;
      slots[slot] = id + 1;
    }
  }
  const std::size_t slot = slotOf(item, hash);
  if (slots[slot] != 0) return slots[slot] - 1;
  const auto id = static_cast<NameId>(names.size());
  names.emplace_back(item);
  hashes.push_back(hash);
  slots[slot] = id + 1;
  return id;
}

std::optional<NameId> TransactionTable::find(std::string_view item) const {
  if (slots.empty()) return std::nullopt;
  const std::size_t slot = slotOf(item, hashOf(item));
  if (slots[slot] == 0) return std::nullopt;
  return slots[slot] - 1;
}

std::size_t TransactionTable::slotOf(std::string_view item, std::uint64_t hash) const {
  const std::size_t mask = slots.size() - 1;
  std::size_t slot = hash & mask;
  while (slots[slot] != 0 && !(hashes[slots[slot] - 1] == hash && names[slots[slot] - 1] == item)) {
    slot = (slot + 1) & mask;
  }
  return slot;
}

}  // namespace itemsets
