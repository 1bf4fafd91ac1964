// Pair counters: each transaction of a join group lists the members it holds, and every pair of
// members met in one list adds to its counter.
#include "pair_counting.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <limits>

namespace itemsets {

namespace {

constexpr std::uint32_t kNoLocal = std::numeric_limits<std::uint32_t>::max();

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

void countByPairCounters(const std::vector<LevelEntry>& level, std::uint32_t transactionCount,
                         std::uint32_t threshold, bool everyCandidate, const CandidateVisit& visit) {
  PairCounters counters(transactionCount);
  forEachJoinGroup(level, [&](std::size_t first, std::size_t last) {
    counters.count(level, first, last, threshold, everyCandidate, visit);
  });
}

}  // namespace itemsets
