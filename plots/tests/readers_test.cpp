// The readers against the exact layouts the programs write.
#include <gtest/gtest.h>

#include "cluster_report.hpp"
#include "common/testing/support.hpp"
#include "letter_map.hpp"
#include "result_files.hpp"

using namespace plots;

TEST(ReadCommaList, ReadsTracesAndGridsInOrder) {
  struct Case {
    const char* text;
    std::vector<double> values;
  } cases[] = {
      {"1000,2000,3000,", {1000, 2000, 3000}},     // a one-line trace without a line end
      {"0.01,5e-005,1e+006,", {0.01, 5e-5, 1e6}},  // three-digit exponents
      {"1,2,\n3,4,\n", {1, 2, 3, 4}},              // a mesh grid, one row per line
      {"1,2,\r\n3,\r\n", {1, 2, 3}},               // written on Windows
      {"", {}},
      {"1,x,\n2,\n", {2}},  // a broken line is skipped, not half read
  };
  // In the last case the good 1 is lost together with the x beside it, because a line counts whole
  // or not at all; only the 2 of the next line is left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(readCommaList(c.text), c.values);
  }
}

TEST(ReadSurface, ReadsArrayRowsWithTheirNineSpaceSeparators) {
  const auto points = readSurface(
      "-1         0.5         2         2.1         \n"
      "broken line\n"
      "0         1         1         9.99994e-005         ");
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].x1, -1);
  EXPECT_EQ(points[0].x2, 0.5);
  EXPECT_EQ(points[0].exact, 2);
  EXPECT_EQ(points[0].estimate, 2.1);
  EXPECT_EQ(points[1].estimate, 9.99994e-5);
}

// The three blocks differ on purpose: two coordinates with members, a centre alone, and one
// coordinate with Windows line ends.
TEST(ReadClusterReport, ReadsCentresAndMembersFromTheGbkReport) {
  const std::string report = common::testing::utf8ToGbk(
      "---- 第1个聚类 ----\n聚类中心：0,0.5\n0,0\n0,1\n\n"
      "---- 第2个聚类 ----\n聚类中心：10,10.5\n\n"  // a cluster left without members
      "---- 第3个聚类 ----\r\n聚类中心：7\r\n7\r\n\r\n");
  const auto blocks = readClusterReport(report);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0].centre, (std::vector<double>{0, 0.5}));
  EXPECT_EQ(blocks[0].members, (std::vector<std::vector<double>>{{0, 0}, {0, 1}}));
  EXPECT_EQ(blocks[1].centre, (std::vector<double>{10, 10.5}));
  // A cluster without members keeps its block, so the position in the result still matches the
  // cluster's number less one.
  EXPECT_TRUE(blocks[1].members.empty());
  EXPECT_EQ(blocks[2].members, (std::vector<std::vector<double>>{{7}}));
  // Text without any cluster heading gives an empty result rather than a failure.
  EXPECT_TRUE(readClusterReport("open observations.txt is fail!\n").empty());
}

TEST(GridmapFiles, ReadPatternsWeightsAndWinners) {
  std::string echo = "B\n\n";
  // Seven rows of five cells, with only the last row set. Cells are numbered row by row, so that
  // row starts at 6 * 5 + 0 = 30, and 29 is the last cell of the row above.
  for (int a = 0; a < 7; ++a) echo += a == 6 ? "1 1 1 1 1 \n" : "0 0 0 0 0 \n";
  echo += "\n\n\n";
  const auto patterns = readPatternEcho(echo);
  ASSERT_EQ(patterns.size(), 1u);
  EXPECT_EQ(patterns[0].first, 'B');
  EXPECT_EQ(patterns[0].second[29], 0);
  EXPECT_EQ(patterns[0].second[30], 1);

  std::string weights = "\n\n\nNode[8][12]\n";
  // Each weight equals its own index, so finding 34 at index 34 shows that all 35 were read in
  // order across the seven lines.
  for (int k = 0; k < 35; ++k) {
    if (k % 5 == 0) weights += '\n';
    weights += std::to_string(k) + ".00000000      ";
  }
  weights += "\n\n\nNode[1][1]\n\n0.5      ";  // cut off: not a whole node
  const auto nodes = readNodeWeights(weights);
  ASSERT_EQ(nodes.size(), 1u);
  // Node numbers are kept as printed, with no shift to a count from zero.
  EXPECT_EQ(nodes[0].node, (Node{8, 12}));
  EXPECT_EQ(nodes[0].weights[34], 34);

  const auto winners = readWinners(
      "A's winner is Node[3][7]\n\nC's winner is Node[8][12]\n\n"
      "D's winner is Node[9][1]\n\nE's winner is Node[1][1]x\n");
  // The array is indexed by letter, A at 0: B has no line in the text, so entry 1 stays empty
  // while C still lands at 2.
  EXPECT_EQ(winners[0], (Node{3, 7}));
  EXPECT_FALSE(winners[1]);
  EXPECT_EQ(winners[2], (Node{8, 12}));
  EXPECT_FALSE(winners[3]);  // off the map
  EXPECT_FALSE(winners[4]);  // trailing text
}

TEST(ClaimedLetters, EachTakenNodeGetsItsNearestPattern) {
  std::array<double, kPatternSize> top{}, bottom{};
  // The two patterns share no set cell: top fills cells 0 to 4, bottom 30 to 34.
  for (int k = 0; k < 5; ++k) top[k] = 1, bottom[30 + k] = 1;
  std::array<double, kPatternSize> nearlyBottom = bottom;
  // The weight is slightly off, so a search for an equal pattern would find none; the nearest one
  // is still clearly B.
  nearlyBottom[0] = 1e-8;
  const auto claims = claimedLetters({{{2, 3}, nearlyBottom}, {{7, 10}, top}}, {{'A', top}, {'B', bottom}});
  ASSERT_EQ(claims.size(), 2u);
  // B comes first although its pattern is given second: the claims follow the nodes, not the
  // patterns.
  EXPECT_EQ(claims[0], (std::pair<Node, char>{{2, 3}, 'B'}));
  EXPECT_EQ(claims[1], (std::pair<Node, char>{{7, 10}, 'A'}));
}
