// The transaction walk: each transaction, reduced to its frequent items, is led through a prefix
// tree of the level's join groups, and adds to the counter of every candidate it holds.
#include "transaction_walk.hpp"

#include <algorithm>
#include <bit>
#include <limits>

namespace itemsets {

namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

// The join groups of a level as a prefix tree over level-1 entry numbers. A node at depth d stands
// for the first d items shared by the prefixes below it; the nodes at depth k - 2 are the groups
// themselves (for level 2 the root is the one group). Each node has a row of lookups by level-1
// entry: the child of that item, or at a group the member with that last item.
struct PrefixTree {
  struct Group {
    std::size_t first = 0;  // the group's entries: level[first, first + memberCount)
    std::uint32_t memberCount = 0;
    std::size_t firstRow = 0;  // member a's row of counters starts at rowStart[firstRow + a]
  };
  std::size_t width;                   // the number of level-1 entries: the length of a row
  std::vector<std::uint32_t> lookup;   // node n, entry e: lookup[n * width + e], a child node or member + 1
  std::vector<std::uint32_t> groupOf;  // by node: its group, or kNone above the groups
  std::vector<Group> groups;
  // A triangle of counters per group, one per pair of members: pair (a, b), a < b, is counter
  // rowStart[firstRow + a] + b. Counter 0 is left unused, so that no row starts below it.
  std::vector<std::uint64_t> rowStart;
  std::uint64_t counterCount = 0;

  /// The groups of `smallest` or more entries.
  PrefixTree(const std::vector<LevelEntry>& level, const WalkedTransactions& transactions,
             std::size_t smallest)
      : width(transactions.levelOneSize) {
    forEachJoinGroup(
        level,
        [&](std::size_t first, std::size_t last) {
          const auto count = static_cast<std::uint32_t>(last - first);
          groups.push_back({first, count, rowStart.size()});
          for (std::uint64_t a = 0; a < count; ++a)
            rowStart.push_back(1 + counterCount + a * (2 * count - a - 1) / 2 - a - 1);
          counterCount += std::uint64_t{count} * (count - 1) / 2;
        },
        smallest);
    if (groups.empty()) return;
    const std::size_t depth = level.front().items.size() - 1;
    const auto item = [&](std::size_t entry, std::size_t d) {
      return transactions.entryOf[level[entry].items[d]];
    };
    // Groups come in the order of their prefixes, so the groups below a node form a range, which
    // the next prefix item splits among its children.
    struct Pending {
      std::uint32_t node;
      std::size_t firstGroup;
      std::size_t lastGroup;
      std::size_t depth;
    };
    std::vector<Pending> pending = {{0, 0, groups.size(), 0}};
    groupOf.push_back(kNone);
    while (!pending.empty()) {
      const Pending p = pending.back();
      pending.pop_back();
      lookup.resize(groupOf.size() * width, 0);
      std::uint32_t* row = lookup.data() + p.node * width;
      if (p.depth == depth) {
        const Group& group = groups[p.firstGroup];  // distinct prefixes: one group
        groupOf[p.node] = static_cast<std::uint32_t>(p.firstGroup);
        for (std::uint32_t m = 0; m < group.memberCount; ++m) row[item(group.first + m, depth)] = m + 1;
        continue;
      }
      for (std::size_t g = p.firstGroup; g < p.lastGroup;) {
        const std::uint32_t next = item(groups[g].first, p.depth);
        std::size_t end = g + 1;
        while (end < p.lastGroup && item(groups[end].first, p.depth) == next) ++end;
        const auto child = static_cast<std::uint32_t>(groupOf.size());
        groupOf.push_back(kNone);
        lookup.resize(groupOf.size() * width, 0);
        lookup[p.node * width + next] = child + 1;
        pending.push_back({child, g, end, p.depth + 1});
        g = end;
      }
    }
  }
};

// Leads transactions through a prefix tree. For a transaction (its entries ascending with their
// counts) every path of the tree whose items it holds leads to a group; `atGroup` then receives the
// group's members that it holds after the path, as places among the members, each with the
// transaction's share of prefix + member: the smallest count of those items there.
class Walker {
 public:
  Walker(const PrefixTree& tree, const ReducedTransactions& reduced) : tree(tree), reduced(reduced) {
    std::size_t longest = 0;
    for (std::size_t t = 0; t < reduced.size(); ++t)
      longest = std::max<std::size_t>(longest, reduced.starts[t + 1] - reduced.starts[t]);
    held.resize(longest);
    heldCount.resize(longest);
  }

  /// Walks the transactions that hold `fewest` entries or more.
  template <class AtGroup>
  void walk(std::size_t fewest, AtGroup atGroup) {
    if (tree.groups.empty()) return;
    for (std::size_t t = 0; t < reduced.size(); ++t) {
      entries = reduced.entries.data() + reduced.starts[t];
      counts = reduced.counts.data() + reduced.starts[t];
      length = reduced.starts[t + 1] - reduced.starts[t];
      if (length < fewest) continue;
      visit(0, 0, kNone, [&](const PrefixTree::Group& group, std::size_t found) {
        atGroup(static_cast<std::uint32_t>(t), group, held.data(), heldCount.data(), found);
      });
    }
  }

 private:
  template <class AtGroup>
  void visit(std::uint32_t node, std::size_t from, std::uint32_t least, const AtGroup& atGroup) {
    const std::uint32_t* row = tree.lookup.data() + node * tree.width;
    if (const std::uint32_t group = tree.groupOf[node]; group != kNone) {
      std::size_t found = 0;
      // Written for every entry, kept for members only: no branch to mispredict.
      for (std::size_t j = from; j < length; ++j) {
        const std::uint32_t member = row[entries[j]];
        held[found] = member - 1;
        heldCount[found] = std::min(least, counts[j]);
        found += member != 0 ? 1 : 0;
      }
      if (found > 0) atGroup(tree.groups[group], found);
      return;
    }
    for (std::size_t j = from; j < length; ++j) {
      if (const std::uint32_t child = row[entries[j]]; child != 0)
        visit(child - 1, j + 1, std::min(least, counts[j]), atGroup);
    }
  }

  const PrefixTree& tree;
  const ReducedTransactions& reduced;
  const std::uint32_t* entries = nullptr;  // the transaction being walked
  const std::uint32_t* counts = nullptr;
  std::size_t length = 0;
  std::vector<std::uint32_t> held;  // at a group: the members found, and their counts
  std::vector<std::uint32_t> heldCount;
};

}  // namespace

void trimForNextLevel(const std::vector<LevelEntry>& level, WalkedTransactions& transactions) {
  const std::size_t k = level.empty() ? 0 : level.front().items.size() + 1;
  std::vector<char> used(transactions.levelOneSize, 0);  // by level-1 entry
  forEachJoinGroup(level, [&](std::size_t first, std::size_t last) {
    for (std::size_t e = first; e < last; ++e) {
      for (const ItemId item : level[e].items) used[transactions.entryOf[item]] = 1;
    }
  });
  ReducedTransactions& reduced = transactions.reduced;
  std::uint64_t dropped = 0;
  for (std::size_t e = 0; e < used.size(); ++e) dropped += used[e] ? 0 : transactions.holders[e];
  if (4 * dropped < reduced.entries.size()) return;
  std::fill(transactions.holders.begin(), transactions.holders.end(), 0);
  std::uint32_t written = 0;
  std::uint32_t start = 0;
  for (std::size_t t = 0; t < reduced.size(); ++t) {
    const std::uint32_t end = reduced.starts[t + 1];
    const std::uint32_t kept = written;
    for (std::uint32_t i = start; i < end; ++i) {
      // Every entry is written, and the place moves on past the used ones only.
      const std::uint32_t entry = reduced.entries[i];
      reduced.entries[written] = entry;
      reduced.counts[written] = reduced.counts[i];
      written += static_cast<std::uint32_t>(used[entry]);
    }
    if (written - kept < k) written = kept;
    for (std::uint32_t i = kept; i < written; ++i) ++transactions.holders[reduced.entries[i]];
    start = end;
    reduced.starts[t + 1] = written;
  }
  reduced.entries.resize(written);
  reduced.counts.resize(written);
}

// Each group keeps a triangle of counters, one per pair of its members. A transaction that holds
// the group's prefix and members a < b holds the candidate prefix + a + b, and adds to its counter
// the smallest count of its items there: summed over the transactions, the candidate's support as
// the method defines it. The counters are read back group by group and row by row, the order of
// the candidates.
void countByTransactionWalk(const std::vector<LevelEntry>& level, const WalkedTransactions& transactions,
                            std::uint32_t threshold, bool everyCandidate, const CandidateVisit& visit) {
  if (level.empty()) return;
  const PrefixTree tree(level, transactions, 2);
  if (tree.groups.empty()) return;
  std::vector<std::uint32_t> counters(tree.counterCount + 1, 0);
  const std::size_t k = level.front().items.size() + 1;
  // Adds each pair of `found` members (ascending) with their counts to the group's triangle.
  const auto addPairs = [&](const PrefixTree::Group& group, const std::uint32_t* held,
                            const std::uint32_t* count, std::size_t found) {
    const std::uint64_t* rows = tree.rowStart.data() + group.firstRow;
    for (std::size_t i = 0; i + 1 < found; ++i) {
      std::uint32_t* row = counters.data() + rows[held[i]];
      if (count[i] == 1) {
        for (std::size_t j = i + 1; j < found; ++j) ++row[held[j]];  // every count is at least 1
      } else {
        for (std::size_t j = i + 1; j < found; ++j) row[held[j]] += std::min(count[i], count[j]);
      }
    }
  };
  if (k == 2 && tree.groups.front().memberCount == transactions.levelOneSize) {
    // Level 2 of all of level 1: one group whose members are the entries themselves.
    const ReducedTransactions& reduced = transactions.reduced;
    for (std::size_t t = 0; t < reduced.size(); ++t) {
      addPairs(tree.groups.front(), reduced.entries.data() + reduced.starts[t],
               reduced.counts.data() + reduced.starts[t], reduced.starts[t + 1] - reduced.starts[t]);
    }
  } else {
    Walker walker(tree, transactions.reduced);
    walker.walk(k,
                [&](std::uint32_t, const PrefixTree::Group& group, const std::uint32_t* held,
                    const std::uint32_t* count, std::size_t found) { addPairs(group, held, count, found); });
  }
  for (const PrefixTree::Group& group : tree.groups) {
    for (std::size_t a = 0; a < group.memberCount; ++a) {
      for (std::size_t b = a + 1; b < group.memberCount; ++b) {
        const std::uint32_t support = counters[tree.rowStart[group.firstRow + a] + b];
        if ((support < threshold || support == 0) && !everyCandidate) continue;
        LevelEntry child;
        child.support = support;
        visit(group.first + a, group.first + b, support, std::move(child));
      }
    }
  }
}

void fillHoldingsByWalk(std::vector<LevelEntry>& level, const WalkedTransactions& transactions) {
  for (LevelEntry& entry : level) {
    entry.holdings.clear();
    entry.holdings.reserve(std::min<std::size_t>(entry.support, transactions.reduced.size()));
  }
  if (level.empty()) return;
  const ReducedTransactions& reduced = transactions.reduced;
  if (level.size() == transactions.levelOneSize && level.front().items.size() == 1) {
    // All of level 1: entry e is held wherever the transactions list it.
    for (std::size_t t = 0; t < reduced.size(); ++t) {
      for (std::uint32_t i = reduced.starts[t]; i < reduced.starts[t + 1]; ++i)
        level[reduced.entries[i]].holdings.push_back({static_cast<std::uint32_t>(t), reduced.counts[i]});
    }
    return;
  }
  const PrefixTree tree(level, transactions, 1);
  Walker walker(tree, reduced);
  // An entry is its group's prefix and one member: a transaction that reaches the group and holds
  // the member holds the entry.
  walker.walk(level.front().items.size(),
              [&](std::uint32_t t, const PrefixTree::Group& group, const std::uint32_t* held,
                  const std::uint32_t* count, std::size_t found) {
                for (std::size_t i = 0; i < found; ++i)
                  level[group.first + held[i]].holdings.push_back({t, count[i]});
              });
}

ReducedTransactions reduceTransactions(const TransactionTable& table,
                                       const std::vector<std::uint32_t>& entryOfName,
                                       std::size_t entryCount) {
  ReducedTransactions reduced;
  std::size_t typed = 0;
  for (std::size_t t = 0; t < table.size(); ++t) typed += table.ids(t).size();
  reduced.entries.reserve(typed);
  reduced.counts.reserve(typed);
  reduced.starts.reserve(table.size() + 1);
  // With few entries a transaction's entries are marked in a bitset and read back in order, which
  // costs less than sorting them; with many, they are sorted. Bit e + 1 stands for entry e, and bit
  // 0 for every item below the threshold, so that marking needs no branch.
  const std::size_t words = (entryCount + 1 + 63) / 64;
  const bool byBitset = words <= 16;
  std::vector<std::uint64_t> marked(byBitset ? words : 0, 0);
  std::vector<std::uint32_t> times(byBitset ? entryCount + 1 : 0, 0);
  for (std::size_t t = 0; t < table.size(); ++t) {
    const std::span<const NameId> ids = table.ids(t);
    if (ids.empty()) continue;
    if (!byBitset) {
      for (const NameId id : ids) {
        if (const std::uint32_t entry = entryOfName[id]; entry != 0) reduced.entries.push_back(entry - 1);
      }
      reduced.close();
      continue;
    }
    for (const NameId id : ids) {
      const std::uint32_t bit = entryOfName[id];
      marked[bit / 64] |= std::uint64_t{1} << (bit % 64);
      ++times[bit];
    }
    marked[0] &= ~std::uint64_t{1};
    for (std::size_t w = 0; w < words; ++w) {
      for (std::uint64_t bits = marked[w]; bits != 0; bits &= bits - 1) {
        const auto bit =
            static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
        reduced.entries.push_back(bit - 1);
        reduced.counts.push_back(times[bit]);
        times[bit] = 0;
      }
      marked[w] = 0;
    }
    reduced.starts.push_back(static_cast<std::uint32_t>(reduced.entries.size()));
  }
  return reduced;
}

WalkedTransactions reduceToLevelOne(const TransactionTable& table, const std::vector<NameId>& nameOf,
                                    const std::vector<LevelEntry>& levelOne) {
  WalkedTransactions walked;
  std::vector<std::uint32_t> entryOfName(nameOf.size(), 0);  // by NameId: its entry + 1, or 0
  walked.entryOf.assign(nameOf.size(), 0);
  for (std::uint32_t e = 0; e < levelOne.size(); ++e) {
    const ItemId item = levelOne[e].items[0];
    entryOfName[nameOf[item]] = e + 1;
    walked.entryOf[item] = e;
  }
  walked.levelOneSize = levelOne.size();
  walked.reduced = reduceTransactions(table, entryOfName, levelOne.size());
  walked.countHolders();
  return walked;
}

void WalkedTransactions::countHolders() {
  holders.assign(levelOneSize, 0);
  for (const std::uint32_t entry : reduced.entries) ++holders[entry];
}

void ReducedTransactions::add(std::span<const std::uint32_t> held) {
  entries.insert(entries.end(), held.begin(), held.end());
  close();
}

void ReducedTransactions::close() {
  const std::size_t start = starts.back();
  std::uint32_t* e = entries.data() + start;
  const std::size_t length = entries.size() - start;
  // Insertion sort: a transaction holds few items, and this runs once for each.
  for (std::size_t i = 1; i < length; ++i) {
    const std::uint32_t entry = e[i];
    std::size_t j = i;
    for (; j > 0 && e[j - 1] > entry; --j) e[j] = e[j - 1];
    e[j] = entry;
  }
  // Repeats are closed up in place, each run counted.
  counts.resize(entries.size());
  std::uint32_t* c = counts.data() + start;
  std::size_t written = 0;
  for (std::size_t i = 0; i < length; ++i) {
    if (written > 0 && e[written - 1] == e[i]) {
      ++c[written - 1];
    } else {
      e[written] = e[i];
      c[written++] = 1;
    }
  }
  entries.resize(start + written);
  counts.resize(start + written);
  starts.push_back(static_cast<std::uint32_t>(start + written));
}

}  // namespace itemsets
