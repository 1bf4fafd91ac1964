// The console-report readers of itemsets, infogain, gainratio, probtally and medoids against the
// exact layouts the programs print, in GBK and in UTF-8.
#include <gtest/gtest.h>

#include "bayes_report.hpp"
#include "common/testing/support.hpp"
#include "console_text.hpp"
#include "itemset_report.hpp"
#include "medoid_report.hpp"
#include "rate_report.hpp"
#include "tree_outline.hpp"

using namespace plots;
using common::testing::utf8ToGbk;

TEST(ConsoleText, TakesValidUtf8AsItIsAndConvertsGbk) {
  struct Case {
    std::string bytes, utf8;
  } cases[] = {
      {"tree_size:8\n", "tree_size:8\n"},  // ASCII reads the same either way
      {"第 1 级\n", "第 1 级\n"},          // UTF-8
      {"\xEF\xBB\xBF"
       "第 1 级\n",
       "第 1 级\n"},                          // UTF-8 after a byte-order mark
      {utf8ToGbk("第 1 级\n"), "第 1 级\n"},  // GBK: B5 DA 20 31 20 BC B6
      {utf8ToGbk("啤酒  \t  2"), "啤酒  \t  2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(consoleText(c.bytes), c.utf8);
  }
}

// The outline of a tree split at the root on 天气 (values 晴, 雨), 晴 split again on Wind.
constexpr const char* kTreeReport =
    "the decision tree is :\n天气\n\t晴\n\t\tWind\n\t\tweak\n\t\t\tyes\n\t\tstrong\n\t\t\tno\n"
    "\t雨\n\t\tyes\n\ntree_size:5\n";

TEST(ReadTreeOutline, RebuildsTheNodesFromTheTabsInBothCharacterSets) {
  for (const std::string& report : {std::string(kTreeReport), utf8ToGbk(kTreeReport)}) {
    const TreeOutline tree = readTreeOutline(report);
    ASSERT_EQ(tree.nodes.size(), 5u);
    EXPECT_FALSE(tree.cutOff);
    EXPECT_EQ(tree.printedSize, 5);
    EXPECT_EQ(tree.nodes[0].label, "天气");
    EXPECT_EQ(tree.nodes[0].children, (std::vector<int>{1, 4}));
    EXPECT_EQ(tree.nodes[1].branch, "晴");
    EXPECT_EQ(tree.nodes[1].label, "Wind");
    EXPECT_EQ(tree.nodes[1].children, (std::vector<int>{2, 3}));
    EXPECT_EQ(tree.nodes[3].branch, "strong");
    EXPECT_EQ(tree.nodes[3].label, "no");
    EXPECT_EQ(tree.nodes[3].depth, 2);
    EXPECT_EQ(tree.nodes[4].branch, "雨");
    EXPECT_TRUE(tree.nodes[4].children.empty());
  }
}

TEST(ReadTreeOutline, MarksACutOffReportAndSkipsStepsAndMessages) {
  struct Case {
    const char* report;
    std::size_t nodes;
    bool cutOff;
  } cases[] = {
      {"the decision tree is :\nyes\n\ntree_size:1\n", 1, false},  // a one-node tree
      // --steps lines and a message of standard error saved with 2>&1 between the tree's lines.
      {"| step\nthe decision tree is :\nA\n| split\n\tX\ncan't find the numth of attribute\n\t\tyes\n\tY\n"
       "\t\tno\n\ntree_size:3\n",
       3, false},
      {"the decision tree is :\nA\n\tX\n\t\tyes\n\tY\n", 2, true},            // cut inside a node: no label
      {"the decision tree is :\nA\n\tX\n\t\tyes\n\tY\n\t\tno\n", 3, true},    // no tree_size line
      {"the decision tree is :\nA\n\tX\n\t\tyes\n\ntree_size:3\n", 2, true},  // fewer nodes than counted
      {"the decision tree is :\nA\n\t\t\tX\n\t\t\t\tyes\n\ntree_size:2\n", 1, true},  // a jump of depth
      {"no tree here\n", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    const TreeOutline tree = readTreeOutline(c.report);
    EXPECT_EQ(tree.nodes.size(), c.nodes);
    EXPECT_EQ(tree.cutOff, c.cutOff);
  }
}

// The worked run of transactions (a, b, c), (a, b), (a, c) with threshold 2, after the prompts
// (which have no line end and so share the first line), with a = 啤酒, b = 尿布, c = 牛奶. Rows
// follow the GBK bytes: 尿布 (C4 F2) < 牛奶 (C5 A3) < 啤酒 (C6 A1). Level 2 keeps (尿布, 啤酒) and
// (牛奶, 啤酒) with support 2; (尿布, 牛奶) has 1. The two do not join (first items differ).
constexpr const char* kItemsetReport =
    "请输入事务数：请输入最小阈值：-------------运行结果如下：--------------\n\n\n"
    "第 1 级频繁项集为：\n项  集  \t  频率\n{ 尿布  }  \t  2\n{ 牛奶  }  \t  2\n{ 啤酒  }  \t  3\n\n\n"
    "第 2 级频繁项集为：\n项  集  \t  频率\n{ 尿布  啤酒  }  \t  2\n{ 牛奶  啤酒  }  \t  2\n\n"
    "最终的频繁项集为：\n项  集  \t  频率\n{ 尿布  啤酒  }  \t  2\n{ 牛奶  啤酒  }  \t  2\n"
    "请按任意键继续. . .";

TEST(ReadItemsetReport, ReadsTheNumberedLevelsInBothCharacterSets) {
  for (const std::string& report : {std::string(kItemsetReport), utf8ToGbk(kItemsetReport)}) {
    const ItemsetReport read = readItemsetReport(report);
    ASSERT_EQ(read.levels.size(), 2u);
    EXPECT_EQ(read.levels[0], (std::vector<FrequentItemset>{{{"尿布"}, 2}, {{"牛奶"}, 2}, {{"啤酒"}, 3}}));
    EXPECT_EQ(read.levels[1], (std::vector<FrequentItemset>{{{"尿布", "啤酒"}, 2}, {{"牛奶", "啤酒"}, 2}}));
    EXPECT_TRUE(read.finalBlock);
    EXPECT_FALSE(read.cutOff);
  }
}

TEST(ReadItemsetReport, TellsEmptyAndSingleLevelsFromACutOffReport) {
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
    const ItemsetReport read = readItemsetReport(utf8ToGbk(c.report));
    EXPECT_EQ(read.levels.size(), c.levels);
    EXPECT_EQ(read.finalBlock, c.finalBlock);
    EXPECT_EQ(read.cutOff, c.cutOff);
    EXPECT_EQ(read.noTransactions, c.noTransactions);
  }
  // A row broken in the middle is skipped, not half read.
  const ItemsetReport broken =
      readItemsetReport("第 1 级频繁项集为：\n" + header + "{ a  }  \t  x\n{ b  }  \t  2\n");
  ASSERT_EQ(broken.levels.size(), 1u);
  EXPECT_EQ(broken.levels[0], (std::vector<FrequentItemset>{{{"b"}, 2}}));
}

// Three records Sunny/no, Rainy/yes, Sunny/yes. Counts: no 1, yes 2; Sunny|no 1, Rainy|yes 1,
// Sunny|yes 1; so P(Sunny|no) = 1/1, P(Rainy|yes) = P(Sunny|yes) = 1/2, priors 1/3 and 2/3.
// Posteriors: Sunny: no 1/3 * 1, yes 2/3 * 1/2, a tie that goes to no; Rainy: no 0, yes 1/3.
constexpr const char* kBayesReport =
    "读取原始数据如下:\nOutlook,Play\nSunny,no\nRainy,yes\nSunny,yes\n"
    "统计过程如下:\nOutlook=Rainy|Play=yes:1\nOutlook=Sunny|Play=no:1\nOutlook=Sunny|Play=yes:1\nPlay=no:1\n"
    "Play=yes:2\n"
    "计算概率过程如下:\nOutlook=Rainy|Play=yes:0.5\nOutlook=Sunny|Play=no:1\nOutlook=Sunny|Play=yes:0.5\n"
    "Play=no:0.333333\nPlay=yes:0.666667\n"
    "经过简单贝叶斯算法重新分类的结果如下:\n"
    "Sunny 后验概率:no:0.333333 yes:0.333333 归类:Play=no\n"
    "Rainy 后验概率:no:0 yes:0.333333 归类:Play=yes\n"
    "Sunny 后验概率:no:0.333333 yes:0.333333 归类:Play=no\n"
    "10";  // probtally2's key code, without a line end

TEST(ReadBayesReport, ReadsRecordsTableAndChoicesInBothCharacterSets) {
  for (const std::string& report : {std::string(kBayesReport), utf8ToGbk(kBayesReport)}) {
    const BayesReport read = readBayesReport(report);
    EXPECT_EQ(read.header, (std::vector<std::string>{"Outlook", "Play"}));
    ASSERT_EQ(read.records.size(), 3u);
    EXPECT_EQ(read.records[1], (std::vector<std::string>{"Rainy", "yes"}));
    ASSERT_EQ(read.probabilities.size(), 5u);  // the final table, not the counts
    EXPECT_EQ(read.probabilities[0], (std::pair<std::string, double>{"Outlook=Rainy|Play=yes", 0.5}));
    EXPECT_EQ(read.chosen, (std::vector<std::string>{"no", "yes", "no"}));
    EXPECT_FALSE(read.cutOff);
    EXPECT_EQ(ownClassKept(read), (std::pair<int, int>{2, 3}));  // the third record lost its class

    const BayesModel model = bayesModel(read);
    EXPECT_EQ(model.classTitle, "Play");
    EXPECT_EQ(model.classes, (std::vector<std::string>{"no", "yes"}));
    EXPECT_EQ(model.priors.at("yes"), 0.666667);
    ASSERT_EQ(model.attributes.size(), 1u);
    EXPECT_EQ(model.attributes[0].values, (std::vector<std::string>{"Rainy", "Sunny"}));
    EXPECT_EQ(model.attributes[0].given.at({"Sunny", "no"}), 1);
    EXPECT_FALSE(model.attributes[0].given.count({"Rainy", "no"}));  // never seen together: no key
  }
}

TEST(ReadBayesReport, MarksACutOffReportAndMatchesWholeTitles) {
  // Cut off inside the counts block: no table, no reclassification.
  const BayesReport cut =
      readBayesReport(utf8ToGbk("读取原始数据如下:\nA,C\nx,y\n统计过程如下:\nA=x|C=y:1\n"));
  EXPECT_TRUE(cut.cutOff);
  EXPECT_TRUE(cut.probabilities.empty());
  EXPECT_EQ(ownClassKept(cut), (std::pair<int, int>{0, 0}));
  // Titles that begin alike, and a value that holds "=".
  BayesReport report;
  report.header = {"T", "Temp", "C"};
  report.probabilities = {{"C=y", 1}, {"T=a=b|C=y", 0.25}, {"Temp=hot|C=y", 0.75}};
  const BayesModel model = bayesModel(report);
  ASSERT_EQ(model.attributes.size(), 2u);
  EXPECT_EQ(model.attributes[0].values, (std::vector<std::string>{"a=b"}));
  EXPECT_EQ(model.attributes[1].values, (std::vector<std::string>{"hot"}));
  EXPECT_EQ(model.attributes[1].given.at({"hot", "y"}), 0.75);
}

// A run that starts from A, B: one swap (A for C), clusters {B,A,E} and {C,D}.
constexpr const char* kMedoidReport =
    "目前的邻接矩阵形式如下:\n==========================================\n"
    "       A      B      C      D      E     \n"
    "A      0      1      2      2      3\nB      1      0      2      4      3\nC      2      2      0      "
    "1      5\n"
    "D      2      4      1      0      3\nE      3      3      5      3      0\n"
    "==========================================\n期望得到的簇的数目暂定为 2 为例。\n\n\n\n"
    "初始化后的中心点分布情况:\nA       1\nB       1\nC       0\nD       0\nE       0\n\n\n\n"
    "经过PAM算法处理后的中心点分布情况:\nA       0\nB       1\nC       1\nD       0\nE       0\n\n\n\n"
    "以以上两个中心点为中心的两个簇为:\n{B,A,E,\b}\n{C,D,\b}\n";

TEST(ReadMedoidReport, ReadsMatrixMedoidsAndClustersInBothCharacterSets) {
  for (const std::string& report : {std::string(kMedoidReport), utf8ToGbk(kMedoidReport)}) {
    const MedoidReport read = readMedoidReport(report);
    EXPECT_EQ(read.names, "ABCDE");
    ASSERT_EQ(read.distances.size(), 5u);
    EXPECT_EQ(read.distances[2], (std::vector<double>{2, 2, 0, 1, 5}));
    EXPECT_EQ(read.initialMedoids, "AB");
    EXPECT_EQ(read.finalMedoids, "BC");
    EXPECT_EQ(read.clusters, (std::vector<std::string>{"BAE", "CD"}));
    EXPECT_FALSE(read.cutOff);
  }
  // Cut off after the initial medoids.
  const std::string text = kMedoidReport;
  const MedoidReport cut = readMedoidReport(text.substr(0, text.find("经过PAM")));
  EXPECT_EQ(cut.initialMedoids, "AB");
  EXPECT_TRUE(cut.finalMedoids.empty());
  EXPECT_TRUE(cut.cutOff);
}

// The result lines of the built-in run, with one listed sample standing for each listing.
constexpr const char* kRateReport =
    "1,5,3.4,1.6,0.4,1,\n\n\n\n\n\n1,4.8,3,1.4,0.1,1,\n"
    "次数:0\nrecog-right:0.666667\nrecog-worng:0.133333\nrecog-cannot:0.2\nnodenumber:38\n"
    "1,5,3.4,1.6,0.4,1,\n"
    "次数:1\nrecog-right:0.8\nrecog-worng:0.0333333\nrecog-cannot:0.166667\nnodenumber:45\n"
    "average recog-right:0.733333\naverage recog-worng:0.0833333\naverage recog-cannot:0.183333\n"
    "average nodenumber:41.5\naveragerule:36.5\nsss\n";

TEST(ReadRateReport, ReadsBothRepetitionsAndTheAveragesInBothCharacterSets) {
  for (const std::string& report : {std::string(kRateReport), utf8ToGbk(kRateReport)}) {
    const RateReport read = readRateReport(report);
    ASSERT_EQ(read.repetitions.size(), 2u);
    EXPECT_EQ(read.repetitions[0].right, 0.666667);
    EXPECT_EQ(read.repetitions[0].cannot, 0.2);
    EXPECT_EQ(read.repetitions[1].wrong, 0.0333333);
    EXPECT_EQ(read.repetitions[1].nodes, 45);
    ASSERT_TRUE(read.average);
    EXPECT_EQ(read.average->nodes, 41.5);
    EXPECT_EQ(read.averageRules, 36.5);
    EXPECT_FALSE(read.cutOff);
  }
  // Cut off in the middle of the second repetition.
  const std::string text = kRateReport;
  const RateReport cut = readRateReport(utf8ToGbk(text.substr(0, text.find("recog-cannot:0.166667"))));
  ASSERT_EQ(cut.repetitions.size(), 2u);
  EXPECT_EQ(cut.repetitions[1].wrong, 0.0333333);
  EXPECT_FALSE(cut.average);
  EXPECT_TRUE(cut.cutOff);
}
