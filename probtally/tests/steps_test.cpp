// The --steps lines of the reclassification: each class's product factor by factor and the
// choice, worked by hand; without them the report is the plain one.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "product_steps.hpp"
#include "report.hpp"

namespace probtally {
namespace {

using testing::classify;

/// The report without its step lines (those that start with "| ").
std::string withoutSteps(const std::string& report) {
  std::istringstream lines(report);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("| ")) kept += line + "\n";
  }
  return kept;
}

// N = 3, P(no) = 1/3, P(yes) = 2/3; Sky=sun|Go=no 1/1, Sky=sun|Go=yes and Sky=rain|Go=yes 1/2
// each, Wind=gale|Go=no 1/1, Wind=calm|Go=yes 2/2. A combination never seen has no key: 0 of the
// class's count.
TEST(Steps, ShowEveryFactorAsAFractionBeforeItsRecordsLine) {
  const std::string report = classify("Sky,Wind,Go\nsun,calm,yes\nsun,gale,no\nrain,calm,yes\n", true);
  const std::string expected =
      "读取原始数据如下:\nSky,Wind,Go\nsun,calm,yes\nsun,gale,no\nrain,calm,yes\n"
      "统计过程如下:\nGo=no:1\nGo=yes:2\nSky=rain|Go=yes:1\nSky=sun|Go=no:1\nSky=sun|Go=yes:1\n"
      "Wind=calm|Go=yes:2\nWind=gale|Go=no:1\n"
      "计算概率过程如下:\nGo=no:0.333333\nGo=yes:0.666667\nSky=rain|Go=yes:0.5\nSky=sun|Go=no:1\n"
      "Sky=sun|Go=yes:0.5\nWind=calm|Go=yes:1\nWind=gale|Go=no:1\n"
      "经过简单贝叶斯算法重新分类的结果如下:\n"
      "| record 1: sun calm\n"
      "|   class no:\n"
      "|     P(Go=no) = 1/3 = 0.333333\n"
      "|     P(Sky=sun|Go=no) = 1/1 = 1\n"
      "|     P(Wind=calm|Go=no) = 0/1 = 0\n"  // no key Wind=calm|Go=no
      "|     product = 1/3 x 1/1 x 0/1 = 0\n"
      "|   class yes:\n"
      "|     P(Go=yes) = 2/3 = 0.666667\n"
      "|     P(Sky=sun|Go=yes) = 1/2 = 0.5\n"
      "|     P(Wind=calm|Go=yes) = 2/2 = 1\n"
      "|     product = 2/3 x 1/2 x 2/2 = 0.333333\n"  // 2/3 * 1/2 * 1 = 1/3
      "|   chosen: yes, the largest product\n"
      "sun calm 后验概率:no:0 yes:0.333333 归类:Go=yes\n"
      "| record 2: sun gale\n"
      "|   class no:\n"
      "|     P(Go=no) = 1/3 = 0.333333\n"
      "|     P(Sky=sun|Go=no) = 1/1 = 1\n"
      "|     P(Wind=gale|Go=no) = 1/1 = 1\n"
      "|     product = 1/3 x 1/1 x 1/1 = 0.333333\n"
      "|   class yes:\n"
      "|     P(Go=yes) = 2/3 = 0.666667\n"
      "|     P(Sky=sun|Go=yes) = 1/2 = 0.5\n"
      "|     P(Wind=gale|Go=yes) = 0/2 = 0\n"
      "|     product = 2/3 x 1/2 x 0/2 = 0\n"
      "|   chosen: no, the largest product\n"
      "sun gale 后验概率:no:0.333333 yes:0 归类:Go=no\n"
      "| record 3: rain calm\n"
      "|   class no:\n"
      "|     P(Go=no) = 1/3 = 0.333333\n"
      "|     P(Sky=rain|Go=no) = 0/1 = 0\n"
      "|     P(Wind=calm|Go=no) = 0/1 = 0\n"
      "|     product = 1/3 x 0/1 x 0/1 = 0\n"
      "|   class yes:\n"
      "|     P(Go=yes) = 2/3 = 0.666667\n"
      "|     P(Sky=rain|Go=yes) = 1/2 = 0.5\n"
      "|     P(Wind=calm|Go=yes) = 2/2 = 1\n"
      "|     product = 2/3 x 1/2 x 2/2 = 0.333333\n"
      "|   chosen: yes, the largest product\n"
      "rain calm 后验概率:no:0 yes:0.333333 归类:Go=yes\n";
  EXPECT_EQ(report, expected);
}

// The first record of the play-tennis table (5 of 14 days no, 9 yes):
//   no:  5/14 * 3/5 * 2/5 * 4/5 * 2/5 = 240/8750 = 0.0274286
//   yes: 9/14 * 2/9 * 2/9 * 3/9 * 6/9 = 648/91854 = 0.00705467
const char kPlayTennis[] =
    "Outlook,Temperature,Humidity,Windy,Play\n"
    "Sunny,Hot,High,False,no\nSunny,Hot,High,True,no\nOvercast,Hot,High,False,yes\n"
    "Rainy,Mild,High,False,yes\nRainy,Cool,Normal,False,yes\nRainy,Cool,Normal,True,no\n"
    "Overcast,Cool,Normal,True,yes\nSunny,Mild,High,False,no\nSunny,Cool,Normal,False,yes\n"
    "Rainy,Mild,Normal,False,yes\nSunny,Mild,Normal,True,yes\nOvercast,Mild,High,True,yes\n"
    "Overcast,Hot,Normal,False,yes\nRainy,Mild,High,True,no\n";

TEST(Steps, WorkTheFirstPlayTennisRecordAsTheTextbookDoes) {
  const std::string report = classify(kPlayTennis, true);
  const std::string first =
      "| record 1: Sunny Hot High False\n"
      "|   class no:\n"
      "|     P(Play=no) = 5/14 = 0.357143\n"
      "|     P(Outlook=Sunny|Play=no) = 3/5 = 0.6\n"
      "|     P(Temperature=Hot|Play=no) = 2/5 = 0.4\n"
      "|     P(Humidity=High|Play=no) = 4/5 = 0.8\n"
      "|     P(Windy=False|Play=no) = 2/5 = 0.4\n"
      "|     product = 5/14 x 3/5 x 2/5 x 4/5 x 2/5 = 0.0274286\n"
      "|   class yes:\n"
      "|     P(Play=yes) = 9/14 = 0.642857\n"
      "|     P(Outlook=Sunny|Play=yes) = 2/9 = 0.222222\n"
      "|     P(Temperature=Hot|Play=yes) = 2/9 = 0.222222\n"
      "|     P(Humidity=High|Play=yes) = 3/9 = 0.333333\n"
      "|     P(Windy=False|Play=yes) = 6/9 = 0.666667\n"
      "|     product = 9/14 x 2/9 x 2/9 x 3/9 x 6/9 = 0.00705467\n"
      "|   chosen: no, the largest product\n"
      "Sunny Hot High False 后验概率:no:0.0274286 yes:0.00705467 归类:Play=no\n";
  EXPECT_NE(report.find(first), std::string::npos);
}

// A vote-like table of 24 rows, 15 democrat and 9 republican, four yes/no votes. Democrat row i
// (1 to 15) votes y on a1 for i <= 5, on a2 for i <= 8, on a3 for i <= 4 or 9 <= i <= 12, on a4
// for i <= 3; republican row i (1 to 9) on a1 for i <= 6, a2 for i <= 2, a3 for i <= 3, a4 for
// i = 1. The first row votes y four times:
//   democrat:   15/24 * 5/15 * 8/15 * 8/15 * 3/15 = 14400/1215000 = 0.0118518518... -> 0.0118519
//   republican:  9/24 * 6/9 * 2/9 * 3/9 * 1/9 = 324/157464 = 0.00205761
// The six-digit values 0.625 x 0.333333 x 0.533333 x 0.533333 x 0.2 multiply to 0.0118518 only:
// the fractions are what a calculator must be given.
TEST(Steps, FractionsMultiplyToTheShownProductWhereRoundedValuesDoNot) {
  std::string file = "a1,a2,a3,a4,party\n";
  const auto vote = [](bool yes) { return yes ? "y," : "n,"; };
  for (int i = 1; i <= 15; ++i) {
    file.append(vote(i <= 5)).append(vote(i <= 8)).append(vote(i <= 4 || (i >= 9 && i <= 12)));
    file.append(vote(i <= 3)).append("democrat\n");
  }
  for (int i = 1; i <= 9; ++i) {
    file.append(vote(i <= 6)).append(vote(i <= 2)).append(vote(i <= 3)).append(vote(i == 1));
    file.append("republican\n");
  }
  const std::string report = classify(file, true);
  const std::string first =
      "| record 1: y y y y\n"
      "|   class democrat:\n"
      "|     P(party=democrat) = 15/24 = 0.625\n"
      "|     P(a1=y|party=democrat) = 5/15 = 0.333333\n"
      "|     P(a2=y|party=democrat) = 8/15 = 0.533333\n"
      "|     P(a3=y|party=democrat) = 8/15 = 0.533333\n"
      "|     P(a4=y|party=democrat) = 3/15 = 0.2\n"
      "|     product = 15/24 x 5/15 x 8/15 x 8/15 x 3/15 = 0.0118519\n"
      "|   class republican:\n"
      "|     P(party=republican) = 9/24 = 0.375\n"
      "|     P(a1=y|party=republican) = 6/9 = 0.666667\n"
      "|     P(a2=y|party=republican) = 2/9 = 0.222222\n"
      "|     P(a3=y|party=republican) = 3/9 = 0.333333\n"
      "|     P(a4=y|party=republican) = 1/9 = 0.111111\n"
      "|     product = 9/24 x 6/9 x 2/9 x 3/9 x 1/9 = 0.00205761\n"
      "|   chosen: democrat, the largest product\n"
      "y y y y 后验概率:democrat:0.0118519 republican:0.00205761 归类:party=democrat\n";
  EXPECT_NE(report.find(first), std::string::npos) << report;
}

// Five rows, classes a (2 rows) and b (3 rows); the first row (s, t):
//   a: 2/5 * 1/2 * 2/2 = 1/5, in doubles 0.4 * 0.5 = 0.2 exactly as 0.2 is held
//      (0.20000000000000001);
//   b: 3/5 * 1/3 * 3/3 = 1/5 as well, but 0.6 and 1/3 are each held a little below their value,
//      and their product rounds to the double below: 0.19999999999999998.
// Both print as 0.2; a's is the larger double, by one step, and wins.
TEST(Steps, ProductsThatPrintAlikeAreToldApart) {
  const std::string report = classify("A,B,C\ns,t,a\nu,t,a\ns,t,b\nw,t,b\nw,t,b\n", true);
  const std::string first =
      "|     product = 3/5 x 1/3 x 3/3 = 0.2\n"
      "|   chosen: a, the largest product; equal to six digits to b's: 0.20000000000000001 against "
      "0.19999999999999998, the larger by 1 ulp wins\n"
      "s t 后验概率:a:0.2 b:0.2 归类:C=a\n";
  EXPECT_NE(report.find(first), std::string::npos) << report;
}

TEST(NearTie, IsNamedOnlyWhereTwoDifferentProductsPrintAlike) {
  const struct {
    double chosen;
    double other;
    const char* note;
  } cases[] = {
      {0.2, 0.19999999999999998,
       "equal to six digits to b's: 0.20000000000000001 against 0.19999999999999998, the larger by 1 ulp "
       "wins"},
      // Below 1 the doubles are 2^-53 apart: 1 - 2 * 2^-53 is two steps down.
      {1.0, 0.99999999999999978,
       "equal to six digits to b's: 1 against 0.99999999999999978, the larger by 2 ulp wins"},
      {0.2, 0.2, ""},              // equal: a tie, said otherwise
      {0.2, 0.199999, ""},         // prints differently
      {0.0274286, 0.0274285, ""},  // the sixth digit tells them apart
      {0.2, 0.0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_EQ(nearTieNote(c.chosen, "b", c.other), c.note);
  }
}

TEST(Steps, NameATieAndAChoiceOfNone) {
  // P(a) = P(b) = 1/2, P(A=x|a) = P(A=x|b) = 1: both products 0.5.
  EXPECT_NE(classify("A,C\nx,b\nx,a\n", true)
                .find("|   chosen: a, the largest product (a tie goes to the class first in byte order)\n"
                      "x 后验概率:a:0.5 b:0.5 归类:C=a\n"),
            std::string::npos);
  // 100 records of one class, 170 columns of distinct values: (1/100)^170 underflows to 0.
  std::string file;
  for (int j = 0; j < 170; ++j) file.append("A").append(std::to_string(j)).append(",");
  file += "K\n";
  for (int r = 0; r < 100; ++r) {
    for (int j = 0; j < 170; ++j) file.append("v").append(std::to_string(r)).append(",");
    file += "k\n";
  }
  EXPECT_NE(classify(file, true).find("|   chosen: none, every product is 0\n"), std::string::npos);
}

TEST(Steps, LeaveThePlainReportWhenTheirLinesAreRemoved) {
  const char* files[] = {
      kPlayTennis,
      "Sky,Wind,Go\nsun,calm,yes\nsun,gale,no\nrain,calm,yes\n",
      "Wind,Air,Go\r\ncalm,Dry,yes\r\n\r\nCalm,Dry,no\r\n",  // CR LF and an empty line
      "Outlook,Play\n",                                      // no record
      "Outlook,Play\nSunny,no\nRainy\n",                     // rejected: nothing counted
      "",
  };
  for (const char* file : files) {
    SCOPED_TRACE(file);
    const std::string steps = classify(file, true);
    EXPECT_EQ(withoutSteps(steps), classify(file));
  }
  EXPECT_NE(classify(kPlayTennis, true), classify(kPlayTennis));
}

}  // namespace
}  // namespace probtally
