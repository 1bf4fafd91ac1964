// The estimated work of each counting engine, and the choice of the one that costs least.
#include "counting_choice.hpp"

#include <algorithm>
#include <limits>

#include "bitset_counting.hpp"

namespace itemsets {

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// The most words the bitsets of one join group may take (32 MB).
constexpr std::uint64_t kMostBitsetWords = std::uint64_t{1} << 22;

// The most counters, and lookups, the walk may take (32 MB each).
constexpr std::uint64_t kMostWalkCounters = std::uint64_t{1} << 23;

// How many transactions hold an entry; for one not yet listed, its support (each count taken as 1).
std::size_t holdingCount(const LevelEntry& entry) {
  return entry.holdings.empty() ? entry.support : entry.holdings.size();  // bits: each count is 1
}

}  // namespace

bool walkCostsLeast(const std::vector<LevelEntry>& level, const WalkedTransactions& walked, bool listed,
                    std::uint32_t transactionCount, Engines engines) {
  if (!engines.transactionWalk || level.empty() || !transactionWalkFits(level, walked)) return false;
  // The walk and the pair counters do the same work per pair of itemsets that a transaction holds,
  // so either estimate of it may stand for the walk's; on top the walk looks up every entry of the
  // transactions. The other engines, when the holdings are not listed yet, do that walk too and
  // write a holding for each itemset found.
  const double pairWork = pairCountersCost(level, transactionCount);
  const auto lookups = static_cast<double>(walked.reduced.entries.size());
  const double walk =
      std::min(transactionWalkCost(walked, level.front().items.size() + 1), pairWork + lookups);
  const double bitsets = engines.bitsets ? bitsetsCost(level, transactionCount) : kNever;
  const double pairs = engines.pairCounters ? pairWork : kNever;
  return walk < std::min(bitsets, pairs) + (listed ? 0 : 2 * lookups);
}

Counting cheaperHoldingsEngine(const std::vector<LevelEntry>& level, std::uint32_t transactionCount,
                               Engines engines) {
  const double bitsets = engines.bitsets ? bitsetsCost(level, transactionCount) : kNever;
  const double pairs = engines.pairCounters ? pairCountersCost(level, transactionCount) : kNever;
  return bitsets < pairs ? Counting::kBitsets : Counting::kPairCounters;
}

double bitsetsCost(const std::vector<LevelEntry>& level, std::uint32_t transactionCount) {
  const std::uint64_t words = wordsFor(transactionCount);
  double steps = 0;
  bool fits = true;
  forEachJoinGroup(level, [&](std::size_t first, std::size_t last) {
    const double members = static_cast<double>(last - first);
    std::uint64_t layers = 0;
    for (std::size_t a = first; a < last; ++a) layers = std::max<std::uint64_t>(layers, layersOf(level[a]));
    if (layers * words * (last - first) > kMostBitsetWords) fits = false;
    steps += static_cast<double>(words * layers) * (members + members * (members - 1) / 2);
  });
  return fits ? steps : kNever;
}

// With S holdings spread over U transactions there are at least S * S / (2 * U) pairs of members
// that share a transaction.
double pairCountersCost(const std::vector<LevelEntry>& level, std::uint32_t transactionCount) {
  double steps = 0;
  forEachJoinGroup(level, [&](std::size_t first, std::size_t last) {
    double holdings = 0;
    for (std::size_t a = first; a < last; ++a) holdings += static_cast<double>(holdingCount(level[a]));
    const double spread = std::max(1.0, std::min<double>(transactionCount, holdings));
    steps += 4 * (holdings + holdings * holdings / (2 * spread));
  });
  return steps;
}

double transactionWalkCost(const WalkedTransactions& walked, std::size_t k) {
  const ReducedTransactions& reduced = walked.reduced;
  std::vector<std::uint64_t> ofLength;  // how many transactions hold each number of entries
  for (std::size_t t = 0; t < reduced.size(); ++t) {
    const std::size_t length = reduced.starts[t + 1] - reduced.starts[t];
    if (length >= ofLength.size()) ofLength.resize(length + 1, 0);
    ++ofLength[length];
  }
  double steps = 0;
  for (std::size_t length = k; length < ofLength.size(); ++length) {
    double subsets = 1;  // length choose k
    for (std::size_t i = 0; i < k; ++i)
      subsets = subsets * static_cast<double>(length - i) / static_cast<double>(i + 1);
    steps += static_cast<double>(ofLength[length]) * (subsets + static_cast<double>(length));
  }
  return steps;
}

// The walk's prefix tree has a node per join group and per prefix item above it, each with a row
// of lookups by level-1 entry.
bool transactionWalkFits(const std::vector<LevelEntry>& level, const WalkedTransactions& walked) {
  std::uint64_t groups = 0;
  forEachJoinGroup(level, [&](std::size_t, std::size_t) { ++groups; });
  const std::uint64_t mostNodes = 1 + groups * (level.empty() ? 0 : level.front().items.size() - 1);
  return candidateCount(level) <= kMostWalkCounters && mostNodes * walked.levelOneSize <= kMostWalkCounters;
}

}  // namespace itemsets
