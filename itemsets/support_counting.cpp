// Counting the candidates of a level from the transactions that hold each itemset: with bitsets
// (dense data) or with pair counters (sparse data).
#include "support_counting.hpp"

#include <algorithm>
#include <bit>
#include <limits>

namespace itemsets {

namespace {

constexpr std::uint32_t kNoLocal = std::numeric_limits<std::uint32_t>::max();

// The most words the bitsets of one join group may take before pair counters are used instead.
constexpr std::uint64_t kMostBitsetWords = std::uint64_t{1} << 22;

// How many layers the bitsets of an entry need: its largest count in one transaction.
// An entry not yet listed is taken as one layer.
std::uint32_t layersOf(const LevelEntry& entry) {
  if (!entry.bits.empty() || entry.holdings.empty()) return 1;
  std::uint32_t layers = 0;
  for (const Holding& h : entry.holdings) layers = std::max(layers, h.count);
  return layers;
}

// How many transactions hold an entry; for one not yet listed, its support (each count taken as 1).
std::size_t holdingCount(const LevelEntry& entry) {
  return entry.holdings.empty() ? entry.support : entry.holdings.size();  // bits: each count is 1
}

// An entry's holdings, written out into `scratch` when it keeps them as bits.
const Holdings& holdingsOf(const LevelEntry& entry, Holdings& scratch) {
  if (entry.bits.empty()) return entry.holdings;
  scratch.clear();
  for (std::size_t w = 0; w < entry.bits.size(); ++w) {
    for (std::uint64_t word = entry.bits[w]; word != 0; word &= word - 1) {
      scratch.push_back(
          {static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(word))), 1});
    }
  }
  return scratch;
}

// The number of set bits, by adding neighbouring fields. std::popcount would be a library call on
// processors the build may not assume have a popcount instruction; this stays inline everywhere.
std::uint32_t countBits(std::uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555u);
  x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return static_cast<std::uint32_t>((x * 0x0101010101010101u) >> 56);
}

std::uint64_t wordsFor(std::uint32_t transactionCount) { return (std::uint64_t{transactionCount} + 63) / 64; }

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
void countByBitsets(const std::vector<LevelEntry>& level, std::size_t first, std::size_t last,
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

// Pair counters. Chosen for sparse data, where a transaction holds few members of a group: the
// work then follows the pairs that do occur together instead of every pair times every transaction.
//
// The transactions that hold any member of the group are numbered locally, and each gets a bucket
// listing the members it holds (ascending) with their counts. Member a then walks its own
// transactions and, for every later member b in the same bucket, adds the smaller of the two counts
// to the counter of (a, b): summed over the transactions, that is the candidate's support as the
// method defines it. The counters of a are one row of the triangle of all pairs, reused row by row.
class PairCounters {
 public:
  explicit PairCounters(std::uint32_t transactionCount) : localOf(transactionCount, kNoLocal) {}

  void count(const std::vector<LevelEntry>& level, std::size_t first, std::size_t last,
             std::uint32_t threshold, bool everyCandidate, const CandidateVisit& visit) {
    const std::size_t members = last - first;
    // Every member's transactions as local numbers with its counts.
    entries.clear();
    memberStart.assign(1, 0);
    globals.clear();
    for (std::size_t a = 0; a < members; ++a) {
      for (const Holding& h : holdingsOf(level[first + a], written)) {
        if (localOf[h.transaction] == kNoLocal) {
          localOf[h.transaction] = static_cast<std::uint32_t>(globals.size());
          globals.push_back(h.transaction);
        }
        entries.push_back({localOf[h.transaction], h.count, 0});
      }
      memberStart.push_back(entries.size());
    }
    for (const std::uint32_t t : globals) localOf[t] = kNoLocal;

    // The buckets, filled in member order so that each lists its members ascending.
    bucketStart.assign(globals.size() + 1, 0);
    for (const Entry& e : entries) ++bucketStart[e.local + 1];
    for (std::size_t t = 0; t < globals.size(); ++t) bucketStart[t + 1] += bucketStart[t];
    bucketMember.resize(entries.size());
    bucketCount.resize(entries.size());
    cursor.assign(bucketStart.begin(), bucketStart.end() - 1);
    for (std::size_t a = 0; a < members; ++a) {
      for (std::size_t i = memberStart[a]; i < memberStart[a + 1]; ++i) {
        Entry& e = entries[i];
        e.slot = cursor[e.local]++;
        bucketMember[e.slot] = static_cast<std::uint32_t>(a);
        bucketCount[e.slot] = e.count;
      }
    }

    // One row of counters per member: first the supports, then the holdings of the kept pairs.
    support.assign(members, 0);
    childOf.assign(members, 0);
    for (std::size_t a = 0; a < members; ++a) {
      touched.clear();
      for (std::size_t i = memberStart[a]; i < memberStart[a + 1]; ++i) {
        const Entry& e = entries[i];
        for (std::uint32_t q = e.slot + 1; q < bucketStart[e.local + 1]; ++q) {
          const std::uint32_t b = bucketMember[q];
          if (support[b] == 0) touched.push_back(b);
          support[b] += std::min(e.count, bucketCount[q]);  // counts are at least 1
        }
      }
      std::sort(touched.begin(), touched.end());
      children.clear();
      std::uint32_t rowEnd = 0;  // past the last kept pair of the row: no bucket member beyond counts
      for (const std::uint32_t b : touched) {
        if (support[b] >= threshold) {
          children.emplace_back().reserve(std::min<std::size_t>(support[b], globals.size()));
          childOf[b] = static_cast<std::uint32_t>(children.size());
          rowEnd = b + 1;
        }
      }
      if (!children.empty()) {
        for (std::size_t i = memberStart[a]; i < memberStart[a + 1]; ++i) {
          const Entry& e = entries[i];
          for (std::uint32_t q = e.slot + 1; q < bucketStart[e.local + 1] && bucketMember[q] < rowEnd; ++q) {
            if (const std::uint32_t child = childOf[bucketMember[q]]; child != 0) {
              children[child - 1].push_back({globals[e.local], std::min(e.count, bucketCount[q])});
            }
          }
        }
      }
      if (everyCandidate) {
        // Every pair is reported, also those no transaction holds.
        for (std::size_t b = a + 1; b < members; ++b) report(first, a, b, visit);
      } else {
        for (const std::uint32_t b : touched) {
          if (support[b] >= threshold) report(first, a, b, visit);
          support[b] = 0;
        }
      }
    }
  }

 private:
  // Hands the pair (a, b) to `visit` with its holdings, if kept, and clears its counter.
  void report(std::size_t first, std::size_t a, std::size_t b, const CandidateVisit& visit) {
    LevelEntry child;
    child.support = support[b];
    if (childOf[b] != 0) child.holdings = std::move(children[childOf[b] - 1]);
    visit(first + a, first + b, support[b], std::move(child));
    support[b] = 0;
    childOf[b] = 0;
  }

  struct Entry {
    std::uint32_t local;  // the transaction's local number
    std::uint32_t count;  // the member's count there
    std::uint32_t slot;   // where the entry sits in its transaction's bucket
  };
  std::vector<std::uint32_t> localOf;  // by transaction: its local number, kNoLocal outside the group
  std::vector<std::uint32_t> globals;  // by local number: the transaction
  std::vector<Entry> entries;
  std::vector<std::size_t> memberStart;     // member a: entries[memberStart[a], memberStart[a + 1])
  std::vector<std::uint32_t> bucketStart;   // local t: slots [bucketStart[t], bucketStart[t + 1])
  std::vector<std::uint32_t> bucketMember;  // by slot
  std::vector<std::uint32_t> bucketCount;   // by slot
  std::vector<std::uint32_t> cursor;
  std::vector<std::uint32_t> support;  // by later member: the counter of the pair with the current one
  std::vector<std::uint32_t> touched;  // later members with a nonzero counter
  std::vector<std::uint32_t> childOf;  // by later member: its kept pair's place in children + 1, or 0
  std::vector<Holdings> children;      // the holdings of the current member's kept pairs
  Holdings written;                    // a member's holdings written out from its bits
};

}  // namespace

// The estimates count simple steps. Bitsets: clearing and filling every member's bitsets, then one
// AND and popcount per 64 transactions, per layer, per pair. Pair counters: a few steps per holding
// to fill the buckets, and a few per pair of members that share a transaction; with S holdings
// spread over U transactions that is at least S * S / (2 * U) pairs.
double countingCost(const std::vector<LevelEntry>& level, std::uint32_t transactionCount, Counting counting) {
  const std::uint64_t words = wordsFor(transactionCount);
  double bitsets = 0;
  double pairCounters = 0;
  bool bitsetsFit = true;
  forEachJoinGroup(level, [&](std::size_t first, std::size_t last) {
    const double members = static_cast<double>(last - first);
    std::uint64_t layers = 0;
    double holdings = 0;
    for (std::size_t a = first; a < last; ++a) {
      layers = std::max<std::uint64_t>(layers, layersOf(level[a]));
      holdings += static_cast<double>(holdingCount(level[a]));
    }
    if (layers * words * (last - first) > kMostBitsetWords) bitsetsFit = false;
    bitsets += static_cast<double>(words * layers) * (members + members * (members - 1) / 2);
    const double spread = std::max(1.0, std::min<double>(transactionCount, holdings));
    pairCounters += 4 * (holdings + holdings * holdings / (2 * spread));
  });
  if (counting == Counting::kPairCounters) return pairCounters;
  return bitsetsFit ? bitsets : std::numeric_limits<double>::infinity();
}

Counting cheapestCounting(const std::vector<LevelEntry>& level, std::uint32_t transactionCount) {
  return countingCost(level, transactionCount, Counting::kBitsets) <
                 countingCost(level, transactionCount, Counting::kPairCounters)
             ? Counting::kBitsets
             : Counting::kPairCounters;
}

std::uint64_t candidateCount(const std::vector<LevelEntry>& level) {
  std::uint64_t count = 0;
  forEachJoinGroup(
      level, [&](std::size_t first, std::size_t last) { count += (last - first) * (last - first - 1) / 2; });
  return count;
}

void countCandidates(const std::vector<LevelEntry>& level, std::uint32_t transactionCount, Counting counting,
                     std::uint32_t threshold, bool everyCandidate, const CandidateVisit& visit) {
  if (counting != Counting::kBitsets && counting != Counting::kPairCounters)
    counting = cheapestCounting(level, transactionCount);
  if (counting == Counting::kBitsets) {
    forEachJoinGroup(level, [&](std::size_t first, std::size_t last) {
      countByBitsets(level, first, last, transactionCount, threshold, everyCandidate, visit);
    });
    return;
  }
  PairCounters counters(transactionCount);
  forEachJoinGroup(level, [&](std::size_t first, std::size_t last) {
    counters.count(level, first, last, threshold, everyCandidate, visit);
  });
}

}  // namespace itemsets
