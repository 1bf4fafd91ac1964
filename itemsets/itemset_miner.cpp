// The mining object of itemsets: the transaction dialogue and the Apriori level loop.
#include "itemset_miner.hpp"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstring>
#include <istream>
#include <numeric>
#include <ostream>
#include <span>
#include <utility>

#include "bitset_counting.hpp"
#include "common/run_state.hpp"
#include "common/text_template.hpp"
#include "field_writers.hpp"
#include "pair_counting.hpp"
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

// Names level k as what the run is doing, for the line that reports running out of memory. The text
// lives in a buffer of its own, which the run state may point to for the rest of the run.
void announceCounting(std::int32_t k) {
  static char activity[64];
  const std::size_t prefix = std::min(std::strlen(text::kCountingLevel), sizeof activity - 12);
  std::memcpy(activity, text::kCountingLevel, prefix);
  const char* end = std::to_chars(activity + prefix, activity + sizeof activity, k).ptr;
  common::runState().activity = std::string_view(activity, static_cast<std::size_t>(end - activity));
}

}  // namespace

ItemsetMiner::ItemsetMiner(std::int32_t transactionCount, std::int32_t minSupport)
    : transactionCount(transactionCount), minSupport(minSupport) {}

void ItemsetMiner::readTransactions(std::istream& in, std::ostream& out) {
  common::runState().activity = text::kReadingTransactions;
  WordReader words(in);
  Numbered prompt(text::kTransactionPrompt);  // its number is always i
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
  std::int32_t heading = kFinalMark;
  for (std::int32_t k = 1;; ++k) {
    std::optional<SupportMap> next = nextLevel(currentLevel, k, out);
    // Level k found nothing: the last level found becomes the final list.
    if (!next) {
      if (steps && k == 1) steps.line() << "no item reaches " << minSupport << ": nothing is frequent\n";
      if (steps && k > 1) {
        steps.line() << "no candidate of level " << k << " reaches " << minSupport << ": level " << k - 1
                     << " is the final list\n";
      }
      break;
    }
    currentLevel = std::move(*next);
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

std::optional<SupportMap> ItemsetMiner::nextLevel(const SupportMap& previous, std::int32_t k,
                                                  std::ostream& out) {
  announceCounting(k);
  if (k == 1) return firstLevel();
  assert(cache.k == k - 1 && cache.entries.size() == previous.size());

  // Print level k - 1: each level is printed while the next one is computed.
  out << std::endl;
  printLevel(k - 1, previous, out);

  // Choose how to count the candidates joined from it.
  const Counting engine = chooseEngine();
  if (steps) showJoin(k);

  // Count the candidates; show each for the steps; keep those whose support reaches the threshold.
  const auto threshold = static_cast<std::uint32_t>(minSupport);
  SupportMap level;
  std::vector<LevelEntry> kept;
  countCandidates(engine, [&](std::size_t a, std::size_t b, std::uint32_t support, LevelEntry&& child) {
    child.items = cache.entries[a].items;
    child.items.push_back(cache.entries[b].items.back());
    if (steps) showCandidate(child.items, support);
    if (support < threshold) return;
    level.emplace_hint(level.end(), namesOf(child.items), support);
    kept.push_back(std::move(child));
    if (level.size() == manyItemsets + 1) hintManyItemsets(k);
  });
  if (level.empty()) return std::nullopt;

  // Level k is what the next level is counted from, and what the rules read.
  cache.k = k;
  cache.entries = std::move(kept);
  cache.listed = engine != Counting::kTransactionWalk;
  if (lattice != nullptr) lattice->addLevel(cache.entries);
  return level;
}

std::optional<SupportMap> ItemsetMiner::firstLevel() {
  rankItems();
  // Count the occurrences: the table counted every item as it was read; here they go into byte order.
  const std::span<const std::uint32_t> byName = transactions.occurrences();
  std::vector<std::uint32_t> occurrences(ranks.nameOf.size());
  for (ItemId item = 0; item < occurrences.size(); ++item) occurrences[item] = byName[ranks.nameOf[item]];
  if (steps) showFirstLevel(occurrences);

  // Keep the items whose occurrences reach the threshold.
  const auto threshold = static_cast<std::uint32_t>(minSupport);
  SupportMap level;
  std::vector<LevelEntry> entries;
  for (ItemId item = 0; item < occurrences.size(); ++item) {
    if (occurrences[item] < threshold) continue;
    level.emplace_hint(level.end(), Itemset{transactions.name(ranks.nameOf[item])}, occurrences[item]);
    entries.push_back({{item}, occurrences[item], {}, {}});
  }
  if (level.empty()) return std::nullopt;

  // Level 1 is what level 2 is counted from, with the transactions reduced to its items.
  cache.walked = reduceToLevelOne(transactions, ranks.nameOf, entries);
  cache.k = 1;
  cache.entries = std::move(entries);
  cache.listed = false;
  if (lattice != nullptr) lattice->addLevel(cache.entries);
  return level;
}

Counting ItemsetMiner::chooseEngine() {
  // No candidate holds an item outside the join groups: the transactions drop them first.
  trimForNextLevel(cache.entries, cache.walked);
  if (walkCostsLeast(cache.entries, cache.walked, cache.listed, ranks.transactionsWithItems, engines))
    return Counting::kTransactionWalk;
  // Bitsets and pair counters read the transactions that hold each itemset.
  if (!cache.listed) {
    fillHoldingsByWalk(cache.entries, cache.walked);
    cache.listed = true;
  }
  return cheaperHoldingsEngine(cache.entries, ranks.transactionsWithItems, engines);
}

void ItemsetMiner::countCandidates(Counting engine, const CandidateVisit& visit) {
  const auto threshold = static_cast<std::uint32_t>(minSupport);
  const bool everyCandidate = static_cast<bool>(steps);
  switch (engine) {
    case Counting::kBitsets:
      countByBitsets(cache.entries, ranks.transactionsWithItems, threshold, everyCandidate, visit);
      return;
    case Counting::kPairCounters:
      countByPairCounters(cache.entries, ranks.transactionsWithItems, threshold, everyCandidate, visit);
      return;
    case Counting::kTransactionWalk:
      countByTransactionWalk(cache.entries, cache.walked, threshold, everyCandidate, visit);
      return;
  }
}

void ItemsetMiner::rankItems() {
  ranks.nameOf.resize(transactions.nameCount());
  std::iota(ranks.nameOf.begin(), ranks.nameOf.end(), NameId{0});
  // std::string compares bytes as unsigned values: the item order.
  std::sort(ranks.nameOf.begin(), ranks.nameOf.end(),
            [this](NameId a, NameId b) { return transactions.name(a) < transactions.name(b); });
  ranks.rankOf.resize(ranks.nameOf.size());
  for (ItemId rank = 0; rank < ranks.nameOf.size(); ++rank) ranks.rankOf[ranks.nameOf[rank]] = rank;
  ranks.transactionsWithItems = 0;
  for (std::size_t t = 0; t < transactions.size(); ++t) {
    if (!transactions.ids(t).empty()) ++ranks.transactionsWithItems;
  }
}

void ItemsetMiner::hintManyItemsets(std::int32_t k) {
  if (hints == nullptr || hinted) return;
  hinted = true;
  common::writeFields(*hints, text::kManyItemsetsHint, k, manyItemsets);
  *hints << std::endl;
}

void ItemsetMiner::showFirstLevel(const std::vector<std::uint32_t>& occurrences) const {
  steps.line() << "level 1: every item counted, kept when its support reaches " << minSupport << '\n';
  for (ItemId item = 0; item < occurrences.size(); ++item) {
    std::ostream& line = steps.line() << "  " << shown({item}) << "  " << occurrences[item];
    if (occurrences[item] < static_cast<std::uint32_t>(minSupport)) line << "  below " << minSupport;
    line << '\n';
  }
}

void ItemsetMiner::showJoin(std::int32_t k) const {
  const std::uint64_t candidates = candidateCount(cache.entries);
  steps.line() << "level " << k << ": " << candidates << (candidates == 1 ? " candidate" : " candidates")
               << " joined from level " << k - 1 << ", kept when the support reaches " << minSupport << '\n';
}

void ItemsetMiner::showCandidate(const std::vector<ItemId>& items, std::uint32_t support) const {
  std::ostream& line = steps.line() << "  " << shown(items) << "  " << support;
  if (support < static_cast<std::uint32_t>(minSupport)) line << "  below " << minSupport;
  // The two subsets that lack one of the last two items are the pair joined; the method does not
  // look at the others, so a candidate is counted even when one of them is not frequent.
  std::vector<ItemId> subset;
  for (std::size_t drop = 0; drop + 2 < items.size(); ++drop) {
    subset = items;
    subset.erase(subset.begin() + static_cast<std::ptrdiff_t>(drop));
    if (!std::binary_search(cache.entries.begin(), cache.entries.end(), subset, ByItems{}))
      line << "  subset " << shown(subset) << " not frequent, not pruned";
  }
  line << '\n';
}

Itemset ItemsetMiner::namesOf(const std::vector<ItemId>& items) const {
  Itemset names;
  names.reserve(items.size());
  for (const ItemId item : items) names.push_back(transactions.name(ranks.nameOf[item]));
  return names;
}

std::string ItemsetMiner::shown(const std::vector<ItemId>& items) const {
  std::string text = "{";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += ' ';
    text += transactions.name(ranks.nameOf[items[i]]);
  }
  return text + "}";
}

}  // namespace itemsets
