// The --steps lines of the reclassification: each class's product factor by factor and the
// choice, worked by hand; without them the report is the plain one.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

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
// each, Wind=gale|Go=no 1/1, Wind=calm|Go=yes 2/2. A combination never seen has no key: 0.
TEST(Steps, ShowEveryProductFactorByFactorBeforeItsRecordsLine) {
  const std::string report = classify("Sky,Wind,Go\nsun,calm,yes\nsun,gale,no\nrain,calm,yes\n", true);
  const std::string expected =
      "读取原始数据如下:\nSky,Wind,Go\nsun,calm,yes\nsun,gale,no\nrain,calm,yes\n"
      "统计过程如下:\nGo=no:1\nGo=yes:2\nSky=rain|Go=yes:1\nSky=sun|Go=no:1\nSky=sun|Go=yes:1\n"
      "Wind=calm|Go=yes:2\nWind=gale|Go=no:1\n"
      "计算概率过程如下:\nGo=no:0.333333\nGo=yes:0.666667\nSky=rain|Go=yes:0.5\nSky=sun|Go=no:1\n"
      "Sky=sun|Go=yes:0.5\nWind=calm|Go=yes:1\nWind=gale|Go=no:1\n"
      "经过简单贝叶斯算法重新分类的结果如下:\n"
      "| record 1: sun calm\n"
      "|   class no: P(Go=no) x P(Sky=sun|Go=no) x P(Wind=calm|Go=no)\n"
      "|     = 0.333333 x 1 x 0 = 0\n"  // no key Wind=calm|Go=no
      "|   class yes: P(Go=yes) x P(Sky=sun|Go=yes) x P(Wind=calm|Go=yes)\n"
      "|     = 0.666667 x 0.5 x 1 = 0.333333\n"  // 2/3 * 1/2 * 1 = 1/3
      "|   chosen: yes, the largest product\n"
      "sun calm 后验概率:no:0 yes:0.333333 归类:Go=yes\n"
      "| record 2: sun gale\n"
      "|   class no: P(Go=no) x P(Sky=sun|Go=no) x P(Wind=gale|Go=no)\n"
      "|     = 0.333333 x 1 x 1 = 0.333333\n"
      "|   class yes: P(Go=yes) x P(Sky=sun|Go=yes) x P(Wind=gale|Go=yes)\n"
      "|     = 0.666667 x 0.5 x 0 = 0\n"
      "|   chosen: no, the largest product\n"
      "sun gale 后验概率:no:0.333333 yes:0 归类:Go=no\n"
      "| record 3: rain calm\n"
      "|   class no: P(Go=no) x P(Sky=rain|Go=no) x P(Wind=calm|Go=no)\n"
      "|     = 0.333333 x 0 x 0 = 0\n"
      "|   class yes: P(Go=yes) x P(Sky=rain|Go=yes) x P(Wind=calm|Go=yes)\n"
      "|     = 0.666667 x 0.5 x 1 = 0.333333\n"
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
      "|   class no: P(Play=no) x P(Outlook=Sunny|Play=no) x P(Temperature=Hot|Play=no) x "
      "P(Humidity=High|Play=no) x P(Windy=False|Play=no)\n"
      "|     = 0.357143 x 0.6 x 0.4 x 0.8 x 0.4 = 0.0274286\n"
      "|   class yes: P(Play=yes) x P(Outlook=Sunny|Play=yes) x P(Temperature=Hot|Play=yes) x "
      "P(Humidity=High|Play=yes) x P(Windy=False|Play=yes)\n"
      "|     = 0.642857 x 0.222222 x 0.222222 x 0.333333 x 0.666667 = 0.00705467\n"
      "|   chosen: no, the largest product\n"
      "Sunny Hot High False 后验概率:no:0.0274286 yes:0.00705467 归类:Play=no\n";
  EXPECT_NE(report.find(first), std::string::npos);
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
