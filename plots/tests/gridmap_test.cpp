// gridmap's result files read back, the letter that claimed each node, and the tests drawn.
#include <gtest/gtest.h>

#include "gridmap_pictures.hpp"
#include "gridmap_report.hpp"
#include "has_text.hpp"

using namespace plots;

TEST(GridmapFiles, ReadPatternsWeightsAndWinners) {
  std::string echo = "B\n\n";
  for (int a = 0; a < 7; ++a) echo += a == 6 ? "1 1 1 1 1 \n" : "0 0 0 0 0 \n";
  echo += "\n\n\n";
  const auto patterns = readPatternEcho(echo);
  ASSERT_EQ(patterns.size(), 1u);
  EXPECT_EQ(patterns[0].first, 'B');
  EXPECT_EQ(patterns[0].second[29], 0);
  EXPECT_EQ(patterns[0].second[30], 1);

  std::string weights = "\n\n\nNode[8][12]\n";
  for (int k = 0; k < 35; ++k) {
    if (k % 5 == 0) weights += '\n';
    weights += std::to_string(k) + ".00000000      ";
  }
  weights += "\n\n\nNode[1][1]\n\n0.5      ";  // cut off: not a whole node
  const auto nodes = readNodeWeights(weights);
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_EQ(nodes[0].node, (Node{8, 12}));
  EXPECT_EQ(nodes[0].weights[34], 34);

  const auto winners = readWinners(
      "A's winner is Node[3][7]\n\nC's winner is Node[8][12]\n\n"
      "D's winner is Node[9][1]\n\nE's winner is Node[1][1]x\n");
  EXPECT_EQ(winners[0], (Node{3, 7}));
  EXPECT_FALSE(winners[1]);
  EXPECT_EQ(winners[2], (Node{8, 12}));
  EXPECT_FALSE(winners[3]);  // off the map
  EXPECT_FALSE(winners[4]);  // trailing text
}

TEST(ClaimedLetters, EachTakenNodeGetsItsNearestPattern) {
  std::array<double, kPatternSize> top{}, bottom{};
  for (int k = 0; k < 5; ++k) top[k] = 1, bottom[30 + k] = 1;
  std::array<double, kPatternSize> nearlyBottom = bottom;
  nearlyBottom[0] = 1e-8;
  const auto claims = claimedLetters({{{2, 3}, nearlyBottom}, {{7, 10}, top}}, {{'A', top}, {'B', bottom}});
  ASSERT_EQ(claims.size(), 2u);
  EXPECT_EQ(claims[0], (std::pair<Node, char>{{2, 3}, 'B'}));
  EXPECT_EQ(claims[1], (std::pair<Node, char>{{7, 10}, 'A'}));
}

TEST(RecognitionPicture, StacksLettersThatShareANodeEachInItsOwnColour) {
  std::array<std::optional<Node>, 26> standard, distorted;
  standard['I' - 'A'] = Node{2, 3};
  standard['T' - 'A'] = Node{5, 5};
  // Distorted, I lands at T's node: I is red, T (at its own node) green, one above the other.
  distorted['I' - 'A'] = Node{5, 5};
  distorted['T' - 'A'] = Node{5, 5};
  const std::string script = recognitionPicture(standard, distorted).script;
  EXPECT_TRUE(has(script, "non-standard test: 1 of 2 found their letter''s standard node (green)"));
  EXPECT_TRUE(has(script, "set label 'I' at 5,4.85 center font ',10' front textcolor rgb '#c62828'\n"));
  EXPECT_TRUE(has(script, "set label 'T' at 5,5.15 center font ',10' front textcolor rgb '#1a7f37'\n"));
  EXPECT_FALSE(has(script, "'IT'"));
  // Alone in its node, a letter is centred and larger.
  EXPECT_TRUE(has(script, "set label 'I' at 3,2 center font ',13' front textcolor rgb '#1f4e9e'\n"));
}
