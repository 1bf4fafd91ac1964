// The estimates of the counting engines, worked out by hand, and the choice they make.
#include "counting_choice.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using itemsets::Counting;
using itemsets::Engines;
using itemsets::LevelEntry;

namespace {

// Transactions as the level-1 entries they hold (entry e is item e), ready for the walk.
itemsets::WalkedTransactions walkedOf(std::vector<std::vector<std::uint32_t>> rows, std::uint32_t entries) {
  itemsets::WalkedTransactions walked;
  for (std::vector<std::uint32_t>& row : rows) walked.reduced.add(row);
  walked.levelOneSize = entries;
  for (std::uint32_t e = 0; e < entries; ++e) walked.entryOf.push_back(e);
  walked.countHolders();
  return walked;
}

// Level 1 of `entries` items, each held by `support` transactions, the holdings not listed.
std::vector<LevelEntry> levelOne(std::uint32_t entries, std::uint32_t support) {
  std::vector<LevelEntry> level;
  for (itemsets::ItemId i = 0; i < entries; ++i) level.push_back({{i}, support, {}, {}});
  return level;
}

const Engines kAll;
const Engines kNoWalk{.bitsets = true, .pairCounters = true, .transactionWalk = false};
const Engines kBitsetsOnly{.bitsets = true, .pairCounters = false, .transactionWalk = false};
const Engines kWalkOnly{.bitsets = false, .pairCounters = false, .transactionWalk = true};

}  // namespace

// Dense: 64 transactions that all hold the 5 entries. Bitsets: 1 word x (5 members + 10 pairs) =
// 15 steps; pair counters: 4 x (320 + 320 x 320 / (2 x 64)) = 4,480; the walk: 64 x (10 pairs + 5)
// = 960. Sparse: 10,000 transactions, transaction t holding entries t % 50 and 50 + t % 50, each
// entry held 200 times. Bitsets: 157 words x (100 + 4,950) = 792,850; pair counters:
// 4 x (20,000 + 20,000 x 20,000 / 20,000) = 160,000; the walk: 10,000 x (1 + 2) = 30,000.
TEST(CountingCosts, EstimateEachEnginesWork) {
  const itemsets::WalkedTransactions dense =
      walkedOf(std::vector<std::vector<std::uint32_t>>(64, {0, 1, 2, 3, 4}), 5);
  EXPECT_EQ(itemsets::bitsetsCost(levelOne(5, 64), 64), 15);
  EXPECT_EQ(itemsets::pairCountersCost(levelOne(5, 64), 64), 4480);
  EXPECT_EQ(itemsets::transactionWalkCost(dense, 2), 960);
  std::vector<std::vector<std::uint32_t>> rows;
  for (std::uint32_t t = 0; t < 10000; ++t) rows.push_back({t % 50, 50 + t % 50});
  const itemsets::WalkedTransactions sparse = walkedOf(rows, 100);
  EXPECT_EQ(itemsets::bitsetsCost(levelOne(100, 200), 10000), 792850);
  EXPECT_EQ(itemsets::pairCountersCost(levelOne(100, 200), 10000), 160000);
  EXPECT_EQ(itemsets::transactionWalkCost(sparse, 2), 30000);
}

// The tables of the test above; 64 transactions that hold the same 2 entries; and a level where
// nothing but pair counters fits. Before bitsets or pair counters can count a level whose holdings
// are not listed, the walk lists them, 2 steps per entry of the transactions. Dense: the walk's 960
// steps stay above bitsets' 15 + 2 x 320. Two entries in 64 transactions: the walk takes
// 64 x (1 + 2) = 192 steps, bitsets 1 x (2 + 1) = 3, plus 2 x 128 while unlisted. 5,000 entries
// over 64,000 transactions: bitsets would take 5,000 x 1,000 words (more than 2^22) and the walk
// 12,497,500 counters (more than 2^23).
TEST(CountingChoice, TakesTheCheapestEngineThatFits) {
  const itemsets::WalkedTransactions dense =
      walkedOf(std::vector<std::vector<std::uint32_t>>(64, {0, 1, 2, 3, 4}), 5);
  const itemsets::WalkedTransactions twoEntries =
      walkedOf(std::vector<std::vector<std::uint32_t>>(64, {0, 1}), 2);
  std::vector<LevelEntry> twoListed = levelOne(2, 64);
  for (LevelEntry& entry : twoListed) {
    for (std::uint32_t t = 0; t < 64; ++t) entry.holdings.push_back({t, 1});
  }
  std::vector<std::vector<std::uint32_t>> rows;
  for (std::uint32_t t = 0; t < 10000; ++t) rows.push_back({t % 50, 50 + t % 50});
  const itemsets::WalkedTransactions sparse = walkedOf(rows, 100);
  const itemsets::WalkedTransactions none = walkedOf({}, 5000);
  const struct {
    const char* what;
    const std::vector<LevelEntry> level;
    const itemsets::WalkedTransactions& walked;
    bool listed;
    std::uint32_t transactions;
    Engines engines;
    Counting expected;
  } cases[] = {
      {"dense: bitsets", levelOne(5, 64), dense, false, 64, kAll, Counting::kBitsets},
      {"two entries, unlisted: the walk", levelOne(2, 64), twoEntries, false, 64, kAll,
       Counting::kTransactionWalk},
      {"two entries, listed: bitsets", twoListed, twoEntries, true, 64, kAll, Counting::kBitsets},
      {"sparse: the walk", levelOne(100, 200), sparse, false, 10000, kAll, Counting::kTransactionWalk},
      {"sparse without the walk: pair counters", levelOne(100, 200), sparse, false, 10000, kNoWalk,
       Counting::kPairCounters},
      {"sparse with bitsets alone: bitsets", levelOne(100, 200), sparse, false, 10000, kBitsetsOnly,
       Counting::kBitsets},
      {"too large for bitsets and the walk", levelOne(5000, 1), none, false, 64000, kAll,
       Counting::kPairCounters},
      {"the same with bitsets alone", levelOne(5000, 1), none, false, 64000, kBitsetsOnly,
       Counting::kPairCounters},
      {"the same with the walk alone", levelOne(5000, 1), none, false, 64000, kWalkOnly,
       Counting::kPairCounters},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Counting chosen = itemsets::walkCostsLeast(c.level, c.walked, c.listed, c.transactions, c.engines)
                                ? Counting::kTransactionWalk
                                : itemsets::cheaperHoldingsEngine(c.level, c.transactions, c.engines);
    EXPECT_EQ(chosen, c.expected);
  }
}
