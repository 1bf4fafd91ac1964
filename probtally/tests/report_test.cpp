// The whole report of small weather files: the two tables, key order and the reclassification.
// Every expected number is worked out by hand in the comments.
#include "report.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace probtally {
namespace {

using testing::classify;

// Air sorts before the class title Go, Wind after it; "Calm" before "calm"; "wet", "calm" and
// "Calm" each occur with one class only. N = 3: P(no) = 1/3, P(yes) = 2/3.
const char kKeyOrderFile[] = "Wind,Air,Go\ncalm,Dry,yes\nCalm,Dry,no\ncalm,wet,yes\n";
const std::string kKeyOrderEcho =
    "读取原始数据如下:\n"
    "Wind,Air,Go\n"
    "calm,Dry,yes\n"
    "Calm,Dry,no\n"
    "calm,wet,yes\n";
const char kKeyOrderTables[] =
    "统计过程如下:\n"
    "Air=Dry|Go=no:1\n"
    "Air=Dry|Go=yes:1\n"
    "Air=wet|Go=yes:1\n"
    "Go=no:1\n"
    "Go=yes:2\n"
    "Wind=Calm|Go=no:1\n"
    "Wind=calm|Go=yes:2\n"
    "计算概率过程如下:\n"
    "Air=Dry|Go=no:1\n"     // 1/1
    "Air=Dry|Go=yes:0.5\n"  // 1/2
    "Air=wet|Go=yes:0.5\n"  // 1/2
    "Go=no:0.333333\n"      // 1/3
    "Go=yes:0.666667\n"     // 2/3
    "Wind=Calm|Go=no:1\n"   // 1/1
    "Wind=calm|Go=yes:1\n"  // 2/2
    "经过简单贝叶斯算法重新分类的结果如下:\n"
    // no: no key Wind=calm|Go=no, so 0; yes: 2/3 * 1 * 1/2 = 1/3
    "calm Dry 后验概率:no:0 yes:0.333333 归类:Go=yes\n"
    // no: 1/3 * 1 * 1 = 1/3; yes: no key Wind=Calm|Go=yes, so 0
    "Calm Dry 后验概率:no:0.333333 yes:0 归类:Go=no\n"
    "calm wet 后验概率:no:0 yes:0.333333 归类:Go=yes\n";

TEST(Report, KeysInByteOrderAcrossColumnsAndCase) {
  EXPECT_EQ(classify(kKeyOrderFile), kKeyOrderEcho + kKeyOrderTables);
}

TEST(Report, RecordsFromAnotherReaderGiveTheSameTables) {
  // The same four records, made in code instead of read from a file: no echo, the same tables.
  std::ostringstream out;
  common::useDefaultNumberFormat(out);
  classifyRecords(
      {{"Wind", "Air", "Go"}, {"calm", "Dry", "yes"}, {"Calm", "Dry", "no"}, {"calm", "wet", "yes"}}, out);
  EXPECT_EQ(common::testing::gbkToUtf8(out.str()), kKeyOrderTables);
}

TEST(Report, CrLfFileGivesTheSameReportAsLf) {
  EXPECT_EQ(classify("Wind,Air,Go\r\ncalm,Dry,yes\r\nCalm,Dry,no\r\ncalm,wet,yes\r\n"),
            kKeyOrderEcho + kKeyOrderTables);
}

TEST(Report, EmptyLinesAreEchoedButNotCounted) {
  EXPECT_EQ(classify("Wind,Air,Go\n\ncalm,Dry,yes\nCalm,Dry,no\ncalm,wet,yes\n\r\n"),
            "读取原始数据如下:\nWind,Air,Go\n\ncalm,Dry,yes\nCalm,Dry,no\ncalm,wet,yes\n\n" +
                std::string(kKeyOrderTables));
}

TEST(Report, HeaderOnlyPrintsTheHeadingsAndNothingUnderThem) {
  EXPECT_EQ(classify("Outlook,Play\n"),
            "读取原始数据如下:\nOutlook,Play\n统计过程如下:\n计算概率过程如下:\n"
            "经过简单贝叶斯算法重新分类的结果如下:\n");
}

TEST(Report, RejectedFileIsEchoedAndNothingIsCounted) {
  EXPECT_EQ(classify("Outlook,Play\nSunny,no\nRainy\nOvercast,yes\n"),
            "读取原始数据如下:\nOutlook,Play\nSunny,no\nRainy\nOvercast,yes\n"
            "Line 3: cell count 1 differs from the header's 2; file weather rejected!\n");
  EXPECT_EQ(classify(""), "读取原始数据如下:\nFile weather holds no header line!\n");
}

TEST(Report, EqualPosteriorsGoToTheClassFirstInByteOrder) {
  // P(a) = P(b) = 1/2 and P(A=x|a) = P(A=x|b) = 1: both posteriors 0.5, so "a", even for the
  // record of class "b" (the report does not compare with the record's own class).
  EXPECT_EQ(classify("A,C\nx,b\nx,a\n"),
            "读取原始数据如下:\nA,C\nx,b\nx,a\n"
            "统计过程如下:\nA=x|C=a:1\nA=x|C=b:1\nC=a:1\nC=b:1\n"
            "计算概率过程如下:\nA=x|C=a:1\nA=x|C=b:1\nC=a:0.5\nC=b:0.5\n"
            "经过简单贝叶斯算法重新分类的结果如下:\n"
            "x 后验概率:a:0.5 b:0.5 归类:C=a\n"
            "x 后验概率:a:0.5 b:0.5 归类:C=a\n");
}

// `records` records of the one class "k" (prior 1), each with its own value in every one of
// `attributes` columns: every conditional is 1/records, every posterior (1/records)^attributes.
std::string distinctValuesFile(int records, int attributes) {
  std::string file;
  for (int j = 0; j < attributes; ++j) file.append("A").append(std::to_string(j)).append(",");
  file += "K\n";
  for (int r = 0; r < records; ++r) {
    for (int j = 0; j < attributes; ++j) file.append("v").append(std::to_string(r)).append(",");
    file += "k\n";
  }
  return file;
}

// The reclassification lines only, after the heading.
std::string reclassification(const std::string& report) {
  const std::string heading = "经过简单贝叶斯算法重新分类的结果如下:\n";
  return report.substr(report.find(heading) + heading.size());
}

std::string expectedLines(int records, int attributes, const std::string& posterior) {
  std::string lines;
  for (int r = 0; r < records; ++r) {
    for (int j = 0; j < attributes; ++j) lines.append("v").append(std::to_string(r)).append(" ");
    lines.append("后验概率:k:").append(posterior).append(" 归类:K=");
    lines.append(posterior == "0" ? "" : "k").append("\n");
  }
  return lines;
}

TEST(Report, SmallPosteriorsSwitchToAThreeDigitExponentBelow1e4) {
  const struct {
    int attributes;
    const char* posterior;  // 0.1 to the power of `attributes`
  } cases[] = {{3, "0.001"}, {4, "0.0001"}, {5, "1e-005"}, {7, "1e-007"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attributes);
    const std::string report = classify(distinctValuesFile(10, c.attributes));
    EXPECT_NE(report.find("K=k:1\n"), std::string::npos);  // the class of every record: prior 1
    EXPECT_EQ(reclassification(report), expectedLines(10, c.attributes, c.posterior));
  }
}

TEST(Report, AllPosteriorsZeroNameNoClass) {
  // 0.01 to the power 170 = 1e-340 lies below the smallest double: the product underflows to 0.
  const std::string report = classify(distinctValuesFile(100, 170));
  EXPECT_EQ(reclassification(report), expectedLines(100, 170, "0"));
}

}  // namespace
}  // namespace probtally
