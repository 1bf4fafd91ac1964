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
      // Names with blanks are the outline's; infogain's own messages are not.
      {"the decision tree is :\nOut look\n\train, heavy\n\t\tno\ninfogain: warning: x\n\tsun\n\t\tyes\n\n"
       "tree_size:3\n",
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

// The root A with `branches` branches, each an inner node B with `leaves` leaves.
InfogainReport twoLevels(int branches, int leaves) {
  InfogainReport tree;
  tree.nodes.push_back({"", "A", 0, {}});
  for (int b = 0; b < branches; ++b) {
    const int inner = static_cast<int>(tree.nodes.size());
    tree.nodes[0].children.push_back(inner);
    tree.nodes.push_back({named("v", b), "B", 1, {}});
    for (int l = 0; l < leaves; ++l) {
      tree.nodes[inner].children.push_back(static_cast<int>(tree.nodes.size()));
      tree.nodes.push_back({named("w", l), l % 2 ? "yes" : "no", 2, {}});
    }
  }
  tree.printedSize = static_cast<int>(tree.nodes.size());
  return tree;
}

TEST(TreePages, PutsWhatFitsOnTheFirstPageAndPacksTheRest) {
  struct Case {
    const char* what;
    int branches, leaves;
    std::vector<std::size_t> partsPerPage;
  } cases[] = {
      // 4 x 5 = 20 leaves: one page.
      {"small", 4, 5, {1}},
      // 20 branches of 20 leaves: the 20 branches fill page 1 (drawing one B's 20 leaves would make
      // 39 items of the 36 a page holds); each B is a piece of 20, one to a page.
      {"wide", 20, 20, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      // 10 branches of 8 leaves: page 1 draws the first three Bs (10 + 3 x 7 = 31 items); the other
      // seven are pieces of 8, four to a page (32 items), then three.
      {"packed", 10, 8, {1, 4, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<TreePage> pages = treePages(twoLevels(c.branches, c.leaves));
    std::vector<std::size_t> parts;
    for (const TreePage& page : pages) parts.push_back(page.parts.size());
    EXPECT_EQ(parts, c.partsPerPage);
  }
  const std::vector<TreePage> packed = treePages(twoLevels(10, 8));
  EXPECT_EQ(packed[0].parts[0].expanded, (std::vector<int>{0, 1, 10, 19}));  // A and its first three Bs
  EXPECT_EQ(packed[0].parts[0].items, 31u);
  EXPECT_EQ(packed[1].parts[0].root, 28);  // the fourth B
  EXPECT_EQ(packed[1].parts[0].items, 8u);

  // A node of 50 branches: pieces of 36 and 14 of its branches.
  const std::vector<TreePage> split = treePages(twoLevels(50, 0));
  ASSERT_EQ(split.size(), 2u);
  EXPECT_EQ(split[0].parts[0].endChild, 36u);
  EXPECT_EQ(split[1].parts[0].root, 0);
  EXPECT_EQ(split[1].parts[0].firstChild, 36u);
  EXPECT_EQ(split[1].parts[0].endChild, 50u);
  EXPECT_TRUE(treePages(InfogainReport{}).empty());
  EXPECT_TRUE(has(treeGraphs(twoLevels(50, 0))[1].source, "page 2 of 2\nmore branches of the root\""));
}

TEST(TreeGraphs, NameThePageWhereABranchGoesOnAndTheBranchesThatLeadThere) {
  const std::vector<Graph> pages = treeGraphs(twoLevels(10, 8));
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].name, "infogain-tree");
  EXPECT_EQ(pages[2].name, "infogain-tree-3");
  EXPECT_TRUE(has(pages[0].source, "ID3 decision tree: 91 nodes, 80 leaves; page 1 of 3\nfrom the root"));
  EXPECT_TRUE(
      has(pages[0].source, "n28 [shape=box, style=\"rounded,dashed\", label=\"B\n8 branches: page 2\"]"));
  EXPECT_TRUE(
      has(pages[0].source, "n64 [shape=box, style=\"rounded,dashed\", label=\"B\n8 branches: page 3\"]"));
  EXPECT_TRUE(has(pages[0].source, "n1 -> n2 [label=\"w0\"]"));
  EXPECT_TRUE(has(pages[0].source, "rankdir=LR"));  // 31 items grow from left to right
  EXPECT_TRUE(has(pages[1].source, "page 2 of 3\n4 pieces of the tree, each below the branches in its note"));
  EXPECT_TRUE(has(pages[1].source,
                  "note0 [shape=note, style=filled, fillcolor=\"#fafafa\", label=\"from page 1:\nA = v3\"]"));
  EXPECT_TRUE(has(pages[1].source, "note0 -> n28 [style=dashed]"));
  EXPECT_FALSE(has(pages[1].source, "n1 "));  // page 1's nodes stay there

  InfogainReport small;
  small.nodes = {{"", "A", 0, {1, 2}}, {"X", "yes", 1, {}}, {"Y", "no", 1, {}}};
  small.printedSize = 3;
  const std::vector<Graph> three = treeGraphs(small);
  ASSERT_EQ(three.size(), 1u);
  EXPECT_FALSE(has(three[0].source, "rankdir"));  // few leaves: downwards
  EXPECT_TRUE(has(three[0].source, "label=\"ID3 decision tree: 3 nodes, 2 leaves\""));
  EXPECT_TRUE(has(three[0].source, "n0 -> n1 [label=\"X\"]"));
  EXPECT_TRUE(has(three[0].source, "n0 [shape=box"));
  EXPECT_TRUE(has(three[0].source, "n2 [shape=ellipse, style=filled, fillcolor=\"#f4c7c3\", label=\"no\"]"));
  const std::vector<Graph> none = treeGraphs(InfogainReport{});
  ASSERT_EQ(none.size(), 1u);
  EXPECT_TRUE(has(none[0].source, "no tree in the report"));
}
