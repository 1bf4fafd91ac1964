// The counting engines of a level: hand-worked supports with repeated items, the holdings of
// the kept candidates, and the choice between the engines.
#include "support_counting.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "common/random.hpp"

using itemsets::Counting;
using itemsets::Holding;
using itemsets::Holdings;
using itemsets::LevelEntry;

namespace {

// One visit of countCandidates: the two entries joined, the support and the holdings.
using Visit =
    std::tuple<std::size_t, std::size_t, std::uint32_t, std::vector<std::pair<std::uint32_t, std::uint32_t>>>;

std::vector<Visit> visits(const std::vector<LevelEntry>& level, std::uint32_t transactions, Counting counting,
                          std::uint32_t threshold, bool everyCandidate) {
  std::vector<Visit> seen;
  itemsets::countCandidates(level, transactions, counting, threshold, everyCandidate,
                            [&](std::size_t a, std::size_t b, std::uint32_t support, LevelEntry&& child) {
                              EXPECT_EQ(child.support, support);
                              std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
                              for (const Holding& h : child.holdings)
                                pairs.emplace_back(h.transaction, h.count);
                              // Bits stand for transactions held once each.
                              for (std::size_t w = 0; w < child.bits.size(); ++w) {
                                for (std::uint32_t bit = 0; bit < 64; ++bit) {
                                  if ((child.bits[w] >> bit) & 1) pairs.emplace_back(w * 64 + bit, 1);
                                }
                              }
                              seen.emplace_back(a, b, support, pairs);
                            });
  return seen;
}

LevelEntry entry(std::vector<itemsets::ItemId> items, Holdings holdings) {
  std::uint32_t support = 0;
  for (const Holding& h : holdings) support += h.count;
  return {std::move(items), support, std::move(holdings), {}};
}

const Counting kEngines[] = {Counting::kBitsets, Counting::kPairCounters};

// The visits of the triangle over `reduced`, in the form of visits().
std::vector<Visit> triangleVisits(const itemsets::ReducedTransactions& reduced, std::size_t members,
                                  std::uint32_t threshold, bool everyCandidate) {
  std::vector<Visit> seen;
  itemsets::countPairsByTriangle(
      reduced, members, threshold, everyCandidate,
      [&](std::size_t a, std::size_t b, std::uint32_t support, LevelEntry&& child) {
        EXPECT_EQ(child.support, support);
        std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
        for (const Holding& h : child.holdings) pairs.emplace_back(h.transaction, h.count);
        seen.emplace_back(a, b, support, pairs);
      });
  return seen;
}

// Transactions as the level-1 entries they hold, one list per transaction, repeats written out.
itemsets::ReducedTransactions reducedOf(std::vector<std::vector<std::uint32_t>> rows) {
  itemsets::ReducedTransactions reduced;
  for (std::vector<std::uint32_t>& row : rows) reduced.add(row);
  return reduced;
}

}  // namespace

// Items a = 0, b = 1, c = 2 over four transactions with repeats:
//   t0: a a b        t1: a a a b b        t2: a b c        t3: c
// A transaction's share of a pair is the smaller of the two counts there:
//   (a, b): min(2, 1) + min(3, 2) + min(1, 1) = 1 + 2 + 1 = 4, held by t0 (1), t1 (2), t2 (1)
//   (a, c): t2 only, min(1, 1) = 1;   (b, c): t2 only, 1.
TEST(CountCandidates, CountsEachPairByTheSmallerCountPerTransaction) {
  const std::vector<LevelEntry> level = {
      entry({0}, {{0, 2}, {1, 3}, {2, 1}}),
      entry({1}, {{0, 1}, {1, 2}, {2, 1}}),
      entry({2}, {{2, 1}, {3, 1}}),
  };
  const struct {
    const char* what;
    std::uint32_t threshold;
    bool everyCandidate;
    std::vector<Visit> expected;
  } cases[] = {
      {"threshold 2: only (a, b), with its holdings", 2, false, {{0, 1, 4, {{0, 1}, {1, 2}, {2, 1}}}}},
      {"threshold 5: nothing", 5, false, {}},
      {"every candidate: the others too, without holdings",
       2,
       true,
       {{0, 1, 4, {{0, 1}, {1, 2}, {2, 1}}}, {0, 2, 1, {}}, {1, 2, 1, {}}}},
      {"threshold 1: all three kept",
       1,
       false,
       {{0, 1, 4, {{0, 1}, {1, 2}, {2, 1}}}, {0, 2, 1, {{2, 1}}}, {1, 2, 1, {{2, 1}}}}},
  };
  for (const Counting engine : kEngines) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (engine == Counting::kBitsets ? ", bitsets" : ", pair counters"));
      EXPECT_EQ(visits(level, 4, engine, c.threshold, c.everyCandidate), c.expected);
    }
  }
  // The same transactions reduced to their entries (given in any order), counted by the triangle.
  const itemsets::ReducedTransactions reduced = reducedOf({{0, 1, 0}, {1, 0, 0, 1, 0}, {2, 0, 1}, {2}});
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ", triangle");
    EXPECT_EQ(triangleVisits(reduced, 3, c.threshold, c.everyCandidate), c.expected);
  }
  // And the holdings of level 1 read back from them.
  std::vector<LevelEntry> levelOne = {entry({0}, {}), entry({1}, {}), entry({2}, {})};
  itemsets::fillHoldings(levelOne, reduced);
  for (std::size_t e = 0; e < level.size(); ++e) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> got;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> want;
    for (const Holding& h : levelOne[e].holdings) got.emplace_back(h.transaction, h.count);
    for (const Holding& h : level[e].holdings) want.emplace_back(h.transaction, h.count);
    EXPECT_EQ(got, want) << "entry " << e;
  }
}

// Four entries, five transactions without repeats: t0: 0 1 2 3, t1: 0 1, t2: 1 3, t3: 0 1 3, t4: 2.
// Pairs: (0, 1) = t0, t1, t3 = 3; (0, 2) = t0 = 1; (0, 3) = t0, t3 = 2; (1, 2) = t0 = 1;
// (1, 3) = t0, t2, t3 = 3; (2, 3) = t0 = 1. At threshold 2 the triangle keeps (0, 1), (0, 3), (1, 3),
// row by row, the order of the candidates.
TEST(CountPairsByTriangle, KeepsThePairsOfEveryRowInOrder) {
  const itemsets::ReducedTransactions reduced = reducedOf({{0, 1, 2, 3}, {0, 1}, {1, 3}, {0, 1, 3}, {2}});
  const std::vector<Visit> expected = {
      {0, 1, 3, {{0, 1}, {1, 1}, {3, 1}}}, {0, 3, 2, {{0, 1}, {3, 1}}}, {1, 3, 3, {{0, 1}, {2, 1}, {3, 1}}}};
  EXPECT_EQ(triangleVisits(reduced, 4, 2, false), expected);
  EXPECT_EQ(triangleVisits(reduced, 4, 4, false), std::vector<Visit>{});
}

// The choice of the triangle: 64 transactions that all hold 5 entries walk 64 x 10 = 640 pairs, two
// passes 1,280 steps, against 1 word x (5 + 10) = 15 for bitsets; 10,000 transactions each holding
// 2 of 100 entries walk 10,000 pairs, 20,000 steps, against 157 words x (100 + 4,950) = 792,850.
TEST(CountPairsByTriangle, SuitsSparseTransactionsOnly) {
  std::vector<std::vector<std::uint32_t>> dense(64, {0, 1, 2, 3, 4});
  EXPECT_FALSE(itemsets::pairTriangleSuits(reducedOf(dense), 5));
  std::vector<std::vector<std::uint32_t>> sparse;
  for (std::uint32_t t = 0; t < 10000; ++t) sparse.push_back({t % 50, 50 + t % 50});
  EXPECT_TRUE(itemsets::pairTriangleSuits(reducedOf(sparse), 100));
}

// Level 2 with two join groups: {(a, b), (a, c), (a, d)} share a, {(b, c)} stands alone and joins
// nothing; (a, c) and (b, c) never meet. Transactions (no repeats): t0: a b c d, t1: a b c, t2: a c d,
// t3: b c, t4: a b d. Candidates: (a, b, c) = t0, t1 = 2; (a, b, d) = t0, t4 = 2; (a, c, d) = t0, t2 = 2.
TEST(CountCandidates, JoinsOnlyWithinAGroupOfEqualPrefixes) {
  const std::vector<LevelEntry> level = {
      entry({0, 1}, {{0, 1}, {1, 1}, {4, 1}}),
      entry({0, 2}, {{0, 1}, {1, 1}, {2, 1}}),
      entry({0, 3}, {{0, 1}, {2, 1}, {4, 1}}),
      entry({1, 2}, {{0, 1}, {1, 1}, {3, 1}}),
  };
  const std::vector<Visit> expected = {
      {0, 1, 2, {{0, 1}, {1, 1}}}, {0, 2, 2, {{0, 1}, {4, 1}}}, {1, 2, 2, {{0, 1}, {2, 1}}}};
  for (const Counting engine : kEngines) {
    EXPECT_EQ(visits(level, 5, engine, 2, false), expected);
    EXPECT_EQ(itemsets::candidateCount(level), 3u);
  }
}

// Counts above one layer of bits: t0 holds (x) 5 times and (y) 3 times, t70 (past the first word)
// holds each twice: min(5, 3) + min(2, 2) = 5.
TEST(CountCandidates, CountsRepeatsBeyondOneWordOfTransactions) {
  const std::vector<LevelEntry> level = {entry({0}, {{0, 5}, {70, 2}}),
                                         entry({1}, {{0, 3}, {70, 2}, {71, 1}})};
  for (const Counting engine : kEngines) {
    EXPECT_EQ(visits(level, 72, engine, 5, false), (std::vector<Visit>{{0, 1, 5, {{0, 3}, {70, 2}}}}));
  }
}

// Random levels with repeats: both engines report the same candidates, supports and holdings.
TEST(CountCandidates, BothEnginesAgreeOnRandomLevels) {
  common::RuntimeRandom rng;
  for (int run = 0; run < 200; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const auto transactions = static_cast<std::uint32_t>(1 + rng.rand() % 150);
    const int items = 2 + rng.rand() % 12;
    const int prefixes = 1 + rng.rand() % 3;
    std::vector<LevelEntry> level;
    for (int p = 0; p < prefixes; ++p) {
      for (int i = p + 1; i < items; ++i) {
        if (rng.rand() % 3 == 0) continue;
        Holdings holdings;
        for (std::uint32_t t = 0; t < transactions; ++t) {
          if (rng.rand() % 3 == 0) holdings.push_back({t, static_cast<std::uint32_t>(1 + rng.rand() % 3)});
        }
        level.push_back(
            entry({static_cast<itemsets::ItemId>(p), static_cast<itemsets::ItemId>(i)}, holdings));
      }
    }
    const auto threshold = static_cast<std::uint32_t>(1 + rng.rand() % 20);
    const bool every = rng.rand() % 2 == 0;
    const std::vector<Visit> expected =
        visits(level, transactions, Counting::kPairCounters, threshold, every);
    EXPECT_EQ(visits(level, transactions, Counting::kBitsets, threshold, every), expected);
    // The same level with every entry held at most once per transaction kept as bits, as the
    // bitsets of a level before leave it: both engines read it alike.
    std::vector<LevelEntry> asBits = level;
    for (LevelEntry& e : asBits) {
      if (std::any_of(e.holdings.begin(), e.holdings.end(), [](const Holding& h) { return h.count > 1; }))
        continue;
      e.bits.assign((transactions + 63) / 64, 0);
      for (const Holding& h : e.holdings)
        e.bits[h.transaction / 64] |= std::uint64_t{1} << (h.transaction % 64);
      e.holdings.clear();
    }
    for (const Counting engine : kEngines) {
      EXPECT_EQ(visits(asBits, transactions, engine, threshold, every), expected);
    }
  }
}

// The estimate: 64 transactions that all hold 5 items cost bitsets 1 word x (5 + 10 pairs) = 15
// steps against 4 x (320 + 320 * 320 / 128) = 4480 for pair counters; 10,000 transactions each
// holding one of 100 items cost bitsets 157 words x (100 + 4950) = 792,850 steps against
// 4 x (10,000 + 10,000 * 10,000 / 20,000) = 60,000.
TEST(CheapestCounting, ChoosesBitsetsForDenseAndPairCountersForSparseLevels) {
  std::vector<LevelEntry> dense;
  for (itemsets::ItemId i = 0; i < 5; ++i) {
    Holdings all;
    for (std::uint32_t t = 0; t < 64; ++t) all.push_back({t, 1});
    dense.push_back(entry({i}, all));
  }
  EXPECT_EQ(itemsets::cheapestCounting(dense, 64), Counting::kBitsets);
  std::vector<LevelEntry> sparse(100);
  for (itemsets::ItemId i = 0; i < 100; ++i) sparse[i].items = {i};
  for (std::uint32_t t = 0; t < 10000; ++t) sparse[t % 100].holdings.push_back({t, 1});
  EXPECT_EQ(itemsets::cheapestCounting(sparse, 10000), Counting::kPairCounters);
}
