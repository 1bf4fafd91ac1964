// The mining object of itemsets: the transaction dialogue, the Apriori level loop and its report.
#include "itemset_miner.hpp"

#include <algorithm>
#include <istream>
#include <numeric>
#include <ostream>
#include <utility>

#include "texts.hpp"
#include "word_reader.hpp"

namespace itemsets {

namespace {

// Orders level entries and item lists alike by their items, for searching a level.
struct ByItems {
  bool operator()(const LevelEntry& entry, const std::vector<ItemId>& items) const {
    return entry.items < items;
  }
  bool operator()(const std::vector<ItemId>& items, const LevelEntry& entry) const {
    return items < entry.items;
  }
};

}  // namespace

ItemsetMiner::ItemsetMiner(std::int32_t transactionCount, std::int32_t minSupport)
    : transactionCount(transactionCount), minSupport(minSupport) {}

void ItemsetMiner::readTransactions(std::istream& in, std::ostream& out) {
  WordReader words(in);
  text::Numbered prompt(text::kTransactionPrompt);  // its number is always i
  // Once the input has ended no answer can come: the transaction being read is the last. A 64-bit
  // counter, so that a count of the largest 32-bit value ends the loop cleanly.
  for (std::int64_t i = 1; i <= transactionCount; ++i, prompt.advance()) {
    prompt.write(out);
    transactions.startTransaction();
    words.readUntil(text::kCloseWord,
                    [this](std::string_view item, std::uint64_t head) { transactions.addItem(item, head); });
    if (words.ended()) break;
  }
  out << text::kResultRule << std::endl;
}

SupportMap ItemsetMiner::mine(std::ostream& out) {
  if (transactions.noItems()) {
    out << text::kNoItems << std::endl;
    return {};
  }
  std::int32_t level = 1;
  std::int32_t heading = kFinalMark;
  while (true) {
    const std::int32_t k = level++;
    SupportMap next = nextLevel(currentLevel, k, out);
    const bool unchanged = next == currentLevel;
    currentLevel = std::move(next);
    // Level k found nothing: the last level found becomes the final list.
    if (unchanged) {
      heading = kFinalMark;
      if (steps && k == 1) steps.line() << "no item reaches " << minSupport << ": nothing is frequent\n";
      if (steps && k > 1) {
        steps.line() << "no candidate of level " << k << " reaches " << minSupport << ": level " << k - 1
                     << " is the final list\n";
      }
      break;
    }
    // A single itemset cannot join: it ends the run under its own number.
    if (currentLevel.size() == 1) {
      heading = k;
      if (steps)
        steps.line() << "level " << k << " holds a single itemset, which joins with nothing: the run ends\n";
      break;
    }
  }
  out << std::endl;
  printLevel(heading, currentLevel, out);
  return currentLevel;
}

SupportMap ItemsetMiner::nextLevel(const SupportMap& previous, std::int32_t k, std::ostream& out) {
  const Ranking& ranks = ranking();
  const auto threshold = static_cast<std::uint32_t>(minSupport);
  SupportMap result;

  // Level 1: every item whose occurrences reach the threshold, in byte order.
  if (k == 1) {
    // The table counted every item's occurrences as it was read; here they go into byte order.
    const std::span<const std::uint32_t> byName = transactions.occurrences();
    std::vector<std::uint32_t> occurrences(ranks.nameOf.size());
    for (ItemId item = 0; item < occurrences.size(); ++item) occurrences[item] = byName[ranks.nameOf[item]];
    if (steps)
      steps.line() << "level 1: every item counted, kept when its support reaches " << minSupport << '\n';
    for (ItemId item = 0; item < occurrences.size(); ++item) {
      if (steps) {
        std::ostream& line = steps.line() << "  " << shown({item}) << "  " << occurrences[item];
        if (occurrences[item] < threshold) line << "  below " << minSupport;
        line << '\n';
      }
      if (occurrences[item] >= threshold) {
        result.emplace_hint(result.end(), Itemset{transactions.name(ranks.nameOf[item])}, occurrences[item]);
      }
    }
    lastEntries = frequentItems(occurrences);
    lastLevel = result;
    lastK = 1;
    return result;
  }

  out << std::endl;
  printLevel(k - 1, previous, out);

  // A level computed here may be counted by walking the transactions kept since level 1; the
  // other ways read the transactions that hold each of its itemsets, listed here when missing.
  const bool fromLast = walkable && lastK == k - 1 && lastLevel == previous;
  bool byWalk = false;
  if (fromLast) trimForNextLevel(lastEntries, walked);
  if (fromLast && transactionWalkFits(lastEntries, walked)) {
    // The walk and the pair counters do the same work per pair of itemsets that a transaction
    // holds, so either estimate of it may stand for the walk's; on top the walk looks up every
    // entry of the transactions. The other ways, when they must list the level's transactions
    // first, do that walk too and write a holding for each itemset found.
    const std::uint32_t count = ranks.transactionsWithItems;
    const double lookups = static_cast<double>(walked.reduced.entries.size());
    const double pairCounters = countingCost(lastEntries, count, Counting::kPairCounters);
    const double walk =
        std::min(transactionWalkCost(walked, static_cast<std::size_t>(k)), pairCounters + lookups);
    const double other = std::min(countingCost(lastEntries, count, Counting::kBitsets), pairCounters) +
                         (lastHasHoldings ? 0 : 2 * lookups);
    byWalk = counting == Counting::kTransactionWalk || (counting == Counting::kCheapest && walk < other);
  }
  const std::vector<LevelEntry>& level = fromLast ? lastEntries : entriesOf(previous, k - 1);
  if (steps) {
    const std::uint64_t candidates = candidateCount(level);
    steps.line() << "level " << k << ": " << candidates << (candidates == 1 ? " candidate" : " candidates")
                 << " joined from level " << k - 1 << ", kept when the support reaches " << minSupport
                 << '\n';
  }
  std::vector<LevelEntry> found;
  std::vector<ItemId> subset;
  const CandidateVisit visit = [&](std::size_t a, std::size_t b, std::uint32_t support, LevelEntry&& child) {
    std::vector<ItemId> items = level[a].items;
    items.push_back(level[b].items.back());
    if (steps) {
      std::ostream& line = steps.line() << "  " << shown(items) << "  " << support;
      if (support < threshold) line << "  below " << minSupport;
      // The two subsets that lack one of the last two items are a and b; the
      // method does not look at the others, so a candidate is counted even when
      // one of them is not frequent.
      for (std::size_t drop = 0; drop + 2 < items.size(); ++drop) {
        subset = items;
        subset.erase(subset.begin() + static_cast<std::ptrdiff_t>(drop));
        if (!std::binary_search(level.begin(), level.end(), subset, ByItems{}))
          line << "  subset " << shown(subset) << " not frequent, not pruned";
      }
      line << '\n';
    }
    if (support < threshold) return;
    result.emplace_hint(result.end(), namesOf(items), support);
    child.items = std::move(items);
    found.push_back(std::move(child));
  };
  if (byWalk) {
    countByTransactionWalk(level, walked, threshold, static_cast<bool>(steps), visit);
  } else {
    if (fromLast && !lastHasHoldings) {
      fillHoldingsByWalk(lastEntries, walked);
      lastHasHoldings = true;
    }
    countCandidates(level, ranks.transactionsWithItems, counting, threshold, static_cast<bool>(steps), visit);
  }
  if (result.empty()) return previous;
  lastEntries = std::move(found);
  lastHasHoldings = !byWalk;
  lastLevel = result;
  lastK = k;
  return result;
}

void ItemsetMiner::printLevel(std::int32_t heading, const SupportMap& itemsets, std::ostream& out) const {
  if (heading == kFinalMark) {
    out << text::kFinalHeading << std::endl;
  } else {
    out << std::endl;
    text::Filled(text::kLevelHeading).write(out, heading);
    out << std::endl;
  }
  out << text::kColumnHeader << std::endl;
  for (const auto& [itemset, support] : itemsets) {
    out << text::kRowOpen;
    for (const std::string& item : itemset) out << item << text::kItemGap;
    out << text::kRowClose << text::kColumnGap << support << std::endl;
  }
}

const ItemsetMiner::Ranking& ItemsetMiner::ranking() {
  if (ranked) return *ranked;
  Ranking r;
  r.nameOf.resize(transactions.nameCount());
  std::iota(r.nameOf.begin(), r.nameOf.end(), NameId{0});
  // std::string compares bytes as unsigned values: the item order.
  std::sort(r.nameOf.begin(), r.nameOf.end(),
            [this](NameId a, NameId b) { return transactions.name(a) < transactions.name(b); });
  r.rankOf.resize(r.nameOf.size());
  for (ItemId rank = 0; rank < r.nameOf.size(); ++rank) r.rankOf[r.nameOf[rank]] = rank;
  for (std::size_t t = 0; t < transactions.size(); ++t) {
    if (!transactions.ids(t).empty()) ++r.transactionsWithItems;
  }
  ranked = std::move(r);
  return *ranked;
}

std::vector<LevelEntry> ItemsetMiner::frequentItems(const std::vector<std::uint32_t>& occurrences) {
  const Ranking& ranks = ranking();
  const auto threshold = static_cast<std::uint32_t>(minSupport);
  std::vector<LevelEntry> entries;
  std::vector<std::uint32_t> entryOfName(ranks.rankOf.size(), 0);  // by NameId: its entry + 1, or 0
  for (ItemId item = 0; item < occurrences.size(); ++item) {
    if (occurrences[item] < threshold) continue;
    entries.push_back({{item}, occurrences[item], {}, {}});
    entryOfName[ranks.nameOf[item]] = static_cast<std::uint32_t>(entries.size());
  }
  // Each transaction with items as the frequent entries it holds, ascending, each once with its
  // count.
  walked = {};
  walked.entryOf.assign(ranks.nameOf.size(), 0);
  for (std::uint32_t e = 0; e < entries.size(); ++e) walked.entryOf[entries[e].items[0]] = e;
  walked.levelOneSize = entries.size();
  walked.reduced = reduceTransactions(transactions, entryOfName, entries.size());
  walked.countHolders();
  walkable = true;
  lastHasHoldings = false;
  return entries;
}

const std::vector<LevelEntry>& ItemsetMiner::entriesOf(const SupportMap& previous, std::int32_t k) {
  if (lastK == k && lastLevel == previous) return lastEntries;
  walkable = false;
  // A level made elsewhere (a test's): every itemset of k known items, with holdings counted anew.
  const Ranking& ranks = ranking();
  std::vector<LevelEntry> entries;
  for (const auto& [itemset, support] : previous) {
    if (itemset.size() != static_cast<std::size_t>(k)) continue;
    LevelEntry entry;
    for (const std::string& name : itemset) {
      if (const std::optional<NameId> id = transactions.find(name)) entry.items.push_back(ranks.rankOf[*id]);
    }
    // An itemset with an item that no transaction holds has support 0 and joins into nothing
    // that could count.
    if (entry.items.size() != itemset.size()) continue;
    std::uint32_t position = 0;
    for (std::size_t t = 0; t < transactions.size(); ++t) {
      const std::span<const NameId> ids = transactions.ids(t);
      if (ids.empty()) continue;
      std::uint32_t least = UINT32_MAX;
      for (const ItemId item : entry.items) {
        least = std::min(least,
                         static_cast<std::uint32_t>(std::count(ids.begin(), ids.end(), ranks.nameOf[item])));
      }
      if (least > 0) {
        entry.holdings.push_back({position, least});
        entry.support += least;
      }
      ++position;
    }
    entries.push_back(std::move(entry));
  }
  lastEntries = std::move(entries);
  lastLevel = previous;
  lastK = k;
  return lastEntries;
}

Itemset ItemsetMiner::namesOf(const std::vector<ItemId>& items) const {
  Itemset names;
  names.reserve(items.size());
  for (const ItemId item : items) names.push_back(transactions.name(ranked->nameOf[item]));
  return names;
}

std::string ItemsetMiner::shown(const std::vector<ItemId>& items) const {
  std::string text = "{";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += ' ';
    text += transactions.name(ranked->nameOf[items[i]]);
  }
  return text + "}";
}

}  // namespace itemsets
