// The plain count of one level: every pair joined, every candidate counted over every transaction.
#include "plain_level.hpp"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>

namespace itemsets {

namespace {

// The support of `candidate`: over every transaction, the smallest count there of its items.
std::uint32_t supportOf(const TransactionTable& transactions, const Itemset& candidate) {
  std::uint32_t support = 0;
  for (std::size_t number = 1; number <= transactions.size(); ++number) {
    const Itemset items = transactions.items(number);
    std::uint32_t least = std::numeric_limits<std::uint32_t>::max();
    for (const std::string& item : candidate)
      least = std::min(least, static_cast<std::uint32_t>(std::count(items.begin(), items.end(), item)));
    support += least;
  }
  return support;
}

}  // namespace

SupportMap plainLevel(const TransactionTable& transactions, const SupportMap& previous, std::int32_t k,
                      std::uint32_t minSupport) {
  SupportMap level;
  if (k == 1) {
    // Every item's occurrences.
    std::map<std::string, std::uint32_t> occurrences;
    for (std::size_t number = 1; number <= transactions.size(); ++number) {
      for (const std::string& item : transactions.items(number)) ++occurrences[item];
    }
    for (const auto& [item, count] : occurrences) {
      if (count >= minSupport) level.emplace(Itemset{item}, count);
    }
    return level;
  }
  // Every pair that agrees on all but its last item, each counted over every transaction.
  for (auto a = previous.begin(); a != previous.end(); ++a) {
    for (auto b = std::next(a); b != previous.end(); ++b) {
      if (!std::equal(a->first.begin(), a->first.end() - 1, b->first.begin())) continue;
      Itemset candidate = a->first;
      candidate.push_back(b->first.back());
      if (const std::uint32_t support = supportOf(transactions, candidate); support >= minSupport)
        level.emplace(std::move(candidate), support);
    }
  }
  return level;
}

}  // namespace itemsets
