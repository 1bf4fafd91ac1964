// medoids' report read back, and the graph of its objects drawn from it.
#include <gtest/gtest.h>

#include <cmath>

#include "common/testing/support.hpp"
#include "has_text.hpp"
#include "medoids_picture.hpp"
#include "medoids_report.hpp"
#include "metric_layout.hpp"
#include "symmetric_eigen.hpp"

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
    EXPECT_FALSE(read.seed);
  }
  // Saved with 2>&1, a clock-seeded run's first line names its seed.
  const MedoidsReport seeded = readMedoidsReport(
      utf8ToGbk("medoids: seed 1766000003 (repeat with --seed 1766000003)\n" + std::string(kMedoidsReport)));
  EXPECT_EQ(seeded.seed, 1766000003u);
  EXPECT_EQ(seeded.clusters, (std::vector<std::string>{"BAE", "CD"}));
  // A section that a newer version prints after the classic report is passed over.
  const MedoidsReport more =
      readMedoidsReport(std::string(kMedoidsReport) + "\ncost by cluster:\n{5}\n{2}\n");
  EXPECT_EQ(more.clusters, (std::vector<std::string>{"BAE", "CD"}));
  EXPECT_FALSE(more.cutOff);
  // Cut off after the initial medoids.
  const std::string text = kMedoidsReport;
  const MedoidsReport cut = readMedoidsReport(text.substr(0, text.find("经过PAM")));
  EXPECT_EQ(cut.initialMedoids, "AB");
  EXPECT_TRUE(cut.finalMedoids.empty());
  EXPECT_TRUE(cut.cutOff);
}

TEST(SymmetricEigen, FindsThePairsLargestFirst) {
  // [[2, 1], [1, 2]]: 3 along (1, 1) and 1 along (1, -1), each of length 1.
  const auto pairs = symmetricEigen({{2, 1}, {1, 2}});
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_NEAR(pairs[0].value, 3, 1e-12);
  EXPECT_NEAR(pairs[0].vector[0], std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(pairs[0].vector[1], std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(pairs[1].value, 1, 1e-12);
  EXPECT_NEAR(pairs[1].vector[0], std::sqrt(0.5), 1e-12);  // the largest component made positive
  EXPECT_NEAR(pairs[1].vector[1], -std::sqrt(0.5), 1e-12);
  // A diagonal matrix: its entries, in falling order, along the axes.
  const auto diagonal = symmetricEigen({{1, 0, 0}, {0, 5, 0}, {0, 0, 3}});
  EXPECT_EQ(diagonal[0].value, 5);
  EXPECT_EQ(diagonal[0].vector, (std::vector<double>{0, 1, 0}));
  EXPECT_EQ(diagonal[2].value, 1);
  EXPECT_TRUE(symmetricEigen({}).empty());
}

TEST(MetricLayout, DrawsDistancesOfPointsExactlyAndSaysWhereOthersMiss) {
  // The corners of a 3-4-5 right triangle and the middle of its long side (2.5 from each corner):
  // distances of points in a plane, drawn without misfit.
  const std::vector<std::vector<double>> plane = {
      {0, 3, 4, 2.5}, {3, 0, 5, 2.5}, {4, 5, 0, 2.5}, {2.5, 2.5, 2.5, 0}};
  const PlaneLayout exact = metricLayout(plane);
  EXPECT_LT(exact.stress, 1e-9);
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = 0; j < 4; ++j)
      EXPECT_NEAR(
          std::hypot(exact.points[i][0] - exact.points[j][0], exact.points[i][1] - exact.points[j][1]),
          plane[i][j], 1e-6);
  EXPECT_FALSE(worstDetour(plane));

  // The built-in matrix of medoids: B-D = 4 is longer than B-A-D = 1 + 2, so no drawing fits. Its
  // least stress, 0.1617, was found apart from this code by stress majorisation from 200 random
  // starts; B-D is then the worst pair.
  const std::vector<std::vector<double>> builtIn = {
      {0, 1, 2, 2, 3}, {1, 0, 2, 4, 3}, {2, 2, 0, 1, 5}, {2, 4, 1, 0, 3}, {3, 3, 5, 3, 0}};
  const PlaneLayout fit = metricLayout(builtIn);
  EXPECT_NEAR(fit.stress, 0.1617, 5e-4);
  EXPECT_EQ(fit.worstA, 1u);
  EXPECT_EQ(fit.worstB, 3u);
  EXPECT_LT(fit.worstDrawn, 4);
  const auto detour = worstDetour(builtIn);
  ASSERT_TRUE(detour);
  // B-D against B-A-D and C-E = 5 against C-A-E = 2 + 3 (no excess): B, A, D is the one.
  EXPECT_EQ(detour->from, 1u);
  EXPECT_EQ(detour->through, 0u);
  EXPECT_EQ(detour->to, 3u);
}

TEST(MedoidGraph, MarksInitialAndFinalMedoidsColoursTheClustersAndPinsTheLayout) {
  MedoidsReport report;
  report.names = "ABC";
  report.distances = {{0, 1, 2}, {1, 0, 4}, {2, 4, 0}};
  report.initialMedoids = "AB";
  report.finalMedoids = "AC";
  report.clusters = {"AB", "C"};
  const std::string source = medoidGraph(report, std::nullopt).source;
  EXPECT_TRUE(has(source, "A [shape=doublecircle, style=\"filled,dashed\""));  // initial and final
  EXPECT_TRUE(has(source, "B [shape=circle, style=\"filled,dashed\""));        // initial only
  EXPECT_TRUE(has(source, "C [shape=doublecircle, style=\"filled\""));         // final only
  EXPECT_TRUE(has(source, "A -- C [label=\"2\", style=dashed"));               // across the clusters
  EXPECT_TRUE(has(source, "{A, B} (blue) and {C} (orange)"));
  EXPECT_TRUE(has(source, "label=\"PAM: two clusters"));
  EXPECT_TRUE(has(source, "layout=neato, splines=true"));  // edges around the objects they pass
  // 4 > 1 + 2: at best the three lie on a line, B, A, C, drawn x, y and x + y apart. The least
  // (x - 1)^2 + (y - 2)^2 + (x + y - 4)^2 has 2x + y = 5 and x + 2y = 6: x = 4/3, y = 7/3, every
  // distance a third off, stress sqrt(3 / 9 / (1 + 4 + 16)) = 0.126. Of equal misfits A-B is named.
  EXPECT_TRUE(has(source, "no drawing fits every distance: B–C = 4 > B–A + A–C = 1 + 2"));
  EXPECT_TRUE(has(source, "stress 0.126\nlargest misfit A–B: 1 drawn as 1.33;"));
  EXPECT_TRUE(has(source, "A -- B [label=\"1 (drawn 1.33)\", penwidth=2.5"));
  EXPECT_TRUE(has(source, "!\"]"));  // every position pinned
  EXPECT_TRUE(has(medoidGraph(report, 4u).source, "label=\"PAM, seed 4: two clusters"));
  report.seed = 9;
  EXPECT_TRUE(has(medoidGraph(report, std::nullopt).source, "label=\"PAM, seed 9: two clusters"));

  // Distances of points: drawn to scale, no misfit named.
  report.distances = {{0, 3, 4}, {3, 0, 5}, {4, 5, 0}};
  const std::string exact = medoidGraph(report, std::nullopt).source;
  EXPECT_TRUE(has(exact, "stress 0.000\n"));
  EXPECT_FALSE(has(exact, "misfit"));
  EXPECT_FALSE(has(exact, "no drawing fits"));
}
