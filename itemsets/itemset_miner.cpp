#include "itemset_miner.hpp"

#include <algorithm>
#include <istream>
#include <ostream>
#include <utility>

#include "texts.hpp"

namespace itemsets {

ItemsetMiner::ItemsetMiner(std::int32_t transactionCount, std::int32_t minSupport)
    : transactionCount(transactionCount), minSupport(minSupport) {}

void ItemsetMiner::readTransactions(std::istream& in, std::ostream& out) {
  bool inputEnded = false;
  std::string word;
  // A 64-bit counter, so that a count of the largest 32-bit value ends the loop cleanly.
  for (std::int64_t i = 1; i <= transactionCount; ++i) {
    out << text::kTransactionPromptStart << i << text::kTransactionPromptEnd;
    if (inputEnded) continue;
    Itemset items;
    while (true) {
      if (!(in >> word)) {
        inputEnded = true;
        break;
      }
      if (word == text::kCloseWord) break;
      items.push_back(std::move(word));
    }
    std::sort(items.begin(), items.end());
    transactions.emplace_hint(transactions.end(), static_cast<std::int32_t>(i), std::move(items));
  }
  out << text::kResultRule << std::endl;
}

SupportMap ItemsetMiner::mine(std::ostream& out) {
  if (std::all_of(transactions.begin(), transactions.end(), [](const auto& t) { return t.second.empty(); })) {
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
      break;
    }
    // A single itemset cannot join: it ends the run under its own number.
    if (currentLevel.size() == 1) {
      heading = k;
      break;
    }
  }
  out << std::endl;
  printLevel(heading, currentLevel, out);
  return currentLevel;
}

SupportMap ItemsetMiner::nextLevel(const SupportMap& previous, std::int32_t k, std::ostream& out) {
  const TransactionIndex& items = index();
  const auto threshold = static_cast<std::uint32_t>(minSupport);
  SupportMap result;

  // Level 1: every item whose occurrences reach the threshold, in byte order.
  if (k == 1) {
    for (ItemId id = 0; id < items.itemCount(); ++id) {
      if (const std::uint32_t count = items.occurrences(id); count >= threshold) {
        result.emplace_hint(result.end(), Itemset{items.name(id)}, count);
      }
    }
    return result;
  }

  out << std::endl;
  printLevel(k - 1, previous, out);

  // Level k - 1 as id lists, in the same order since ids keep byte order. An itemset with an item
  // that no transaction holds has support 0 and joins into nothing that could count.
  std::vector<std::vector<ItemId>> level;
  level.reserve(previous.size());
  for (const auto& [itemset, support] : previous) {
    if (itemset.size() != static_cast<std::size_t>(k - 1)) continue;
    std::vector<ItemId> ids;
    for (const std::string& item : itemset) {
      if (const std::optional<ItemId> id = items.find(item)) ids.push_back(*id);
    }
    if (ids.size() == itemset.size()) level.push_back(std::move(ids));
  }

  // Join, count and keep the candidates that reach the threshold.
  for (const CountedSet& candidate : items.joinAndCount(level, threshold)) {
    Itemset itemset;
    itemset.reserve(candidate.items.size());
    for (const ItemId id : candidate.items) itemset.push_back(items.name(id));
    result.emplace_hint(result.end(), std::move(itemset), candidate.support);
  }
  if (result.empty()) return previous;
  return result;
}

void ItemsetMiner::printLevel(std::int32_t heading, const SupportMap& itemsets, std::ostream& out) const {
  if (heading == kFinalMark) {
    out << text::kFinalHeading << std::endl;
  } else {
    out << std::endl << text::kLevelHeadingStart << heading << text::kLevelHeadingEnd << std::endl;
  }
  out << text::kColumnHeader << std::endl;
  for (const auto& [itemset, support] : itemsets) {
    out << text::kRowOpen;
    for (const std::string& item : itemset) out << item << text::kItemGap;
    out << text::kRowClose << text::kColumnGap << support << std::endl;
  }
}

const TransactionIndex& ItemsetMiner::index() {
  if (!interned) interned.emplace(transactions);
  return *interned;
}

}  // namespace itemsets
