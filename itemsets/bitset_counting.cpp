// Bitsets: one bitset over all transactions per member of a join group and layer, and one AND and
// popcount per 64 transactions for each pair of members.
#include "bitset_counting.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace itemsets {

namespace {

// The number of set bits, by adding neighbouring fields. std::popcount would be a library call on
// processors the build may not assume have a popcount instruction; this stays inline everywhere.
std::uint32_t countBits(std::uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555u);
  x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return static_cast<std::uint32_t>((x * 0x0101010101010101u) >> 56);
}

// Bitsets. Chosen for dense data, where an itemset is held by a good share of the transactions:
// one AND of two bitsets then counts a candidate over 64 transactions at a time.
//
// Each member of the group gets one bitset over all transactions per layer: bit t of layer l is set
// when the member's count in transaction t exceeds l. A transaction's share of a candidate's support
// is the smaller of its two members' counts there (each already the smallest of its items' counts),
// and min(x, y) is the number of layers l with both x > l and y > l; so the support is the sum over
// the layers both members have of the popcount of the AND of their bitsets. Without repeated items
// there is one layer and the support is the number of transactions holding both members. A member
// that kept its bitset from the level before brings it as its one layer, and a kept candidate of
// two one-layer members keeps their AND as its own.
void countGroupByBitsets(const std::vector<LevelEntry>& level, std::size_t first, std::size_t last,
                         std::uint32_t transactionCount, std::uint32_t threshold, bool everyCandidate,
                         const CandidateVisit& visit) {
  const std::size_t words = wordsFor(transactionCount);
  std::vector<std::uint32_t> layers(last - first);
  std::vector<std::size_t> start(last - first + 1, 0);  // member a: bits[start[a], start[a + 1])
  for (std::size_t a = 0; a < layers.size(); ++a) {
    layers[a] = layersOf(level[first + a]);
    start[a + 1] = start[a] + (level[first + a].bits.empty() ? layers[a] * words : 0);
  }
  std::vector<std::uint64_t> built(start.back(), 0);
  std::vector<const std::uint64_t*> bitsOf(layers.size());
  for (std::size_t a = 0; a < layers.size(); ++a) {
    const LevelEntry& member = level[first + a];
    if (!member.bits.empty()) {
      bitsOf[a] = member.bits.data();
      continue;
    }
    bitsOf[a] = built.data() + start[a];
    for (const Holding& h : member.holdings) {
      for (std::uint32_t l = 0; l < h.count; ++l) {
        built[start[a] + l * words + h.transaction / 64] |= std::uint64_t{1} << (h.transaction % 64);
      }
    }
  }
  for (std::size_t a = 0; a < layers.size(); ++a) {
    for (std::size_t b = a + 1; b < layers.size(); ++b) {
      const std::uint32_t shared = std::min(layers[a], layers[b]);
      const std::uint64_t* x = bitsOf[a];
      const std::uint64_t* y = bitsOf[b];
      std::uint32_t support = 0;
      for (std::size_t w = 0; w < shared * words; ++w) support += countBits(x[w] & y[w]);
      LevelEntry child;
      if (support >= threshold && shared == 1) {
        // Held at most once per transaction: the AND itself is the child's set of transactions.
        child.bits.resize(words);
        for (std::size_t w = 0; w < words; ++w) child.bits[w] = x[w] & y[w];
      } else if (support >= threshold) {
        // The transactions of layer 0 hold both; the layers that also hold both give the count.
        child.holdings.reserve(std::min(support, transactionCount));
        for (std::size_t w = 0; w < words; ++w) {
          for (std::uint64_t both = x[w] & y[w]; both != 0; both &= both - 1) {
            const int bit = std::countr_zero(both);
            std::uint32_t count = 1;
            for (std::uint32_t l = 1; l < shared; ++l)
              count += ((x[l * words + w] & y[l * words + w]) >> bit) & 1;
            child.holdings.push_back(
                {static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(bit)), count});
          }
        }
      } else if (!everyCandidate) {
        continue;
      }
      child.support = support;
      visit(first + a, first + b, support, std::move(child));
    }
  }
}

}  // namespace

std::uint64_t wordsFor(std::uint32_t transactionCount) { return (std::uint64_t{transactionCount} + 63) / 64; }

void countByBitsets(const std::vector<LevelEntry>& level, std::uint32_t transactionCount,
                    std::uint32_t threshold, bool everyCandidate, const CandidateVisit& visit) {
  forEachJoinGroup(level, [&](std::size_t first, std::size_t last) {
    countGroupByBitsets(level, first, last, transactionCount, threshold, everyCandidate, visit);
  });
}

std::uint32_t layersOf(const LevelEntry& entry) {
  if (!entry.bits.empty() || entry.holdings.empty()) return 1;
  std::uint32_t layers = 0;
  for (const Holding& h : entry.holdings) layers = std::max(layers, h.count);
  return layers;
}

}  // namespace itemsets
