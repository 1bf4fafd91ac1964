// The level loop of itemsets: printed blocks, stopping rules, byte order and the counting of supports.
#include "itemset_miner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/random.hpp"
#include "common/run_state.hpp"
#include "common/testing/support.hpp"
#include "plain_level.hpp"

using common::testing::gbkToUtf8;
using common::testing::utf8ToGbk;
using itemsets::Itemset;
using itemsets::ItemsetMiner;
using itemsets::SupportMap;

namespace {

const std::string kHeader = "项  集  \t  频率\n";

std::string level(int number) { return "\n\n第 " + std::to_string(number) + " 级频繁项集为：\n" + kHeader; }
const std::string kFinal = "\n最终的频繁项集为：\n" + kHeader;

// A miner holding `rows` as transactions 1, 2, ...
ItemsetMiner minerOf(const std::vector<Itemset>& rows, int minSupport) {
  ItemsetMiner miner(static_cast<int>(rows.size()), minSupport);
  for (const Itemset& row : rows) miner.transactions.add(row);
  return miner;
}

// The transactions by number, each as its sorted item list.
std::map<int, Itemset> listed(const itemsets::TransactionTable& table) {
  std::map<int, Itemset> rows;
  for (std::size_t i = 1; i <= table.size(); ++i) rows[static_cast<int>(i)] = table.items(i);
  return rows;
}

// What mine() prints, as UTF-8.
std::string mined(const std::vector<Itemset>& rows, int minSupport) {
  ItemsetMiner miner = minerOf(rows, minSupport);
  std::ostringstream out;
  miner.mine(out);
  return gbkToUtf8(out.str());
}

}  // namespace

// Each row: the transactions, the threshold and the blocks mine() prints, worked out by hand.
TEST(Mine, PrintsEveryLevelAndStopsByEitherRule) {
  const struct {
    const char* what;
    std::vector<Itemset> rows;
    int minSupport;
    std::string printed;
  } cases[] = {
      {"level 3 finds nothing: the final list repeats level 2 ((b, c) has support 1)",
       {{"a", "b", "c"}, {"a", "b"}, {"a", "c"}},
       2,
       level(1) + "{ a  }  \t  3\n{ b  }  \t  2\n{ c  }  \t  2\n" + level(2) +
           "{ a  b  }  \t  2\n{ a  c  }  \t  2\n" + kFinal + "{ a  b  }  \t  2\n{ a  c  }  \t  2\n"},
      {"level 2 holds one itemset: it is the last block, under its number",
       {{"a", "b"}, {"a", "b"}},
       2,
       level(1) + "{ a  }  \t  2\n{ b  }  \t  2\n" + level(2) + "{ a  b  }  \t  2\n"},
      {"level 1 holds one itemset: the only block", {{"x"}}, 1, level(1) + "{ x  }  \t  1\n"},
      {"a repeat counts per occurrence: (a) 2 from one transaction, (b) 1 is dropped",
       {{"a", "a", "b"}},
       2,
       level(1) + "{ a  }  \t  2\n"},
      {"no item reaches the threshold: the final heading and the header only",
       {{"a", "b"}, {"a", "b"}},
       3,
       kFinal},
      {"k = 3 joins (a, b) with (a, c); (b, c) with (b, d) gives (b, c, d) at support 1 only",
       {{"a", "b", "c"}, {"a", "b", "c"}, {"b", "c", "d"}, {"b", "d"}},
       2,
       level(1) + "{ a  }  \t  2\n{ b  }  \t  4\n{ c  }  \t  3\n{ d  }  \t  2\n" + level(2) +
           "{ a  b  }  \t  2\n{ a  c  }  \t  2\n{ b  c  }  \t  3\n{ b  d  }  \t  2\n" + level(3) +
           "{ a  b  c  }  \t  2\n"},
      {"a pair's support is the smaller count per transaction: (a, b) = min(3, 2) + min(1, 1)",
       {{"a", "a", "a", "b", "b"}, {"a", "b"}, {"c"}},
       3,
       level(1) + "{ a  }  \t  4\n{ b  }  \t  3\n" + level(2) + "{ a  b  }  \t  3\n"},
      {"empty transactions count for nothing", {{}, {"y"}, {}, {"y"}}, 2, level(1) + "{ y  }  \t  2\n"},
      {"no transaction has an item", {{}, {}}, 1, "事务集为空！程序无法进行...\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(mined(c.rows, c.minSupport), c.printed);
  }
}

TEST(Mine, ReturnsTheLastBlockPrinted) {
  ItemsetMiner miner = minerOf({{"a", "b", "c"}, {"a", "b"}, {"a", "c"}}, 2);
  std::ostringstream out;
  const SupportMap expected = {{{"a", "b"}, 2}, {{"a", "c"}, 2}};
  EXPECT_EQ(miner.mine(out), expected);
  EXPECT_EQ(miner.currentLevel, expected);
}

// Rows follow unsigned byte order: B (0x42) before a (0x61), a proper prefix first, GBK after
// ASCII, and GBK words by their GBK bytes (苹 C6BB before 中 D6D0, the reverse of their UTF-8 order).
// The GBK items come back byte for byte.
TEST(Mine, OrdersRowsByBytesAndWritesGbkItemsUnchanged) {
  const std::string apple = utf8ToGbk("苹果");
  const std::string middle = utf8ToGbk("中");
  const std::string odd = utf8ToGbk("丂");  // 81 40: a trail byte inside the ASCII range
  ItemsetMiner miner = minerOf({{"abc"}, {"a"}, {middle}, {"ab"}, {apple}, {"B"}, {odd}}, 1);
  std::ostringstream out;
  miner.mine(out);
  const std::string rows = "{ B  }  \t  1\n{ a  }  \t  1\n{ ab  }  \t  1\n{ abc  }  \t  1\n" +
                           utf8ToGbk("{ 丂  }  \t  1\n{ 苹果  }  \t  1\n{ 中  }  \t  1\n");
  const std::string levelOne = utf8ToGbk(level(1));
  const std::string final = utf8ToGbk(kFinal);
  EXPECT_EQ(out.str(), levelOne + rows + final + rows);
}

// Any bytes but white space make an item, even ones that are no valid GBK: they are ordered as
// unsigned values (0x80 and 0xFF after 'A', where a signed char would put them first) and written
// back as they came.
TEST(Mine, KeepsArbitraryBytesInItems) {
  const std::string nul("\xff\0z", 3);
  ItemsetMiner miner = minerOf({{nul}, {"\xff"}, {"A"}, {"\x80"}, {"\x01"}}, 1);
  std::ostringstream out;
  miner.mine(out);
  const std::string rows =
      "{ \x01  }  \t  1\n{ A  }  \t  1\n{ \x80  }  \t  1\n{ \xff  }  \t  1\n{ " + nul + "  }  \t  1\n";
  EXPECT_EQ(out.str(), utf8ToGbk(level(1)) + rows + utf8ToGbk(kFinal) + rows);
}

TEST(ReadTransactions, SplitsOnlyAtTheWord123AndSortsEachTransaction) {
  ItemsetMiner miner(4, 1);
  std::istringstream in("b a b 123 123abc 0123\nend 123 123 B\tab\n abc a 123\n");
  std::ostringstream out;
  miner.readTransactions(in, out);
  const std::map<int, Itemset> expected = {
      {1, {"a", "b", "b"}}, {2, {"0123", "123abc", "end"}}, {3, {}}, {4, {"B", "a", "ab", "abc"}}};
  EXPECT_EQ(listed(miner.transactions), expected);
  std::string prompts;
  for (int i = 1; i <= 4; ++i) prompts += "请输入第　" + std::to_string(i) + "个事务的项集(123 end)：";
  EXPECT_EQ(gbkToUtf8(out.str()), prompts + "-------------运行结果如下：--------------\n");
}

// The input ends inside transaction 2 of 3: it is the last, and no prompt for 3 is written.
TEST(ReadTransactions, EndsWithTheTransactionDuringWhichTheInputEnds) {
  ItemsetMiner miner(3, 1);
  std::istringstream in("x 123 y z");
  std::ostringstream out;
  miner.readTransactions(in, out);
  const std::map<int, Itemset> expected = {{1, {"x"}}, {2, {"y", "z"}}};
  EXPECT_EQ(listed(miner.transactions), expected);
  EXPECT_EQ(gbkToUtf8(out.str()),
            "请输入第　1个事务的项集(123 end)：请输入第　2个事务的项集(123 "
            "end)：-------------运行结果如下：--------------\n");
}

// Level by level on the worked example: each level is printed while the next is computed, and a
// level with no candidate at the threshold gives nothing (level 3: (a, b, c) has support 1).
TEST(NextLevel, PrintsTheLevelBeforeAndGivesNothingWhenNoCandidateReaches) {
  ItemsetMiner miner = minerOf({{"a", "b", "c"}, {"a", "b"}, {"a", "c"}}, 2);
  std::ostringstream out;
  const std::optional<SupportMap> one = miner.nextLevel({}, 1, out);
  ASSERT_TRUE(one);
  EXPECT_EQ(*one, (SupportMap{{{"a"}, 3}, {{"b"}, 2}, {{"c"}, 2}}));
  EXPECT_EQ(out.str(), "");
  const std::optional<SupportMap> two = miner.nextLevel(*one, 2, out);
  ASSERT_TRUE(two);
  EXPECT_EQ(*two, (SupportMap{{{"a", "b"}, 2}, {{"a", "c"}, 2}}));
  EXPECT_EQ(gbkToUtf8(out.str()), level(1) + "{ a  }  \t  3\n{ b  }  \t  2\n{ c  }  \t  2\n");
  out.str("");
  EXPECT_EQ(miner.nextLevel(*two, 3, out), std::nullopt);
  EXPECT_EQ(gbkToUtf8(out.str()), level(2) + "{ a  b  }  \t  2\n{ a  c  }  \t  2\n");
  // No item reaches 4: level 1 gives nothing.
  ItemsetMiner strict = minerOf({{"a", "b", "c"}, {"a", "b"}, {"a", "c"}}, 4);
  EXPECT_EQ(strict.nextLevel({}, 1, out), std::nullopt);
}

// Every engine alone, and the choice among all, against the plain count of each level.
TEST(NextLevel, AgreesWithThePlainCountOnRandomTransactions) {
  // Short words that stress byte order (prefixes, case, GBK lead bytes) and many repeats.
  const std::vector<std::string> words = {"a", "B",        "ab",       "abc",     "b",
                                          "z", "\xb1\xed", "\x81\x40", "\xd6\xd0"};
  const struct {
    const char* what;
    itemsets::Engines engines;
  } engineSets[] = {
      {"the cheapest of all", {}},
      {"bitsets alone", {.bitsets = true, .pairCounters = false, .transactionWalk = false}},
      {"pair counters alone", {.bitsets = false, .pairCounters = true, .transactionWalk = false}},
      {"the transaction walk alone", {.bitsets = false, .pairCounters = false, .transactionWalk = true}},
  };
  common::RuntimeRandom rng;
  // Many small tables, then a few larger ones whose long per-item lists exercise the searches
  // that skip ahead through them; there the first words are drawn far more often than the last.
  for (int run = 0; run < 220; ++run) {
    const bool large = run >= 200;
    const int count = large ? 200 + rng.rand() % 200 : 1 + rng.rand() % 12;
    const int minSupport = large ? 5 + rng.rand() % 30 : 1 + rng.rand() % 4;
    const int alphabet = 2 + rng.rand() % static_cast<int>(words.size() - 1);
    std::vector<Itemset> rows(static_cast<std::size_t>(count));
    for (Itemset& row : rows) {
      for (int n = rng.rand() % (large ? 12 : 8); n > 0; --n) {
        const int pick =
            large ? std::min(rng.rand() % alphabet, rng.rand() % alphabet) : rng.rand() % alphabet;
        row.push_back(words[static_cast<std::size_t>(pick)]);
      }
    }
    for (const auto& set : engineSets) {
      SCOPED_TRACE("run " + std::to_string(run) + ", " + set.what);
      ItemsetMiner miner = minerOf(rows, minSupport);
      miner.engines = set.engines;
      std::ostringstream out;
      SupportMap previous;
      for (int k = 1; k <= 9; ++k) {
        const SupportMap expected =
            itemsets::plainLevel(miner.transactions, previous, k, static_cast<std::uint32_t>(minSupport));
        std::optional<SupportMap> found = miner.nextLevel(previous, k, out);
        if (expected.empty()) {
          ASSERT_EQ(found, std::nullopt) << "level " << k;
          break;
        }
        ASSERT_EQ(found, expected) << "level " << k;
        previous = std::move(*found);
      }
    }
  }
}

// A level that passes the bound of many itemsets is told of once, on the hint stream, while the
// run goes on; the run names the level it counts, for a report of running out of memory.
TEST(Mine, HintsOnceThatALevelHasPassedManyItemsets) {
  // Two baskets of a b c d at support 2: levels of 4, 6, 4 and 1 itemsets.
  ItemsetMiner miner = minerOf({{"a", "b", "c", "d"}, {"a", "b", "c", "d"}}, 2);
  miner.manyItemsets = 3;
  std::ostringstream out, hints;
  miner.hints = &hints;
  EXPECT_EQ(miner.mine(out).size(), 1u);
  EXPECT_EQ(
      hints.str(),
      "itemsets: level 2 has passed 3 frequent itemsets. Their number doubles with each item that enough "
      "baskets share (a basket of n distinct items holds 2^n - 1 itemsets): a higher minimum support finds "
      "fewer. The run goes on.\n");
  EXPECT_EQ(common::runState().activity, "counting level 4");
}
