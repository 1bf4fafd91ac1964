// The --steps working of whole runs, worked out by hand: rows, classes, entropies and gains per node,
// the split and its reason, and why each leaf is one; without the "| " lines a run is unchanged.
#include "tree_steps.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "fixtures.hpp"

namespace infogain {
namespace {

using namespace fixtures;  // the play-tennis table, its tree and the run helpers

// H(a/b) below is the two-class entropy -p log2 p - (1-p) log2 (1-p) of p = a/b:
// H(2/5) = 0.4 * 1.321928 + 0.6 * 0.736966 = 0.970951, H(1/3) = 0.918296, H(9/14) = 0.940286.
const std::string kPlayTennisSteps =
    "| node root: 14 rows: 1 2 3 4 5 6 7 8 9 10 11 12 13 14\n"
    "|   [9+, 5-] entropy 0.940286\n"
    "|   gain Outlook      0.246750\n"
    "|   gain Temperature  0.029223\n"
    "|   gain Humidity     0.151836\n"
    "|   gain Wind         0.048127\n"
    "|   split on Outlook: the largest gain\n"
    // Sunny days 1 2 8 9 11. Temperature: hot 2 no, mild 1:1, cool 1 yes: 0.970951 - 2/5 * 1.
    // Humidity: high 3 no, normal 2 yes, both pure. Wind: weak (1 8 9) 1:2, strong (2 11) 1:1:
    // 0.970951 - (3/5 * 0.918296 + 2/5 * 1) = 0.970951 - 0.950978.
    "| node Outlook=sunny: 5 rows: 1 2 8 9 11\n"
    "|   [2+, 3-] entropy 0.970951\n"
    "|   gain Temperature  0.570951\n"
    "|   gain Humidity     0.970951\n"
    "|   gain Wind         0.019973\n"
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
    // Rain days 4 5 6 10 14. Temperature: hot none, mild (4 10 14) 2:1, cool (5 6) 1:1; Humidity:
    // high (4 14) 1:1, normal (5 6 10) 2:1; both 0.970951 - (3/5 * 0.918296 + 2/5 * 1). Wind:
    // weak (4 5 10) all yes, strong (6 14) all no, so it gains the whole 0.970951.
    "| node Outlook=rain: 5 rows: 4 5 6 10 14\n"
    "|   [3+, 2-] entropy 0.970951\n"
    "|   gain Temperature  0.019973\n"
    "|   gain Humidity     0.019973\n"
    "|   gain Wind         0.970951\n"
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
  EXPECT_EQ(result.out, kPlayTennisSteps + kTextbookTree);
  EXPECT_EQ(result.err, "");
}

TEST(TreeSteps, GiveTheReasonOfEveryChoiceAndLeaf) {
  // The last node of a chain of splits on samples alike in every attribute.
  const std::string chainEnd = "| node Outlook=s, Temperature=h, Humidity=h, Wind=w: 2 rows: 1 2\n";
  struct {
    const char* what;
    std::string input, steps, err;
  } cases[] = {
      {"Temperature and Wind both gain H(1/2) = 1: the earlier one, and the tie is named",
       kNames + "1 sunny hot high weak yes\n2 sunny cool high strong no\nend\n",
       "| node root: 2 rows: 1 2\n"
       "|   [1+, 1-] entropy 1.000000\n"
       "|   gain Outlook      0.000000\n"
       "|   gain Temperature  1.000000\n"
       "|   gain Humidity     0.000000\n"
       "|   gain Wind         1.000000\n"
       "|   split on Temperature: the largest gain, tied with Wind; the earliest candidate wins\n"
       "| node Temperature=hot: 1 row: 1\n"
       "|   [1+, 0-] entropy 0.000000\n"
       "|   leaf yes: every row is yes\n"
       "| node Temperature=cool: 1 row: 2\n"
       "|   [0+, 1-] entropy 0.000000\n"
       "|   leaf no: every row is no\n",
       ""},
      {"all gains 0: the first candidate at every level, then the majority of a 1:1 tie, yes",
       kNames + "1 s h h w yes\n2 s h h w no\nend\n",
       "| node root: 2 rows: 1 2\n"
       "|   [1+, 1-] entropy 1.000000\n"
       "|   gain Outlook      0.000000\n"
       "|   gain Temperature  0.000000\n"
       "|   gain Humidity     0.000000\n"
       "|   gain Wind         0.000000\n"
       "|   split on Outlook: no gain is above 0, so the first candidate\n"
       "| node Outlook=s: 2 rows: 1 2\n"
       "|   [1+, 1-] entropy 1.000000\n"
       "|   gain Temperature  0.000000\n"
       "|   gain Humidity     0.000000\n"
       "|   gain Wind         0.000000\n"
       "|   split on Temperature: no gain is above 0, so the first candidate\n"
       "| node Outlook=s, Temperature=h: 2 rows: 1 2\n"
       "|   [1+, 1-] entropy 1.000000\n"
       "|   gain Humidity  0.000000\n"
       "|   gain Wind      0.000000\n"
       "|   split on Humidity: no gain is above 0, so the first candidate\n"
       "| node Outlook=s, Temperature=h, Humidity=h: 2 rows: 1 2\n"
       "|   [1+, 1-] entropy 1.000000\n"
       "|   gain Wind  0.000000\n"
       "|   split on Wind: no gain is above 0, so the first candidate\n" +
           chainEnd +
           "|   [1+, 1-] entropy 1.000000\n"
           "|   leaf yes: no attribute left, the majority (a tie goes to yes)\n",
       ""},
      // Root 4:2, H(1/3) = 0.918296. Outlook: sunny (1 2 3) 1:2, rain (4 5 6) pure: 0.918296 / 2.
      // Temperature: hot (1 2 4 5) 2:2, cool (3) and mild (6) pure: 0.918296 - 4/6 = 0.251629.
      // The sunny days have no mild one: that branch is a leaf of their majority, no.
      {"a value no row reaches: a leaf of the parent's majority",
       kNames + "1 sunny hot high weak no\n2 sunny hot high weak no\n3 sunny cool high weak yes\n"
                "4 rain hot high weak yes\n5 rain hot high weak yes\n6 rain mild high weak yes\nend\n",
       "| node root: 6 rows: 1 2 3 4 5 6\n"
       "|   [4+, 2-] entropy 0.918296\n"
       "|   gain Outlook      0.459148\n"
       "|   gain Temperature  0.251629\n"
       "|   gain Humidity     0.000000\n"
       "|   gain Wind         0.000000\n"
       "|   split on Outlook: the largest gain\n"
       "| node Outlook=sunny: 3 rows: 1 2 3\n"
       "|   [1+, 2-] entropy 0.918296\n"
       "|   gain Temperature  0.918296\n"
       "|   gain Humidity     0.000000\n"
       "|   gain Wind         0.000000\n"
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
       ""},
      {"a split attribute without a column gets no branches",
       "id Outlook Temp Humidity Wind class\n1 sunny hot high weak yes\n2 sunny hot high weak no\nend\n",
       "| node root: 2 rows: 1 2\n"
       "|   [1+, 1-] entropy 1.000000\n"
       "|   gain Outlook      0.000000\n"
       "|   gain Temperature  0.000000\n"
       "|   gain Humidity     0.000000\n"
       "|   gain Wind         0.000000\n"
       "|   split on Outlook: no gain is above 0, so the first candidate\n"
       "| node Outlook=sunny: 2 rows: 1 2\n"
       "|   [1+, 1-] entropy 1.000000\n"
       "|   gain Temperature  0.000000\n"
       "|   gain Humidity     0.000000\n"
       "|   gain Wind         0.000000\n"
       "|   split on Temperature: no gain is above 0, so the first candidate\n"
       "|   no attribute column is titled Temperature: no branches\n",
       missingAttribute("Temperature") + kNotFound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Result plain = runOn(c.input);
    const Result result = runOn(c.input, kMaxTreeNodes, true);
    EXPECT_EQ(result.out, c.steps + plain.out);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(plain.err, c.err);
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
