// itemsets' levels read back, and the lattice drawn from them.
#include <gtest/gtest.h>

#include "common/testing/support.hpp"
#include "has_text.hpp"
#include "itemsets_picture.hpp"
#include "itemsets_report.hpp"

using namespace plots;
using common::testing::utf8ToGbk;

// The worked run of transactions (a, b, c), (a, b), (a, c) with threshold 2, after the prompts
// (which have no line end and so share the first line), with a = 啤酒, b = 尿布, c = 牛奶. Rows
// follow the GBK bytes: 尿布 (C4 F2) < 牛奶 (C5 A3) < 啤酒 (C6 A1). Level 2 keeps (尿布, 啤酒) and
// (牛奶, 啤酒) with support 2; (尿布, 牛奶) has 1. The two do not join (first items differ).
constexpr const char* kItemsetsReport =
    "请输入事务数：请输入最小阈值：-------------运行结果如下：--------------\n\n\n"
    "第 1 级频繁项集为：\n项  集  \t  频率\n{ 尿布  }  \t  2\n{ 牛奶  }  \t  2\n{ 啤酒  }  \t  3\n\n\n"
    "第 2 级频繁项集为：\n项  集  \t  频率\n{ 尿布  啤酒  }  \t  2\n{ 牛奶  啤酒  }  \t  2\n\n"
    "最终的频繁项集为：\n项  集  \t  频率\n{ 尿布  啤酒  }  \t  2\n{ 牛奶  啤酒  }  \t  2\n"
    "请按任意键继续. . .";

TEST(ReadItemsetsReport, ReadsTheNumberedLevelsInBothCharacterSets) {
  for (const std::string& report : {std::string(kItemsetsReport), utf8ToGbk(kItemsetsReport)}) {
    const ItemsetsReport read = readItemsetsReport(report);
    ASSERT_EQ(read.levels.size(), 2u);
    EXPECT_EQ(read.levels[0], (std::vector<FrequentItemset>{{{"尿布"}, 2}, {{"牛奶"}, 2}, {{"啤酒"}, 3}}));
    EXPECT_EQ(read.levels[1], (std::vector<FrequentItemset>{{{"尿布", "啤酒"}, 2}, {{"牛奶", "啤酒"}, 2}}));
    EXPECT_TRUE(read.finalBlock);
    EXPECT_FALSE(read.cutOff);
  }
}

TEST(ReadItemsetsReport, TellsEmptyAndSingleLevelsFromACutOffReport) {
  const std::string header = "项  集  \t  频率\n";
  struct Case {
    std::string report;
    std::size_t levels;
    bool finalBlock, cutOff, noTransactions;
  } cases[] = {
      // No item reaches the threshold: the final heading and the column header only.
      {"\n最终的频繁项集为：\n" + header, 0, true, false, false},
      // (a, b), (a, b) with threshold 2: level 2 holds one itemset and ends the run.
      {"\n\n第 1 级频繁项集为：\n" + header + "{ a  }  \t  2\n{ b  }  \t  2\n\n\n第 2 级频繁项集为：\n" +
           header + "{ a  b  }  \t  2\n",
       2, false, false, false},
      // Cut off after level 1 of the worked run: no last block.
      {"\n\n第 1 级频繁项集为：\n" + header + "{ a  }  \t  3\n{ b  }  \t  2\n{ c  }  \t  2\n", 1, false, true,
       false},
      {"事务集为空！程序无法进行...\n", 0, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    const ItemsetsReport read = readItemsetsReport(utf8ToGbk(c.report));
    EXPECT_EQ(read.levels.size(), c.levels);
    EXPECT_EQ(read.finalBlock, c.finalBlock);
    EXPECT_EQ(read.cutOff, c.cutOff);
    EXPECT_EQ(read.noTransactions, c.noTransactions);
  }
  // A row broken in the middle is skipped, not half read.
  const ItemsetsReport broken =
      readItemsetsReport("第 1 级频繁项集为：\n" + header + "{ a  }  \t  x\n{ b  }  \t  2\n");
  ASSERT_EQ(broken.levels.size(), 1u);
  EXPECT_EQ(broken.levels[0], (std::vector<FrequentItemset>{{{"b"}, 2}}));
}

TEST(LatticeGraph, LinksEachItemsetToItsSupersetsAndKeepsTheMostFrequent) {
  ItemsetsReport report;
  report.levels = {{{{"a"}, 3}, {{"b"}, 2}, {{"c"}, 2}}, {{{"a", "b"}, 2}, {{"a", "c"}, 2}}};
  report.finalBlock = true;
  const Graph graph = latticeGraph(report);
  EXPECT_TRUE(has(graph.source, "2 levels, 5 itemsets"));
  EXPECT_TRUE(has(graph.source, "s1_0 -> s2_0;"));   // a under a, b
  EXPECT_TRUE(has(graph.source, "s1_0 -> s2_1;"));   // a under a, c
  EXPECT_TRUE(has(graph.source, "s1_2 -> s2_1;"));   // c under a, c
  EXPECT_FALSE(has(graph.source, "s1_1 -> s2_1;"));  // b is no part of a, c
  EXPECT_TRUE(has(graph.source, "label=\"a, b\n2\""));

  EXPECT_FALSE(has(graph.source, "shown:"));  // everything drawn

  struct Case {
    const char* what;
    std::size_t count;       // itemsets in the one level
    std::string name;        // the first letter of each item's name, then this
    const char* shownTitle;  // what the title says is shown
    std::size_t drawn;
  } cases[] = {
      // Thirty short items: the 16 most frequent stay.
      {"many", 30, "",
       "the most frequent itemsets of each level, as many as fit (at most 16); 16 of 30 itemsets", 16},
      // Items of 28 characters take 231.5 + 21 pixels of box and 24 of gap each: six fit the
      // 1920 pixels (0.8 of 2400) that a row may take after its name's 136.
      {"wide", 10, std::string(27, 'x'), "as many as fit (at most 16); 6 of 10 itemsets", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ItemsetsReport wide;
    wide.levels.emplace_back();
    // The first two are the rarest (support 1); the rest have 5.
    for (std::size_t i = 0; i < c.count; ++i)
      wide.levels[0].push_back({{std::string(1, char('A' + i)) + c.name}, i < 2 ? 1u : 5u});
    wide.finalBlock = true;
    const Graph cut = latticeGraph(wide);
    EXPECT_TRUE(has(cut.source, c.shownTitle));
    EXPECT_FALSE(has(cut.source, "label=\"A" + c.name + "\n1\""));  // the rarest go first
    std::size_t nodes = 0;
    for (std::size_t at = cut.source.find("    s1_"); at != std::string::npos;
         at = cut.source.find("    s1_", at + 1))
      ++nodes;
    EXPECT_EQ(nodes, c.drawn);
  }

  // Twenty levels of one itemset each: 15 rows fit the height (0.85 of 1800 pixels): 120 for the
  // title and the margins, 48 for the first row, 96 for each further row with its gap.
  ItemsetsReport deep;
  for (int k = 0; k < 20; ++k) deep.levels.push_back({{{std::string(1, char('a' + k))}, 3}});
  deep.finalBlock = true;
  const Graph tall = latticeGraph(deep);
  EXPECT_TRUE(has(tall.source, "shown: the first 15 levels; 15 of 20 itemsets"));
  EXPECT_TRUE(has(tall.source, "level15 ["));
  EXPECT_FALSE(has(tall.source, "level16 ["));

  // A long item name is shortened to 28 characters, the last an ellipsis.
  ItemsetsReport longName;
  longName.levels = {{{{"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十"}, 2}}};
  longName.finalBlock = true;
  EXPECT_TRUE(has(latticeGraph(longName).source,
                  "label=\"一二三四五六七八九十一二三四五六七八九十一二三四五六七…\n2\""));

  ItemsetsReport none;
  none.finalBlock = true;
  EXPECT_TRUE(has(latticeGraph(none).source, "no item reaches the minimum support"));
}
