// probtally's report read back and its probability keys taken apart, and the bars drawn from them.
#include <gtest/gtest.h>

#include "common/testing/support.hpp"
#include "has_text.hpp"
#include "picture_font.hpp"
#include "probtally_picture.hpp"
#include "probtally_report.hpp"

using namespace plots;
using common::testing::utf8ToGbk;

// Three records Sunny/no, Rainy/yes, Sunny/yes. Counts: no 1, yes 2; Sunny|no 1, Rainy|yes 1,
// Sunny|yes 1; so P(Sunny|no) = 1/1, P(Rainy|yes) = P(Sunny|yes) = 1/2, priors 1/3 and 2/3.
// Posteriors: Sunny: no 1/3 * 1, yes 2/3 * 1/2, a tie that goes to no; Rainy: no 0, yes 1/3.
constexpr const char* kProbtallyReport =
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

TEST(ReadProbtallyReport, ReadsRecordsTableAndChoicesInBothCharacterSets) {
  for (const std::string& report : {std::string(kProbtallyReport), utf8ToGbk(kProbtallyReport)}) {
    const ProbtallyReport read = readProbtallyReport(report);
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

TEST(ReadProbtallyReport, MarksACutOffReportAndMatchesWholeTitles) {
  // Cut off inside the counts block: no table, no reclassification.
  const ProbtallyReport cut =
      readProbtallyReport(utf8ToGbk("读取原始数据如下:\nA,C\nx,y\n统计过程如下:\nA=x|C=y:1\n"));
  EXPECT_TRUE(cut.cutOff);
  EXPECT_TRUE(cut.probabilities.empty());
  EXPECT_EQ(ownClassKept(cut), (std::pair<int, int>{0, 0}));
  // Titles that begin alike, and a value that holds "=".
  ProbtallyReport report;
  report.header = {"T", "Temp", "C"};
  report.probabilities = {{"C=y", 1}, {"T=a=b|C=y", 0.25}, {"Temp=hot|C=y", 0.75}};
  const BayesModel model = bayesModel(report);
  ASSERT_EQ(model.attributes.size(), 2u);
  EXPECT_EQ(model.attributes[0].values, (std::vector<std::string>{"a=b"}));
  EXPECT_EQ(model.attributes[1].values, (std::vector<std::string>{"hot"}));
  EXPECT_EQ(model.attributes[1].given.at({"hot", "y"}), 0.75);
}

TEST(BayesPicture, GroupsTheBarsByValueAndTellsTheShareKept) {
  BayesModel model;
  model.classTitle = "Play";
  model.classes = {"no", "yes"};
  model.priors = {{"no", 0.25}, {"yes", 0.75}};
  model.attributes = {
      {"天气", {"晴", "雨"}, {{{"晴", "no"}, 1}, {{"晴", "yes"}, 0.5}, {{"雨", "yes"}, 0.5}}}};
  const Picture picture = bayesPicture("probtally", model, 2, 3, false);
  EXPECT_EQ(picture.width, 2 * 420);  // two panels side by side
  EXPECT_TRUE(has(picture.script, "gives 2 of 3 records their own class (66.7%)"));
  EXPECT_TRUE(has(picture.script, "\"prior\" 0.25 0.75\n"));
  EXPECT_TRUE(has(picture.script, "\"晴\" 1 0.5\n\"雨\" 0 0.5\n"));  // 雨 never seen with no
  EXPECT_TRUE(has(picture.script, "P(天气 | Play)"));
  // Both terminals set the Chinese values in the CJK font.
  const std::string script = fullScript(picture, "out/probtally");
  EXPECT_TRUE(has(script, "set terminal pngcairo size 840,380 noenhanced font 'WenQuanYi Micro Hei,10'\n"));
  EXPECT_TRUE(has(script, "set terminal svg size 840,380 noenhanced font 'WenQuanYi Micro Hei,10'"));
}
