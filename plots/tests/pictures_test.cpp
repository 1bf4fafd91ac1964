// What the new pictures say: titles, limits and marks in the dot and gnuplot sources they write.
#include <gtest/gtest.h>

#include "dot_graphs.hpp"
#include "gnuplot_scripts.hpp"

using namespace plots;

namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// "v7": a name and a number.
std::string named(const char* name, int number) {
  std::string text = name;
  text += std::to_string(number);
  return text;
}

}  // namespace

TEST(TreeGraph, DrawsTheLevelsThatFitAndSaysWhenItLeavesSomeOut) {
  // The root, 20 branches below it, each with 20 leaves: 421 nodes, more than one picture holds.
  TreeOutline big;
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

  TreeOutline small;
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

TEST(LatticeGraph, LinksEachItemsetToItsSupersetsAndKeepsTheMostFrequent) {
  ItemsetReport report;
  report.levels = {{{{"a"}, 3}, {{"b"}, 2}, {{"c"}, 2}}, {{{"a", "b"}, 2}, {{"a", "c"}, 2}}};
  report.finalBlock = true;
  const Graph graph = latticeGraph(report);
  EXPECT_TRUE(has(graph.source, "2 levels, 5 itemsets"));
  EXPECT_TRUE(has(graph.source, "s1_0 -> s2_0;"));   // a under a, b
  EXPECT_TRUE(has(graph.source, "s1_0 -> s2_1;"));   // a under a, c
  EXPECT_TRUE(has(graph.source, "s1_2 -> s2_1;"));   // c under a, c
  EXPECT_FALSE(has(graph.source, "s1_1 -> s2_1;"));  // b is no part of a, c
  EXPECT_TRUE(has(graph.source, "label=\"a, b\n2\""));

  // Twelve itemsets in one level: the ten most frequent stay, the two rarest (support 1) go.
  ItemsetReport wide;
  wide.levels.emplace_back();
  for (int i = 0; i < 12; ++i) wide.levels[0].push_back({{std::string(1, char('a' + i))}, i < 2 ? 1u : 5u});
  wide.finalBlock = true;
  const Graph cut = latticeGraph(wide);
  EXPECT_TRUE(has(cut.source, "12 itemsets"));
  EXPECT_TRUE(has(cut.source, "the 10 most frequent of each level shown"));
  EXPECT_FALSE(has(cut.source, "label=\"a\n1\""));
  EXPECT_TRUE(has(cut.source, "label=\"c\n5\""));

  ItemsetReport none;
  none.finalBlock = true;
  EXPECT_TRUE(has(latticeGraph(none).source, "no item reaches the minimum support"));
}

TEST(MedoidGraph, MarksInitialAndFinalMedoidsAndColoursTheClusters) {
  MedoidReport report;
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

TEST(BayesPicture, GroupsTheBarsByValueAndTellsTheShareKept) {
  BayesModel model;
  model.classTitle = "Play";
  model.classes = {"no", "yes"};
  model.priors = {{"no", 0.25}, {"yes", 0.75}};
  model.attributes = {
      {"天气", {"晴", "雨"}, {{{"晴", "no"}, 1}, {{"晴", "yes"}, 0.5}, {{"雨", "yes"}, 0.5}}}};
  const Picture picture = bayesPicture("probtally", model, 2, 3, false);
  EXPECT_EQ(picture.font, kCjkFont);
  EXPECT_EQ(picture.width, 2 * 420);  // two panels side by side
  EXPECT_TRUE(has(picture.script, "gives 2 of 3 records their own class (66.7%)"));
  EXPECT_TRUE(has(picture.script, "\"prior\" 0.25 0.75\n"));
  EXPECT_TRUE(has(picture.script, "\"晴\" 1 0.5\n\"雨\" 0 0.5\n"));  // 雨 never seen with no
  EXPECT_TRUE(has(picture.script, "P(天气 | Play)"));
  EXPECT_TRUE(has(fullScript(picture, "x.png"), "font 'WenQuanYi Micro Hei,10'"));
}

TEST(RatesPicture, GivesEachRepetitionItsNodesAndTheAverageItsRules) {
  RateReport report;
  report.repetitions = {{0.5, 0.25, 0.25, 7}, {1, 0, 0, 9}};
  report.average = RecognitionRates{0.75, 0.125, 0.125, 8};
  report.averageRules = 4.5;
  const std::string script = ratesPicture(report).script;
  EXPECT_TRUE(has(script, "\"repetition 1\\n7 nodes\" 0.5 0.25 0.25\n"));
  EXPECT_TRUE(has(script, "\"average\\n8 nodes, 4.5 rules\" 0.75 0.125 0.125\n"));
  EXPECT_FALSE(has(script, "cut off"));
}
