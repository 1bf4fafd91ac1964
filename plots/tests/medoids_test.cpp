// medoids' report read back, and the graph of its objects drawn from it.
#include <gtest/gtest.h>

#include "common/testing/support.hpp"
#include "has_text.hpp"
#include "medoids_picture.hpp"
#include "medoids_report.hpp"

using namespace plots;
using common::testing::utf8ToGbk;

// A run that starts from A, B: one swap (A for C), clusters {B,A,E} and {C,D}.
constexpr const char* kMedoidsReport =
    "目前的邻接矩阵形式如下:\n==========================================\n"
    "       A      B      C      D      E     \n"
    "A      0      1      2      2      3\nB      1      0      2      4      3\nC      2      2      0      "
    "1      5\n"
    "D      2      4      1      0      3\nE      3      3      5      3      0\n"
    "==========================================\n期望得到的簇的数目暂定为 2 为例。\n\n\n\n"
    "初始化后的中心点分布情况:\nA       1\nB       1\nC       0\nD       0\nE       0\n\n\n\n"
    "经过PAM算法处理后的中心点分布情况:\nA       0\nB       1\nC       1\nD       0\nE       0\n\n\n\n"
    "以以上两个中心点为中心的两个簇为:\n{B,A,E,\b}\n{C,D,\b}\n";

TEST(ReadMedoidsReport, ReadsMatrixMedoidsAndClustersInBothCharacterSets) {
  for (const std::string& report : {std::string(kMedoidsReport), utf8ToGbk(kMedoidsReport)}) {
    const MedoidsReport read = readMedoidsReport(report);
    EXPECT_EQ(read.names, "ABCDE");
    ASSERT_EQ(read.distances.size(), 5u);
    EXPECT_EQ(read.distances[2], (std::vector<double>{2, 2, 0, 1, 5}));
    EXPECT_EQ(read.initialMedoids, "AB");
    EXPECT_EQ(read.finalMedoids, "BC");
    EXPECT_EQ(read.clusters, (std::vector<std::string>{"BAE", "CD"}));
    EXPECT_FALSE(read.cutOff);
  }
  // Cut off after the initial medoids.
  const std::string text = kMedoidsReport;
  const MedoidsReport cut = readMedoidsReport(text.substr(0, text.find("经过PAM")));
  EXPECT_EQ(cut.initialMedoids, "AB");
  EXPECT_TRUE(cut.finalMedoids.empty());
  EXPECT_TRUE(cut.cutOff);
}

TEST(MedoidGraph, MarksInitialAndFinalMedoidsAndColoursTheClusters) {
  MedoidsReport report;
  report.names = "ABC";
  report.distances = {{0, 1, 2}, {1, 0, 4}, {2, 4, 0}};
  report.initialMedoids = "AB";
  report.finalMedoids = "AC";
  report.clusters = {"AB", "C"};
  const std::string source = medoidGraph(report).source;
  EXPECT_TRUE(has(source, "A [shape=doublecircle, style=\"filled,dashed\""));  // initial and final
  EXPECT_TRUE(has(source, "B [shape=circle, style=\"filled,dashed\""));        // initial only
  EXPECT_TRUE(has(source, "C [shape=doublecircle, style=\"filled\""));         // final only
  EXPECT_TRUE(has(source, "A -- B [label=\"1\""));
  EXPECT_TRUE(has(source, "B -- C [label=\"4\", len=3, fontsize=15, style=dashed"));  // across clusters
  EXPECT_TRUE(has(source, "{A, B} (blue) and {C} (orange)"));
}
