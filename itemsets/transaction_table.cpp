// The transaction table: items interned once, transactions as runs of item numbers.
#include "transaction_table.hpp"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <exception>
#include <random>

namespace itemsets {

namespace {

// A seed for this run: the system's random source, with the clock and an address mixed in where
// that source is weak.
std::uint64_t freshSeed() {
  std::uint64_t seed = 0;
  try {
    std::random_device device;
    seed = (std::uint64_t{device()} << 32) ^ device();
  } catch (const std::exception&) {
    // No random source: the clock and the address below still differ from run to run.
  }
  int local = 0;
  seed ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  seed ^= static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&local)) << 16;
  return seed;
}

// splitmix64: one step spreads every bit of `x` over the result.
std::uint64_t spread(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15u;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
  return x ^ (x >> 31);
}

}  // namespace

TransactionTable::TransactionTable() : TransactionTable(freshSeed()) {}

TransactionTable::TransactionTable(std::uint64_t seed) : seed(seed), hashKeys(keysOf(seed)) {}

TransactionTable::HashKeys TransactionTable::keysOf(std::uint64_t seed) {
  return {spread(seed), spread(seed ^ 0x5851F42D4C957F2Du) | 1u};
}

std::uint64_t TransactionTable::hashFor(std::string_view item, std::uint64_t seed) {
  const HashKeys keys = keysOf(seed);
  const std::uint64_t head = headOf(item);
  return item.size() <= 8 ? shortHash(head, item.size(), keys) : longHash(item, head, keys);
}

// Mixes the item's bytes eight at a time: items are short words, most of them one step. A
// multiplication carries every byte into the high bits, and the table takes its slot from those.
std::uint64_t TransactionTable::longHash(std::string_view item, std::uint64_t head, HashKeys keys) {
  std::uint64_t hash = (head ^ keys.salt ^ (item.size() * kGoldenMix)) * keys.mix;
  for (std::size_t at = 8; at < item.size(); at += 8) {
    std::uint64_t chunk = 0;
    std::memcpy(&chunk, item.data() + at, std::min<std::size_t>(8, item.size() - at));
    hash = (hash ^ (hash >> 29) ^ chunk) * kByteMix;
  }
  return (hash ^ (hash >> 32)) * keys.mix;
}

inline std::size_t TransactionTable::slotOf(std::string_view item, const Key& key,
                                            std::size_t& probes) const {
  for (std::size_t slot = key.hash >> shift;; slot = (slot + 1) & mask) {
    ++probes;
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
  Key key = keyOf(item, head);
  std::size_t probes = 0;
  std::size_t slot = slotOf(item, key, probes);
  // A long probe: the names crowd round one place for this seed. Another seed spreads them anew.
  while (probes > kLongestProbe) {
    reseed();
    key = keyOf(item, head);
    probes = 0;
    slot = slotOf(item, key, probes);
  }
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
    if (one.id != 0) place(one);
  }
}

void TransactionTable::reseed() {
  ++reseeds;
  seed = spread(seed + reseeds);
  hashKeys = keysOf(seed);
  std::fill(slots.begin(), slots.end(), Slot{});
  for (NameId id = 0; id < names.size(); ++id) place({keyOf(names[id], headOf(names[id])), id + 1});
}

void TransactionTable::place(const Slot& one) {
  std::size_t slot = one.key.hash >> shift;
  while (slots[slot].id != 0) slot = (slot + 1) & mask;
  slots[slot] = one;
}

std::optional<NameId> TransactionTable::find(std::string_view item) const {
  std::size_t probes = 0;
  const std::size_t slot = slotOf(item, keyOf(item, headOf(item)), probes);
  if (slots[slot].id == 0) return std::nullopt;
  return slots[slot].id - 1;
}

}  // namespace itemsets
