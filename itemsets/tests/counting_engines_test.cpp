// The counting engines of a level (bitsets, pair counters, the transaction walk): hand-worked
// supports with repeated items, the holdings of the kept candidates, and the transactions reduced
// to level 1 that the walk reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "bitset_counting.hpp"
#include "common/random.hpp"
#include "counting_choice.hpp"
#include "pair_counting.hpp"
#include "transaction_walk.hpp"

using itemsets::Counting;
using itemsets::Holding;
using itemsets::Holdings;
using itemsets::LevelEntry;

namespace {

// One visit of an engine: the two entries joined, the support and the holdings.
using Visit =
    std::tuple<std::size_t, std::size_t, std::uint32_t, std::vector<std::pair<std::uint32_t, std::uint32_t>>>;

// The visits of bitsets or pair counters.
std::vector<Visit> visits(const std::vector<LevelEntry>& level, std::uint32_t transactions, Counting counting,
                          std::uint32_t threshold, bool everyCandidate) {
  std::vector<Visit> seen;
  const auto count =
      counting == Counting::kBitsets ? itemsets::countByBitsets : itemsets::countByPairCounters;
  count(level, transactions, threshold, everyCandidate,
        [&](std::size_t a, std::size_t b, std::uint32_t support, LevelEntry&& child) {
          EXPECT_EQ(child.support, support);
          std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
          for (const Holding& h : child.holdings) pairs.emplace_back(h.transaction, h.count);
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

// The visits of the transaction walk over `rows` (each a transaction as the level-1 entries it
// holds, repeats written out, in any order), in the form of visits(): kept children carry their
// support only. Items are numbered as level-1 entries, so an item is its own entry.
std::vector<Visit> walkVisits(const std::vector<LevelEntry>& level,
                              std::vector<std::vector<std::uint32_t>> rows, std::size_t levelOneSize,
                              std::uint32_t threshold, bool everyCandidate) {
  itemsets::WalkedTransactions walked;
  for (std::vector<std::uint32_t>& row : rows) walked.reduced.add(row);
  walked.levelOneSize = levelOneSize;
  for (std::uint32_t e = 0; e < levelOneSize; ++e) walked.entryOf.push_back(e);
  walked.countHolders();
  itemsets::trimForNextLevel(level, walked);
  std::vector<Visit> seen;
  itemsets::countByTransactionWalk(
      level, walked, threshold, everyCandidate,
      [&](std::size_t a, std::size_t b, std::uint32_t support, LevelEntry&& child) {
        EXPECT_EQ(child.support, support);
        EXPECT_TRUE(child.holdings.empty() && child.bits.empty());
        seen.emplace_back(a, b, support, std::vector<std::pair<std::uint32_t, std::uint32_t>>{});
      });
  return seen;
}

// `expected` without the holdings, as the walk reports it.
std::vector<Visit> withoutHoldings(std::vector<Visit> expected) {
  for (Visit& v : expected) std::get<3>(v).clear();
  return expected;
}

// The holdings that fillHoldingsByWalk gives `level` over `rows`, entry by entry.
std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>> walkedHoldings(
    std::vector<LevelEntry> level, std::vector<std::vector<std::uint32_t>> rows, std::size_t levelOneSize) {
  itemsets::WalkedTransactions walked;
  for (std::vector<std::uint32_t>& row : rows) walked.reduced.add(row);
  walked.levelOneSize = levelOneSize;
  for (std::uint32_t e = 0; e < levelOneSize; ++e) walked.entryOf.push_back(e);
  itemsets::fillHoldingsByWalk(level, walked);
  std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>> all;
  for (const LevelEntry& e : level) {
    all.emplace_back();
    for (const Holding& h : e.holdings) all.back().emplace_back(h.transaction, h.count);
  }
  return all;
}

}  // namespace

// Items a = 0, b = 1, c = 2 over four transactions with repeats:
//   t0: a a b        t1: a a a b b        t2: a b c        t3: c
// A transaction's share of a pair is the smaller of the two counts there:
//   (a, b): min(2, 1) + min(3, 2) + min(1, 1) = 1 + 2 + 1 = 4, held by t0 (1), t1 (2), t2 (1)
//   (a, c): t2 only, min(1, 1) = 1;   (b, c): t2 only, 1.
TEST(CountingEngines, CountsEachPairByTheSmallerCountPerTransaction) {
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
  // The same transactions as the entries they hold (in any order), counted by the walk.
  const std::vector<std::vector<std::uint32_t>> rows = {{0, 1, 0}, {1, 0, 0, 1, 0}, {2, 0, 1}, {2}};
  const std::vector<LevelEntry> levelOne = {entry({0}, {}), entry({1}, {}), entry({2}, {})};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ", walk");
    EXPECT_EQ(walkVisits(levelOne, rows, 3, c.threshold, c.everyCandidate), withoutHoldings(c.expected));
  }
  // And the holdings of level 1 read back from them.
  std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>> want;
  for (const LevelEntry& e : level) {
    want.emplace_back();
    for (const Holding& h : e.holdings) want.back().emplace_back(h.transaction, h.count);
  }
  EXPECT_EQ(walkedHoldings(levelOne, rows, 3), want);
}

// Four entries, five transactions without repeats: t0: 0 1 2 3, t1: 0 1, t2: 1 3, t3: 0 1 3, t4: 2.
// Pairs: (0, 1) = t0, t1, t3 = 3; (0, 2) = t0 = 1; (0, 3) = t0, t3 = 2; (1, 2) = t0 = 1;
// (1, 3) = t0, t2, t3 = 3; (2, 3) = t0 = 1. At threshold 2 the walk keeps (0, 1), (0, 3), (1, 3),
// row by row, the order of the candidates.
TEST(CountByTransactionWalk, KeepsThePairsOfEveryRowInOrder) {
  const std::vector<std::vector<std::uint32_t>> rows = {{0, 1, 2, 3}, {0, 1}, {1, 3}, {0, 1, 3}, {2}};
  const std::vector<LevelEntry> levelOne = {entry({0}, {}), entry({1}, {}), entry({2}, {}), entry({3}, {})};
  const std::vector<Visit> expected = {{0, 1, 3, {}}, {0, 3, 2, {}}, {1, 3, 3, {}}};
  EXPECT_EQ(walkVisits(levelOne, rows, 4, 2, false), expected);
  EXPECT_EQ(walkVisits(levelOne, rows, 4, 4, false), std::vector<Visit>{});
}

// Level 3 with repeats: (a, b) and (a, c) join. t0: a a b b c, t1: a a a b b c c, t2: b c (no a).
// The share of (a, b, c) is the smallest count of its three items: t0 min(2, 2, 1) = 1, t1
// min(3, 2, 2) = 2, so its support is 3. Holdings of level 2: (a, b) t0 min(2, 2) = 2, t1
// min(3, 2) = 2; (a, c) t0 1, t1 2.
TEST(CountByTransactionWalk, TakesTheSmallestCountOverPrefixAndMembers) {
  const std::vector<std::vector<std::uint32_t>> rows = {{0, 0, 1, 1, 2}, {0, 0, 0, 1, 1, 2, 2}, {1, 2}};
  const std::vector<LevelEntry> levelTwo = {entry({0, 1}, {}), entry({0, 2}, {})};
  EXPECT_EQ(walkVisits(levelTwo, rows, 3, 3, false), (std::vector<Visit>{{0, 1, 3, {}}}));
  EXPECT_EQ(walkVisits(levelTwo, rows, 3, 4, true), (std::vector<Visit>{{0, 1, 3, {}}}));
  EXPECT_EQ(walkedHoldings(levelTwo, rows, 3),
            (std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>>{{{0, 2}, {1, 2}},
                                                                               {{0, 1}, {1, 2}}}));
}

// Level 2 with two join groups: {(a, b), (a, c), (a, d)} share a, {(b, c)} stands alone and joins
// nothing; (a, c) and (b, c) never meet. Transactions (no repeats): t0: a b c d, t1: a b c, t2: a c d,
// t3: b c, t4: a b d. Candidates: (a, b, c) = t0, t1 = 2; (a, b, d) = t0, t4 = 2; (a, c, d) = t0, t2 = 2.
TEST(CountingEngines, JoinsOnlyWithinAGroupOfEqualPrefixes) {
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
  const std::vector<std::vector<std::uint32_t>> rows = {
      {0, 1, 2, 3}, {0, 1, 2}, {0, 2, 3}, {1, 2}, {0, 1, 3}};
  EXPECT_EQ(walkVisits(level, rows, 4, 2, false), withoutHoldings(expected));
}

// Counts above one layer of bits: t0 holds (x) 5 times and (y) 3 times, t70 (past the first word)
// holds each twice: min(5, 3) + min(2, 2) = 5.
TEST(CountingEngines, CountsRepeatsBeyondOneWordOfTransactions) {
  const std::vector<LevelEntry> level = {entry({0}, {{0, 5}, {70, 2}}),
                                         entry({1}, {{0, 3}, {70, 2}, {71, 1}})};
  for (const Counting engine : kEngines) {
    EXPECT_EQ(visits(level, 72, engine, 5, false), (std::vector<Visit>{{0, 1, 5, {{0, 3}, {70, 2}}}}));
  }
}

// Random levels with repeats: bitsets and pair counters report the same candidates, supports and holdings.
TEST(CountingEngines, BitsetsAndPairCountersAgreeOnRandomLevels) {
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

// The transactions as level-1 entries: items below the threshold dropped, entries ascending with
// their repeats counted, a transaction without items skipped, one with no frequent item kept
// empty. The same with few entries (read back from a bitset) and with many (sorted).
TEST(ReduceTransactions, ListsEachTransactionsEntriesAscendingWithTheirCounts) {
  itemsets::TransactionTable table;
  table.add({"x", "p", "q", "p", "x", "x"});  // NameIds x = 0, p = 1, q = 2
  table.add({});
  table.add({"r"});  // r = 3, below the threshold
  table.add({"q", "x"});
  for (const std::uint32_t entryCount : {3u, 2000u}) {
    SCOPED_TRACE("entries: " + std::to_string(entryCount));
    // x is entry 2 (or 1999), p entry 0, q entry 1; r none.
    const std::uint32_t x = entryCount - 1;
    const std::vector<std::uint32_t> entryOfName = {x + 1, 1, 2, 0};
    const itemsets::ReducedTransactions reduced =
        itemsets::reduceTransactions(table, entryOfName, entryCount);
    EXPECT_EQ(reduced.entries, (std::vector<std::uint32_t>{0, 1, x, 1, x}));
    EXPECT_EQ(reduced.counts, (std::vector<std::uint32_t>{2, 1, 3, 1, 1}));
    EXPECT_EQ(reduced.starts, (std::vector<std::uint32_t>{0, 3, 3, 5}));
  }
}
