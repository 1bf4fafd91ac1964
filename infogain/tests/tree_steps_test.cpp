// The --steps working of whole runs, worked out by hand: the unit, rows, classes, entropies and
// gains per node with the weights and value entropies they are made of, the split and its reason,
// near ties, and why each leaf is one, also where the class column is titled yes or no; without
// the "| " lines a run is unchanged.
#include "tree_steps.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "fixtures.hpp"
#include "step_figures.hpp"

namespace infogain {
namespace {

using namespace fixtures;  // the play-tennis table, its tree and the run helpers

const std::string kUnit =
    "| entropy in bits (log2); an attribute's gain = the node's entropy - the sum over its values of "
    "weight x entropy\n";

// H(a/b) below is the two-class entropy -p log2 p - (1-p) log2 (1-p) of p = a/b:
// H(2/5) = 0.4 * 1.321928 + 0.6 * 0.736966 = 0.970951, H(1/3) = 0.918296, H(9/14) = 0.940286,
// H(1/4) = 0.811278, H(3/7) = 0.985228, H(1/7) = 0.591673. At the root, Outlook leaves
// 5/14 * H(2/5) + 4/14 * 0 + 5/14 * H(2/5) = 0.693536 of the 0.940286; Temperature 4/14 * 1 +
// 6/14 * H(1/3) + 4/14 * H(1/4) = 0.911063; Humidity (H(3/7) + H(1/7)) / 2 = 0.788450; Wind
// 8/14 * H(1/4) + 6/14 * 1 = 0.892159.
const std::string kPlayTennisSteps =
    "| node root: 14 rows: 1 2 3 4 5 6 7 8 9 10 11 12 13 14\n"
    "|   [9+, 5-] entropy 0.940286\n"
    "|   gain Outlook      0.246750 = 0.940286 - 0.693536\n"
    "|     sunny     weight 5/14 = 0.357143  [2+, 3-] entropy 0.970951\n"
    "|     overcast  weight 4/14 = 0.285714  [4+, 0-] entropy 0.000000\n"
    "|     rain      weight 5/14 = 0.357143  [3+, 2-] entropy 0.970951\n"
    "|   gain Temperature  0.029223 = 0.940286 - 0.911063\n"
    "|     hot   weight 4/14 = 0.285714  [2+, 2-] entropy 1.000000\n"
    "|     mild  weight 6/14 = 0.428571  [4+, 2-] entropy 0.918296\n"
    "|     cool  weight 4/14 = 0.285714  [3+, 1-] entropy 0.811278\n"
    "|   gain Humidity     0.151836 = 0.940286 - 0.788450\n"
    "|     high    weight 7/14 = 0.500000  [3+, 4-] entropy 0.985228\n"
    "|     normal  weight 7/14 = 0.500000  [6+, 1-] entropy 0.591673\n"
    "|   gain Wind         0.048127 = 0.940286 - 0.892159\n"
    "|     weak    weight 8/14 = 0.571429  [6+, 2-] entropy 0.811278\n"
    "|     strong  weight 6/14 = 0.428571  [3+, 3-] entropy 1.000000\n"
    "|   split on Outlook: the largest gain\n"
    // Sunny days 1 2 8 9 11. Temperature: hot 2 no, mild 1:1, cool 1 yes: 0.970951 - 2/5 * 1.
    // Humidity: high 3 no, normal 2 yes, both pure. Wind: weak (1 8 9) 1:2, strong (2 11) 1:1:
    // 0.970951 - (3/5 * 0.918296 + 2/5 * 1) = 0.970951 - 0.950978.
    "| node Outlook=sunny: 5 rows: 1 2 8 9 11\n"
    "|   [2+, 3-] entropy 0.970951\n"
    "|   gain Temperature  0.570951 = 0.970951 - 0.400000\n"
    "|     hot   weight 2/5 = 0.400000  [0+, 2-] entropy 0.000000\n"
    "|     mild  weight 2/5 = 0.400000  [1+, 1-] entropy 1.000000\n"
    "|     cool  weight 1/5 = 0.200000  [1+, 0-] entropy 0.000000\n"
    "|   gain Humidity     0.970951 = 0.970951 - 0.000000\n"
    "|     high    weight 3/5 = 0.600000  [0+, 3-] entropy 0.000000\n"
    "|     normal  weight 2/5 = 0.400000  [2+, 0-] entropy 0.000000\n"
    "|   gain Wind         0.019973 = 0.970951 - 0.950978\n"
    "|     weak    weight 3/5 = 0.600000  [1+, 2-] entropy 0.918296\n"
    "|     strong  weight 2/5 = 0.400000  [1+, 1-] entropy 1.000000\n"
    "|   split on Humidity: the largest gain\n"
    "| node Outlook=sunny, Humidity=high: 3 rows: 1 2 8\n"
    "|   [0+, 3-] entropy 0.000000\n"
    "|   leaf no: every row is no\n"
    "| node Outlook=sunny, Humidity=normal: 2 rows: 9 11\n"
    "|   [2+, 0-] entropy 0.000000\n"
    "|   leaf yes: every row is yes\n"
    "| node Outlook=overcast: 4 rows: 3 7 12 13\n"
    "|   [4+, 0-] entropy 0.000000\n"
    "|   leaf yes: every row is yes\n"
    // Rain days 4 5 6 10 14. Temperature: hot none (weight 0/5), mild (4 10 14) 2:1, cool (5 6)
    // 1:1; Humidity: high (4 14) 1:1, normal (5 6 10) 2:1; both 0.970951 - (3/5 * 0.918296 + 2/5 *
    // 1). Wind: weak (4 5 10) all yes, strong (6 14) all no, so it gains the whole 0.970951.
    "| node Outlook=rain: 5 rows: 4 5 6 10 14\n"
    "|   [3+, 2-] entropy 0.970951\n"
    "|   gain Temperature  0.019973 = 0.970951 - 0.950978\n"
    "|     hot   weight 0/5 = 0.000000  [0+, 0-] entropy 0.000000\n"
    "|     mild  weight 3/5 = 0.600000  [2+, 1-] entropy 0.918296\n"
    "|     cool  weight 2/5 = 0.400000  [1+, 1-] entropy 1.000000\n"
    "|   gain Humidity     0.019973 = 0.970951 - 0.950978\n"
    "|     high    weight 2/5 = 0.400000  [1+, 1-] entropy 1.000000\n"
    "|     normal  weight 3/5 = 0.600000  [2+, 1-] entropy 0.918296\n"
    "|   gain Wind         0.970951 = 0.970951 - 0.000000\n"
    "|     weak    weight 3/5 = 0.600000  [3+, 0-] entropy 0.000000\n"
    "|     strong  weight 2/5 = 0.400000  [0+, 2-] entropy 0.000000\n"
    "|   split on Wind: the largest gain\n"
    "| node Outlook=rain, Wind=weak: 3 rows: 4 5 10\n"
    "|   [3+, 0-] entropy 0.000000\n"
    "|   leaf yes: every row is yes\n"
    "| node Outlook=rain, Wind=strong: 2 rows: 6 14\n"
    "|   [0+, 2-] entropy 0.000000\n"
    "|   leaf no: every row is no\n";

// Every line of `text` that does not start with "| ".
std::string withoutSteps(const std::string& text) {
  std::istringstream lines(text);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("| ")) kept += line + "\n";
  }
  return kept;
}

TEST(TreeSteps, ShowThePlayTennisWorkingNodeByNodeBeforeTheTree) {
  const Result result = runOn(kPlayTennis, kMaxTreeNodes, true);
  EXPECT_EQ(result.out, kUnit + kPlayTennisSteps + kTextbookTree);
  EXPECT_EQ(result.err, "");
}

TEST(TreeSteps, GiveTheReasonOfEveryChoiceAndLeaf) {
  struct {
    const char* what;
    std::string input, steps, err;
  } cases[] = {
      {"Temperature and Wind both gain H(1/2) = 1: the earlier one, and the tie is named",
       kNames + "1 sunny hot high weak yes\n2 sunny cool high strong no\nend\n",
       "| node root: 2 rows: 1 2\n"
       "|   [1+, 1-] entropy 1.000000\n"
       "|   gain Outlook      0.000000 = 1.000000 - 1.000000\n"
       "|     sunny  weight 2/2 = 1.000000  [1+, 1-] entropy 1.000000\n"
       "|   gain Temperature  1.000000 = 1.000000 - 0.000000\n"
       "|     hot   weight 1/2 = 0.500000  [1+, 0-] entropy 0.000000\n"
       "|     cool  weight 1/2 = 0.500000  [0+, 1-] entropy 0.000000\n"
       "|   gain Humidity     0.000000 = 1.000000 - 1.000000\n"
       "|     high  weight 2/2 = 1.000000  [1+, 1-] entropy 1.000000\n"
       "|   gain Wind         1.000000 = 1.000000 - 0.000000\n"
       "|     weak    weight 1/2 = 0.500000  [1+, 0-] entropy 0.000000\n"
       "|     strong  weight 1/2 = 0.500000  [0+, 1-] entropy 0.000000\n"
       "|   split on Temperature: the largest gain, tied with Wind; the earliest candidate wins\n"
       "| node Temperature=hot: 1 row: 1\n"
       "|   [1+, 0-] entropy 0.000000\n"
       "|   leaf yes: every row is yes\n"
       "| node Temperature=cool: 1 row: 2\n"
       "|   [0+, 1-] entropy 0.000000\n"
       "|   leaf no: every row is no\n",
       ""},
      // Root 4:2, H(1/3) = 0.918296. Outlook: sunny (1 2 3) 1:2, rain (4 5 6) pure: 0.918296 / 2.
      // Temperature: hot (1 2 4 5) 2:2, cool (3) and mild (6) pure: 0.918296 - 4/6 = 0.251629.
      // The sunny days have no mild one: weight 0/3, and that branch is a leaf of their majority.
      {"a value no row reaches: a leaf of the parent's majority",
       kNames + "1 sunny hot high weak no\n2 sunny hot high weak no\n3 sunny cool high weak yes\n"
                "4 rain hot high weak yes\n5 rain hot high weak yes\n6 rain mild high weak yes\nend\n",
       "| node root: 6 rows: 1 2 3 4 5 6\n"
       "|   [4+, 2-] entropy 0.918296\n"
       "|   gain Outlook      0.459148 = 0.918296 - 0.459148\n"
       "|     sunny  weight 3/6 = 0.500000  [1+, 2-] entropy 0.918296\n"
       "|     rain   weight 3/6 = 0.500000  [3+, 0-] entropy 0.000000\n"
       "|   gain Temperature  0.251629 = 0.918296 - 0.666667\n"
       "|     hot   weight 4/6 = 0.666667  [2+, 2-] entropy 1.000000\n"
       "|     cool  weight 1/6 = 0.166667  [1+, 0-] entropy 0.000000\n"
       "|     mild  weight 1/6 = 0.166667  [1+, 0-] entropy 0.000000\n"
       "|   gain Humidity     0.000000 = 0.918296 - 0.918296\n"
       "|     high  weight 6/6 = 1.000000  [4+, 2-] entropy 0.918296\n"
       "|   gain Wind         0.000000 = 0.918296 - 0.918296\n"
       "|     weak  weight 6/6 = 1.000000  [4+, 2-] entropy 0.918296\n"
       "|   split on Outlook: the largest gain\n"
       "| node Outlook=sunny: 3 rows: 1 2 3\n"
       "|   [1+, 2-] entropy 0.918296\n"
       "|   gain Temperature  0.918296 = 0.918296 - 0.000000\n"
       "|     hot   weight 2/3 = 0.666667  [0+, 2-] entropy 0.000000\n"
       "|     cool  weight 1/3 = 0.333333  [1+, 0-] entropy 0.000000\n"
       "|     mild  weight 0/3 = 0.000000  [0+, 0-] entropy 0.000000\n"
       "|   gain Humidity     0.000000 = 0.918296 - 0.918296\n"
       "|     high  weight 3/3 = 1.000000  [1+, 2-] entropy 0.918296\n"
       "|   gain Wind         0.000000 = 0.918296 - 0.918296\n"
       "|     weak  weight 3/3 = 1.000000  [1+, 2-] entropy 0.918296\n"
       "|   split on Temperature: the largest gain\n"
       "| node Outlook=sunny, Temperature=hot: 2 rows: 1 2\n"
       "|   [0+, 2-] entropy 0.000000\n"
       "|   leaf no: every row is no\n"
       "| node Outlook=sunny, Temperature=cool: 1 row: 3\n"
       "|   [1+, 0-] entropy 0.000000\n"
       "|   leaf yes: every row is yes\n"
       "| node Outlook=sunny, Temperature=mild: 0 rows\n"
       "|   leaf no: no row has this value, the parent's majority of [1+, 2-]\n"
       "| node Outlook=rain: 3 rows: 4 5 6\n"
       "|   [3+, 0-] entropy 0.000000\n"
       "|   leaf yes: every row is yes\n",
       ""},
      {"no sample at all: a leaf yes", kNames + "end\n",
       "| node root: 0 rows\n"
       "|   [0+, 0-] entropy 0.000000\n"
       "|   leaf yes: no rows, which counts as every row yes\n",
       kNoSamples},
      {"an attribute without a column gains 0 and, split on, gets no branches",
       "id Outlook Temp Humidity Wind class\n1 sunny hot high weak yes\n2 sunny hot high weak no\nend\n",
       "| node root: 2 rows: 1 2\n"
       "|   [1+, 1-] entropy 1.000000\n"
       "|   gain Outlook      0.000000 = 1.000000 - 1.000000\n"
       "|     sunny  weight 2/2 = 1.000000  [1+, 1-] entropy 1.000000\n"
       "|   gain Temperature  0.000000: no column is titled Temperature\n"
       "|   gain Humidity     0.000000 = 1.000000 - 1.000000\n"
       "|     high  weight 2/2 = 1.000000  [1+, 1-] entropy 1.000000\n"
       "|   gain Wind         0.000000 = 1.000000 - 1.000000\n"
       "|     weak  weight 2/2 = 1.000000  [1+, 1-] entropy 1.000000\n"
       "|   split on Outlook: no gain is above 0, so the first candidate\n"
       "| node Outlook=sunny: 2 rows: 1 2\n"
       "|   [1+, 1-] entropy 1.000000\n"
       "|   gain Temperature  0.000000: no column is titled Temperature\n"
       "|   gain Humidity     0.000000 = 1.000000 - 1.000000\n"
       "|     high  weight 2/2 = 1.000000  [1+, 1-] entropy 1.000000\n"
       "|   gain Wind         0.000000 = 1.000000 - 1.000000\n"
       "|     weak  weight 2/2 = 1.000000  [1+, 1-] entropy 1.000000\n"
       "|   split on Temperature: no gain is above 0, so the first candidate\n"
       "|   no attribute column is titled Temperature: no branches\n",
       missingAttribute("Temperature") + kNotFound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Result plain = runOn(c.input);
    const Result result = runOn(c.input, kMaxTreeNodes, true);
    EXPECT_EQ(result.out, kUnit + c.steps + plain.out);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(plain.err, c.err);
  }
}

// Where a run's steps are long, the lines that matter: each must stand in them, in this order.
void expectLinesInOrder(const std::string& steps, const std::vector<std::string>& lines) {
  std::size_t at = 0;
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    const std::size_t found = steps.find(line, at);
    ASSERT_NE(found, std::string::npos);
    at = found + line.size();
  }
}

TEST(TreeSteps, SayATieGoesToYesOnlyWhereThereIsATie) {
  // Samples alike in every attribute: every gain is 0 and the last node of the chain has no
  // attribute left.
  const std::string chainEnd = "| node Outlook=s, Temperature=h, Humidity=h, Wind=w: ";
  struct {
    const char* what;
    std::string input;
    std::vector<std::string> lines;
  } cases[] = {
      {"1:1 at the end of the chain: a tie, which goes to yes",
       kNames + "1 s h h w yes\n2 s h h w no\nend\n",
       {chainEnd + "2 rows: 1 2\n|   [1+, 1-] entropy 1.000000\n"
                   "|   leaf yes: no attribute left, the majority (a tie goes to yes)\n"}},
      {"2:1: no tie, so no word of one",
       kNames + "1 s h h w yes\n2 s h h w yes\n3 s h h w no\nend\n",
       {chainEnd + "3 rows: 1 2 3\n|   [2+, 1-] entropy 0.918296\n"
                   "|   leaf yes: no attribute left, the majority\n"}},
      // Root 2:1. Outlook (sunny 1:1, rain 1 yes) and Temperature (hot 1:1, mild 1 yes) both leave
      // 2/3 * 1: Outlook, the earlier. The sunny days gain 0 everywhere and have no mild day: that
      // branch takes their 1:1 majority, a tie.
      {"an empty branch under a 1:1 parent: the tie is named",
       kNames + "1 sunny hot high weak yes\n2 sunny hot high weak no\n3 rain mild high weak yes\nend\n",
       {"|   split on Outlook: the largest gain, tied with Temperature; the earliest candidate wins\n",
        "|   split on Temperature: no gain is above 0, so the first candidate\n",
        "| node Outlook=sunny, Temperature=mild: 0 rows\n"
        "|   leaf yes: no row has this value, the parent's majority of [1+, 1-] (a tie goes to yes)\n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    expectLinesInOrder(runOn(c.input, kMaxTreeNodes, true).out, c.lines);
  }
}

TEST(TreeSteps, TellTheTruthWhereTheClassColumnIsTitledYesOrNo) {
  // The purity test counts the column-names row too: with its class title yes, a node is a leaf
  // yes when all its samples but one are yes, and a node of yes samples only is no leaf.
  const std::string yesTitle = "id Outlook Temperature Humidity Wind yes\n";
  const std::string noTitle = "id Outlook Temperature Humidity Wind no\n";
  struct {
    const char* what;
    std::string input;
    std::string out;                 // the tree
    std::vector<std::string> lines;  // in the steps
  } cases[] = {
      {"title yes, [2+, 1-]: a leaf yes, as 2 + 1 rows are yes",
       yesTitle + "1 sunny hot high weak yes\n2 rain hot high weak yes\n3 sunny cool high weak no\nend\n",
       tree("yes\n", 1),
       {"| node root: 3 rows: 1 2 3\n|   [2+, 1-] entropy 0.918296\n"
        "|   leaf yes: only 2 of the 3 rows are yes, but the purity test also counts the column-names row, "
        "whose class title is yes: 2 + 1 = 3 rows\n"}},
      {"title yes, one other row: a leaf yes of one no",
       yesTitle + "1 sunny hot high weak no\nend\n",
       tree("yes\n", 1),
       {"| node root: 1 row: 1\n|   [0+, 1-] entropy 0.000000\n"
        "|   leaf yes: only 0 of the 1 row is yes, but the purity test also counts the column-names row, "
        "whose class title is yes: 0 + 1 = 1 row\n"}},
      {"title no, [1+, 2-]: a leaf no",
       noTitle + "1 sunny hot high weak yes\n2 rain hot high weak no\n3 sunny cool high weak no\nend\n",
       tree("no\n", 1),
       {"|   leaf no: only 2 of the 3 rows are no, but the purity test also counts the column-names row, "
        "whose class title is no: 2 + 1 = 3 rows\n"}},
      // Root 1:3, H(1/4) = 0.811278; Outlook leaves 2/4 * H(1/2) = 0.5, the rest gain 0. Below it
      // sunny (1 yes, 2 no) passes the test for yes with the title, rain (3 no, 4 no) is no.
      {"title yes, an inner node: below it a leaf yes of [1+, 1-]",
       yesTitle + "1 sunny hot high weak yes\n2 sunny hot high weak no\n3 rain hot high weak no\n"
                  "4 rain hot high weak no\nend\n",
       tree("Outlook\n\tsunny\n\t\tyes\n\train\n\t\tno\n", 3),
       {"|   gain Outlook      0.311278 = 0.811278 - 0.500000\n", "|   split on Outlook: the largest gain\n",
        "| node Outlook=sunny: 2 rows: 1 2\n|   [1+, 1-] entropy 1.000000\n"
        "|   leaf yes: only 1 of the 2 rows are yes, but the purity test also counts the column-names row, "
        "whose class title is yes: 1 + 1 = 2 rows\n",
        "| node Outlook=rain: 2 rows: 3 4\n|   [0+, 2-] entropy 0.000000\n|   leaf no: every row is no\n"}},
      // One yes sample never passes the test for yes (1 + 1 rows against 1): it splits on each
      // attribute in turn (all gains 0) and ends as the majority, yes.
      {"title yes, every row yes: no leaf, and the steps say why",
       yesTitle + "1 sunny hot high weak yes\nend\n",
       tree("Outlook\n\tsunny\n\t\tTemperature\n\t\thot\n\t\t\tHumidity\n\t\t\thigh\n\t\t\t\tWind\n"
            "\t\t\t\tweak\n\t\t\t\t\tyes\n",
            5),
       {"| node root: 1 row: 1\n|   [1+, 0-] entropy 0.000000\n"
        "|   not a leaf, though every row is yes: the purity test also counts the column-names row, whose "
        "class title is yes: 1 + 1 = 2 rows, not 1\n"
        "|   gain Outlook      0.000000 = 0.000000 - 0.000000\n",
        "| node Outlook=sunny, Temperature=hot, Humidity=high, Wind=weak: 1 row: 1\n"
        "|   [1+, 0-] entropy 0.000000\n"
        "|   not a leaf, though every row is yes: the purity test also counts the column-names row, whose "
        "class title is yes: 1 + 1 = 2 rows, not 1\n"
        "|   leaf yes: no attribute left, the majority\n"}},
      {"title yes, no samples: the test for yes fails, the one for no holds",
       yesTitle + "end\n",
       tree("no\n", 1),
       {"| node root: 0 rows\n|   [0+, 0-] entropy 0.000000\n"
        "|   leaf no: no rows, which counts as every row no (the test for yes fails: it counts the "
        "column-names row, whose class title is yes, as 1 row against 0)\n"}},
      {"title no, no samples: a leaf yes as ever",
       noTitle + "end\n",
       tree("yes\n", 1),
       {"|   leaf yes: no rows, which counts as every row yes\n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Result result = runOn(c.input, kMaxTreeNodes, true);
    EXPECT_EQ(withoutSteps(result.out), c.out);
    expectLinesInOrder(result.out, c.lines);
  }
}

TEST(TreeSteps, TellNearTiesApart) {
  // Root 5:3, H(3/8) = 0.954434. Every attribute leaves two 2:1 groups of weight 3/8 and a 1:1
  // pair of weight 2/8 (or a 4:2 group of 6/8 and a 1:1 pair): 0.938722 each, gain 0.015712 each.
  // Summed in another order they differ in the last bits: Temperature, whose pair comes first,
  // gains 0.015712127384097996, the others 0.015712127384097885 (worked out with python3, which
  // uses the same double arithmetic); 15 significant digits tell them apart.
  const std::string input = kNames +
                            "1 rain mild normal weak no\n2 overcast mild normal strong yes\n"
                            "3 overcast hot normal strong no\n4 sunny cool normal weak yes\n"
                            "5 rain hot normal weak yes\n6 rain cool normal weak yes\n"
                            "7 overcast hot high weak yes\n8 sunny cool high weak no\nend\n";
  expectLinesInOrder(runOn(input, kMaxTreeNodes, true).out,
                     {"|   gain Outlook      0.015712 = 0.954434 - 0.938722\n",
                      "|   gain Temperature  0.015712 = 0.954434 - 0.938722\n",
                      "|   split on Temperature: the largest gain\n"
                      "|   near tie: Temperature 0.015712127384098 > Outlook 0.0157121273840979 (alike to 6 "
                      "decimals)\n"
                      "|   near tie: Temperature 0.015712127384098 > Humidity 0.0157121273840979 (alike to 6 "
                      "decimals)\n"
                      "|   near tie: Temperature 0.015712127384098 > Wind 0.0157121273840979 (alike to 6 "
                      "decimals)\n"
                      "| node Temperature=mild: 2 rows: 1 2\n"});
}

TEST(StepFigures, ShareAndNearTieDigits) {
  EXPECT_EQ(shareOf(5, 14), "5/14 = 0.357143");
  EXPECT_EQ(shareOf(0, 3), "0/3 = 0.000000");
  struct {
    double first, second;
    const char* apart;  // "first second", or "" when no near tie
  } cases[] = {
      {0.25, 0.25, ""},                                   // equal
      {0.2467, 0.2466, ""},                               // told apart at 6 decimals already
      {0.1234564, 0.1234562, "0.1234564 0.1234562"},      // the 7th digit
      {0.5, 0.5 + 1e-12, "0.5 0.500000000001"},           // 12 digits
      {1.0, 1.0000000000000002, "1 1.0000000000000002"},  // one ulp: all 17 digits
      {1e-9, 0.0, "1e-009 0"},                            // the suite's exponent
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.apart);
    const std::optional<TwoFigures> apart = toldApart(c.first, c.second);
    EXPECT_EQ(apart ? apart->first + " " + apart->second : std::string(), c.apart);
  }
}

TEST(TreeSteps, RemovingTheStepLinesGivesThePlainRun) {
  struct {
    const char* what;
    std::string input;
    std::size_t maxNodes;
  } cases[] = {
      {"the play-tennis table", kPlayTennis, kMaxTreeNodes},
      {"a table with a missing attribute and a foreign class",
       "id Outlook Temperature Humidity Windy class\n1 sunny hot high weak yes\n2 sunny hot high weak X\n"
       "3 rain hot high strong no\nend\n",
       kMaxTreeNodes},
      {"a tree refused at its node limit: the steps so far, no tree", kPlayTennis, 4},
      {"no column-names row", "", kMaxTreeNodes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Result plain = runOn(c.input, c.maxNodes);
    const Result result = runOn(c.input, c.maxNodes, true);
    EXPECT_NE(result.out == plain.out, c.input != "");  // the steps show wherever a table was read
    EXPECT_EQ(withoutSteps(result.out), plain.out);
    EXPECT_EQ(result.err, plain.err);
    EXPECT_EQ(result.status, plain.status);
  }
}

TEST(PathTo, ListsTheTestsFromTheRoot) {
  EXPECT_EQ(pathTo(kRootPath, "Outlook", "sunny"), "Outlook=sunny");
  EXPECT_EQ(pathTo("Outlook=sunny", "Humidity", "high"), "Outlook=sunny, Humidity=high");
}

}  // namespace
}  // namespace infogain
