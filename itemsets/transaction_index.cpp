#include "transaction_index.hpp"

#include <algorithm>
#include <numeric>
#include <span>
#include <string_view>

namespace itemsets {

namespace {

// Calls visit(i, j) for every pair a[i], b[j] of the same transaction. Both lists ascend by
// transaction; the shorter one is walked and the longer one searched with growing steps, so a
// short list against a long one costs little more than the short one's length.
template <class List, class Visit>
void forEachCommon(const List& a, const List& b, Visit visit) {
  const bool aShorter = a.size() <= b.size();
  const List& walked = aShorter ? a : b;
  const List& searched = aShorter ? b : a;
  std::size_t j = 0;
  for (std::size_t i = 0; i < walked.size() && j < searched.size(); ++i) {
    const std::uint32_t transaction = walked[i].transaction;
    if (searched[j].transaction < transaction) {
      std::size_t step = 1;
      while (j + step < searched.size() && searched[j + step].transaction < transaction) {
        j += step;
        step *= 2;
      }
      const auto end = searched.begin() + static_cast<std::ptrdiff_t>(std::min(j + step, searched.size()));
      j = static_cast<std::size_t>(
          std::lower_bound(searched.begin() + static_cast<std::ptrdiff_t>(j) + 1, end, transaction,
                           [](const auto& h, std::uint32_t t) { return h.transaction < t; }) -
          searched.begin());
    }
    if (j < searched.size() && searched[j].transaction == transaction) {
      aShorter ? visit(i, j) : visit(j, i);
    }
  }
}

}  // namespace

TransactionIndex::TransactionIndex(const std::map<std::int32_t, std::vector<std::string>>& transactions) {
  // Give every distinct item a provisional id, in order of first appearance.
  std::unordered_map<std::string_view, ItemId> provisional;
  std::vector<ItemId> typed;  // the provisional id of every item of every transaction, in order
  for (const auto& [number, items] : transactions) {
    for (const std::string& item : items) {
      typed.push_back(provisional.try_emplace(item, static_cast<ItemId>(provisional.size())).first->second);
    }
  }

  // Rank the names in byte order: the rank is the id.
  std::vector<std::string_view> sorted;
  sorted.reserve(provisional.size());
  for (const auto& entry : provisional) sorted.push_back(entry.first);
  std::sort(sorted.begin(), sorted.end());  // string_view compares bytes as unsigned values
  std::vector<ItemId> rank(sorted.size());
  names.reserve(sorted.size());
  ids.reserve(sorted.size());
  for (ItemId id = 0; id < sorted.size(); ++id) {
    rank[provisional.at(sorted[id])] = id;
    names.emplace_back(sorted[id]);
    ids.emplace(names.back(), id);
  }

  // Each transaction with items as ascending ids, repeats collapsed into counts.
  struct Occurrence {
    ItemId item;
    Holding holding;
  };
  std::vector<Occurrence> occurrences;
  occurrences.reserve(typed.size());
  std::vector<ItemId> row;
  auto next = typed.begin();
  for (const auto& [number, items] : transactions) {
    if (items.empty()) continue;
    row.clear();
    for (std::size_t i = 0; i < items.size(); ++i) row.push_back(rank[*next++]);
    std::sort(row.begin(), row.end());
    for (std::size_t i = 0; i < row.size();) {
      std::size_t end = i + 1;
      while (end < row.size() && row[end] == row[i]) ++end;
      occurrences.push_back({row[i], {transactionsWithItems, static_cast<std::uint32_t>(end - i)}});
      i = end;
    }
    ++transactionsWithItems;
  }

  // Group the occurrences by item; within an item they stay in transaction order.
  holdingStart.assign(names.size() + 1, 0);
  for (const Occurrence& o : occurrences) ++holdingStart[o.item + 1];
  std::partial_sum(holdingStart.begin(), holdingStart.end(), holdingStart.begin());
  holdings.resize(occurrences.size());
  std::vector<std::size_t> cursor(holdingStart.begin(), holdingStart.end() - 1);
  for (const Occurrence& o : occurrences) holdings[cursor[o.item]++] = o.holding;
}

std::optional<ItemId> TransactionIndex::find(const std::string& item) const {
  const auto found = ids.find(item);
  if (found == ids.end()) return std::nullopt;
  return found->second;
}

std::uint32_t TransactionIndex::occurrences(ItemId id) const {
  std::uint32_t total = 0;
  for (std::size_t i = holdingStart[id]; i < holdingStart[id + 1]; ++i) total += holdings[i].count;
  return total;
}

// Reused between classes so a level allocates its buffers once.
struct TransactionIndex::Scratch {
  std::vector<Holding> prefix;           // transactions holding the class's common items
  std::vector<std::size_t> memberStart;  // member a: entries[memberStart[a], memberStart[a + 1])
  struct Entry {
    std::uint32_t local;  // index into prefix (or the transaction itself when there is no prefix)
    std::uint32_t count;  // the member's smallest item count in that transaction
    std::uint32_t slot;   // where the entry sits in its transaction's bucket
  };
  std::vector<Entry> entries;
  std::vector<std::uint32_t> bucketStart;   // local transaction t: slots [bucketStart[t], bucketStart[t + 1])
  std::vector<std::uint32_t> bucketMember;  // by slot: the member, ascending within a bucket
  std::vector<std::uint32_t> bucketCount;   // by slot: that member's count
  std::vector<std::uint32_t> support;       // by partner member, for the member being paired
  std::vector<std::uint32_t> touched;       // partners with a nonzero support
};

std::vector<TransactionIndex::Holding> TransactionIndex::prefixHoldings(const std::vector<ItemId>& itemset,
                                                                        std::size_t length) const {
  const auto of = [this](ItemId id) {
    return std::span<const Holding>(holdings.data() + holdingStart[id],
                                    holdingStart[id + 1] - holdingStart[id]);
  };
  // Intersect starting from the rarest item, so every step is as short as the result can be.
  std::vector<ItemId> items(itemset.begin(), itemset.begin() + static_cast<std::ptrdiff_t>(length));
  std::sort(items.begin(), items.end(), [&](ItemId a, ItemId b) { return of(a).size() < of(b).size(); });
  const std::span<const Holding> rarest = of(items[0]);
  std::vector<Holding> common(rarest.begin(), rarest.end());
  for (std::size_t p = 1; p < items.size() && !common.empty(); ++p) {
    const std::span<const Holding> next = of(items[p]);
    std::size_t kept = 0;  // narrowed in place: the walked list is the shorter one, common
    forEachCommon(std::span<const Holding>(common), next, [&](std::size_t i, std::size_t j) {
      common[kept++] = {common[i].transaction, std::min(common[i].count, next[j].count)};
    });
    common.resize(kept);
  }
  return common;
}

std::vector<CountedSet> TransactionIndex::joinAndCount(const std::vector<std::vector<ItemId>>& level,
                                                       std::uint32_t minSupport) const {
  std::vector<CountedSet> result;
  Scratch scratch;
  // The itemsets that share all but their last item lie next to each other: one class each.
  for (std::size_t first = 0; first < level.size();) {
    const std::vector<ItemId>& head = level[first];
    std::size_t last = first + 1;
    while (last < level.size() && std::equal(head.begin(), head.end() - 1, level[last].begin())) ++last;
    if (last - first >= 2) countClass(level, first, last, minSupport, scratch, result);
    first = last;
  }
  return result;
}

// Counts every pair of one class [first, last) of the level. The transactions holding the class's
// common items each get a bucket listing the members they hold; each member then adds, for every
// later member in the same bucket, the smaller of the two counts to that pair's support.
void TransactionIndex::countClass(const std::vector<std::vector<ItemId>>& level, std::size_t first,
                                  std::size_t last, std::uint32_t minSupport, Scratch& s,
                                  std::vector<CountedSet>& result) const {
  const std::size_t members = last - first;
  const std::size_t prefixLength = level[first].size() - 1;
  const bool wholeTable = prefixLength == 0;
  std::size_t localCount = transactionsWithItems;
  if (!wholeTable) {
    s.prefix = prefixHoldings(level[first], prefixLength);
    if (s.prefix.empty()) return;
    localCount = s.prefix.size();
  }

  // The transactions of each member, as local indices with the member's count.
  s.entries.clear();
  s.memberStart.assign(1, 0);
  for (std::size_t a = 0; a < members; ++a) {
    const ItemId item = level[first + a].back();
    const std::span<const Holding> own(holdings.data() + holdingStart[item],
                                       holdingStart[item + 1] - holdingStart[item]);
    if (wholeTable) {
      for (const Holding& h : own) s.entries.push_back({h.transaction, h.count, 0});
    } else {
      forEachCommon(std::span<const Holding>(s.prefix), own, [&](std::size_t i, std::size_t j) {
        s.entries.push_back({static_cast<std::uint32_t>(i), std::min(s.prefix[i].count, own[j].count), 0});
      });
    }
    s.memberStart.push_back(s.entries.size());
  }

  // Buckets: per local transaction, the members it holds, in member order.
  s.bucketStart.assign(localCount + 1, 0);
  for (const Scratch::Entry& e : s.entries) ++s.bucketStart[e.local + 1];
  std::partial_sum(s.bucketStart.begin(), s.bucketStart.end(), s.bucketStart.begin());
  s.bucketMember.resize(s.entries.size());
  s.bucketCount.resize(s.entries.size());
  std::vector<std::uint32_t> cursor(s.bucketStart.begin(), s.bucketStart.end() - 1);
  for (std::size_t a = 0; a < members; ++a) {
    for (std::size_t i = s.memberStart[a]; i < s.memberStart[a + 1]; ++i) {
      Scratch::Entry& e = s.entries[i];
      e.slot = cursor[e.local]++;
      s.bucketMember[e.slot] = static_cast<std::uint32_t>(a);
      s.bucketCount[e.slot] = e.count;
    }
  }

  // Pair each member with the later members that share a transaction with it.
  s.support.assign(members, 0);
  for (std::size_t a = 0; a < members; ++a) {
    s.touched.clear();
    for (std::size_t i = s.memberStart[a]; i < s.memberStart[a + 1]; ++i) {
      const Scratch::Entry& e = s.entries[i];
      for (std::uint32_t q = e.slot + 1; q < s.bucketStart[e.local + 1]; ++q) {
        const std::uint32_t b = s.bucketMember[q];
        if (s.support[b] == 0) s.touched.push_back(b);
        s.support[b] += std::min(e.count, s.bucketCount[q]);  // counts are at least 1
      }
    }
    std::sort(s.touched.begin(), s.touched.end());
    for (const std::uint32_t b : s.touched) {
      if (s.support[b] >= minSupport) {
        CountedSet candidate{std::vector<ItemId>(level[first].begin(), level[first].end() - 1), s.support[b]};
        candidate.items.push_back(level[first + a].back());
        candidate.items.push_back(level[first + b].back());
        result.push_back(std::move(candidate));
      }
      s.support[b] = 0;
    }
  }
}

}  // namespace itemsets
