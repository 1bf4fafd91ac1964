// infogain's tree outline read back, and the graph drawn from it.
#include <gtest/gtest.h>

#include "common/testing/support.hpp"
#include "has_text.hpp"
#include "infogain_picture.hpp"
#include "infogain_report.hpp"

using namespace plots;
using common::testing::utf8ToGbk;

namespace {

// "v7": a name and a number.
std::string named(const char* name, int number) {
  std::string text = name;
  text += std::to_string(number);
  return text;
}

}  // namespace

// The outline of a tree split at the root on 天气 (values 晴, 雨), 晴 split again on Wind.
constexpr const char* kInfogainReport =
    "the decision tree is :\n天气\n\t晴\n\t\tWind\n\t\tweak\n\t\t\tyes\n\t\tstrong\n\t\t\tno\n"
    "\t雨\n\t\tyes\n\ntree_size:5\n";

TEST(ReadInfogainReport, RebuildsTheNodesFromTheTabsInBothCharacterSets) {
  for (const std::string& report : {std::string(kInfogainReport), utf8ToGbk(kInfogainReport)}) {
    const InfogainReport tree = readInfogainReport(report);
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

TEST(ReadInfogainReport, MarksACutOffReportAndSkipsStepsAndMessages) {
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
    const InfogainReport tree = readInfogainReport(c.report);
    EXPECT_EQ(tree.nodes.size(), c.nodes);
    EXPECT_EQ(tree.cutOff, c.cutOff);
  }
}

TEST(TreeGraph, DrawsTheLevelsThatFitAndSaysWhenItLeavesSomeOut) {
  // The root, 20 branches below it, each with 20 leaves: 421 nodes, more than one picture holds.
  InfogainReport big;
  big.nodes.push_back({"", "A", 0, {}});
  for (int b = 0; b < 20; ++b) {
    const int inner = static_cast<int>(big.nodes.size());
    big.nodes[0].children.push_back(inner);
    big.nodes.push_back({named("v", b), "B", 1, {}});
    for (int l = 0; l < 20; ++l) {
      big.nodes[inner].children.push_back(static_cast<int>(big.nodes.size()));
      big.nodes.push_back({named("w", l), l % 2 ? "yes" : "no", 2, {}});
    }
  }
  big.printedSize = 421;
  const Graph graph = treeGraph(big);
  EXPECT_TRUE(has(graph.source,
                  "ID3 decision tree: 421 nodes, 400 leaves; the first 2 of 3 levels shown (21 nodes)"));
  EXPECT_TRUE(has(graph.source, "(20 branches not shown)"));
  EXPECT_FALSE(has(graph.source, "n21 "));       // no leaf of the third level
  EXPECT_TRUE(has(graph.source, "rankdir=LR"));  // 20 branches in a row are too wide: on its side
  EXPECT_EQ(graph.height, 1600);

  InfogainReport small;
  small.nodes = {{"", "A", 0, {1, 2}}, {"X", "yes", 1, {}}, {"Y", "no", 1, {}}};
  small.printedSize = 3;
  const Graph three = treeGraph(small);
  EXPECT_EQ(three.height, 800);
  EXPECT_FALSE(has(three.source, "rankdir"));
  EXPECT_TRUE(has(three.source, "label=\"ID3 decision tree: 3 nodes, 2 leaves\""));
  EXPECT_TRUE(has(three.source, "n0 -> n1 [label=\"X\"]"));
  EXPECT_TRUE(has(three.source, "n0 [shape=box"));
  EXPECT_TRUE(has(three.source, "n2 [shape=ellipse, style=filled, fillcolor=\"#f4c7c3\", label=\"no\"]"));
}
