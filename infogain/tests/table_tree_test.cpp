// ID3 on a coded table: the entropy of class counts, trees worked out by hand (several classes, a
// majority tie, an empty branch, a class column titled yes), agreement with the classic run on
// random weather tables, the node limit, wide tables and the classification of test rows.
#include "table_tree.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>

#include "common/table.hpp"
#include "fixtures.hpp"
#include "id3_tree.hpp"
#include "tree_printer.hpp"

namespace infogain {
namespace {

CodedTable coded(const std::string& csv, const ColumnChoice& choice = {}) {
  return codeTrainingTable(common::parseTable(csv, "t.csv"), choice);
}

// The run's standard output for a table: the heading, the outline, an empty line, the size.
std::string treeText(const CodedTable& table, const TableTree& tree) {
  std::ostringstream out;
  printTableTree(tree, table, out);
  return fixtures::tree(out.str(), static_cast<int>(tree.nodes.size()));
}

std::string treeOf(const std::string& csv, const ColumnChoice& choice = {}) {
  const CodedTable table = coded(csv, choice);
  return treeText(table, growTableTree(table));
}

TEST(ClassEntropy, IsTheBase2EntropyOfTheCounts) {
  struct {
    std::vector<std::uint64_t> counts;
    double entropy;  // worked out with python3
  } cases[] = {
      {{9, 5}, 0.94028595867063092},    // the play-tennis table
      {{1, 1, 1}, 1.5849625007211563},  // log2 3
      {{2, 1, 2}, 1.5219280948873621},
      {{4, 0, 0}, 0.0},  // one class only
      {{0, 3}, 0.0},
      {{}, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.counts.size());
    EXPECT_NEAR(classEntropy(c.counts), c.entropy, 1e-15);
  }
}

TEST(ClassEntropy, EqualsTheClassicFormulaBitForBit) {
  // The classic run's entropy of P yes and N other rows, against the class counts either way round.
  for (std::uint64_t p = 0; p <= 30; ++p) {
    for (std::uint64_t n = 0; n <= 30; ++n) {
      SampleTable samples{{"id", "Outlook", "Temperature", "Humidity", "Wind", "class"}};
      for (std::uint64_t r = 0; r < p + n; ++r)
        samples.push_back({"1", "s", "h", "h", "w", r < p ? "yes" : "no"});
      SCOPED_TRACE(std::to_string(p) + ":" + std::to_string(n));
      EXPECT_EQ(classEntropy({p, n}), entropy(samples));
      EXPECT_EQ(classEntropy({n, p}), entropy(samples));
    }
  }
}

TEST(GrowTableTree, GrowsTheTreesWorkedOutByHand) {
  struct {
    const char* what;
    std::string csv;
    ColumnChoice choice;
    std::string tree;
  } cases[] = {
      // Classes A 2, B 1, C 2: H = 1.521928. a leaves x (A, B: 1 bit) of weight 2/5, y and z pure:
      // gain 1.121928; b leaves p (A, C, A) 3/5 * 0.918296 + q (B, C) 2/5 * 1: gain 0.570951.
      {"three classes",
       "a,b,c\nx,p,A\nx,q,B\ny,p,C\ny,q,C\nz,p,A\n",
       {},
       fixtures::tree("a\n\tx\n\t\tb\n\t\tp\n\t\t\tA\n\t\tq\n\t\t\tB\n\ty\n\t\tC\n\tz\n\t\tA\n", 6)},
      {"a majority tie goes to the class that comes first in the file, here B",
       "a,c\nx,B\nx,A\n",
       {},
       fixtures::tree("a\n\tx\n\t\tB\n", 2)},
      {"the majority without a tie", "a,c\nx,B\nx,A\nx,A\n", {}, fixtures::tree("a\n\tx\n\t\tA\n", 2)},
      // Classes no 2, yes 4: o gains 0.918296 - 3/6 * 0.918296 = 0.459148 (sunny 2:1, rain pure), t
      // 0.918296 - 4/6 = 0.251629. The sunny rows have no mild one: a leaf of their majority, no.
      {"a value no row of a node has: the node's majority",
       "o,t,c\nsunny,hot,no\nsunny,hot,no\nsunny,cool,yes\nrain,hot,yes\nrain,hot,yes\nrain,mild,yes\n",
       {},
       fixtures::tree(
           "o\n\tsunny\n\t\tt\n\t\thot\n\t\t\tno\n\t\tcool\n\t\t\tyes\n\t\tmild\n\t\t\tno\n\train\n\t\tyes\n",
           6)},
      // The column names are no row: a class column titled yes counts like any other.
      {"a class column titled yes",
       "o,yes\ns,yes\ns,yes\nr,no\n",
       {},
       fixtures::tree("o\n\ts\n\t\tyes\n\tr\n\t\tno\n", 3)},
      {"no attribute left at the root: the majority",
       "a,c\nx,p\ny,q\nz,q\n",
       {std::nullopt, "a"},
       fixtures::tree("q\n", 1)},
      {"a missing value is a value",
       "a,c\n?,p\nx,q\n?,p\n",
       {},
       fixtures::tree("a\n\t?\n\t\tp\n\tx\n\t\tq\n", 3)},
      // The identifier gains the whole entropy, so without --ignore it is the root.
      {"an identifier column wins",
       "id,a,c\n1,x,p\n2,x,q\n3,y,q\n",
       {},
       fixtures::tree("id\n\t1\n\t\tp\n\t2\n\t\tq\n\t3\n\t\tq\n", 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(treeOf(c.csv, c.choice), c.tree);
  }
}

// A weather table of `rows` random rows in the classic run's words and as CSV, its first row yes
// (so that a majority tie goes to yes in both) and its values from small sets, so that ties of
// gains and branches no row reaches are common.
struct RandomTable {
  std::string words, csv;
};
RandomTable randomTable(std::mt19937& random, int rows) {
  const char* values[4][3] = {{"sunny", "overcast", "rain"},
                              {"hot", "mild", "cool"},
                              {"high", "normal", "x"},
                              {"weak", "strong", "y"}};
  RandomTable table{fixtures::kNames, "id,Outlook,Temperature,Humidity,Wind,class\n"};
  for (int r = 1; r <= rows; ++r) {
    std::string words = std::to_string(r), csv = words;
    for (int a = 0; a < 4; ++a) {
      const unsigned choices = a < 2 ? 3 : 2 + random() % 2;  // Humidity and Wind: 2 or 3 values
      const char* value = values[a][random() % choices];
      words += std::string(" ") + value;
      csv += std::string(",") + value;
    }
    const char* label = r == 1 || (r < rows && random() % 2) ? "yes" : "no";  // two classes at least
    table.words += words + " " + label + "\n";
    table.csv += csv + "," + label + "\n";
  }
  table.words += "end\n";
  return table;
}

TEST(GrowTableTree, AgreesWithTheClassicRunOnWeatherTables) {
  std::mt19937 random(20261225);
  for (int trial = 0; trial < 400; ++trial) {
    const RandomTable table = randomTable(random, 2 + trial % 40);
    SCOPED_TRACE(table.words);
    const fixtures::Result classic = fixtures::runOn(table.words);
    ASSERT_EQ(classic.status, 0);
    EXPECT_EQ(treeOf(table.csv, {std::nullopt, "id"}), classic.out);
  }
}

TEST(GrowTableTree, CountsAWideAttributeOfManyClassesByGroupingItsRows) {
  // 1,100 values of A (two rows each) and 1,000 classes pass a table of a million counts. Each
  // value of A is pure, and so is each of D (the class itself): both gain the whole entropy, so
  // A, the earlier, wins; a miscount of A would lower its gain and let D win.
  const auto named = [](char letter, int number) {
    return std::string(1, letter).append(std::to_string(number));
  };
  std::string csv = "A,D,class\n";
  for (int r = 0; r < 2200; ++r) {
    const std::string label = named('k', (r / 2) % 1000);
    csv.append(named('a', r / 2)).append(",").append(label).append(",").append(label).append("\n");
  }
  const CodedTable table = coded(csv);
  const TableTree tree = growTableTree(table);
  ASSERT_EQ(tree.nodes.size(), 1101u);
  EXPECT_EQ(tree.nodes[0].attribute, 0u);
  for (std::uint32_t value = 0; value < 1100; ++value) {
    const TableNode& leaf = tree.nodes[tree.nodes[0].firstChild + value];
    ASSERT_TRUE(leaf.isLeaf());
    EXPECT_EQ(table.classes.values[leaf.label], named('k', static_cast<int>(value % 1000)));
  }
}

TEST(GrowTableTree, SplitsAWideTableOnEveryColumnInTurnWithoutNesting) {
  // Two rows alike in 2,000 attributes but of two classes: a chain of 2,000 splits of one branch
  // each, then a 1:1 tie, p.
  std::string header, row;
  for (int a = 0; a < 2000; ++a) {
    header.append("a").append(std::to_string(a)).append(",");
    row += "v,";
  }
  const CodedTable table = coded(header + "c\n" + row + "p\n" + row + "q\n");
  const TableTree tree = growTableTree(table);
  ASSERT_EQ(tree.nodes.size(), 2001u);
  EXPECT_EQ(tree.nodes[1999].attribute, 1999u);
  EXPECT_TRUE(tree.nodes[2000].isLeaf());
  EXPECT_EQ(table.classes.values[tree.nodes[2000].label], "p");
  const std::string text = treeText(table, tree);
  EXPECT_TRUE(
      text.ends_with(std::string(2000, '\t') + "v\n" + std::string(2001, '\t') + "p\n\ntree_size:2001\n"));
}

TEST(GrowTableTree, RefusesATreePastItsNodeLimit) {
  // The root splits on a (3 values), then x splits on b (2 values): 6 nodes.
  const CodedTable table = coded("a,b,c\nx,p,A\nx,q,B\ny,p,C\nz,p,A\n");
  EXPECT_EQ(growTableTree(table, {}, 6).nodes.size(), 6u);
  struct {
    std::size_t limit;
    const char* attribute;
    std::size_t values;
  } cases[] = {{5, "b", 2}, {3, "a", 3}, {1, "a", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    try {
      growTableTree(table, {}, c.limit);
      ADD_FAILURE() << "not refused";
    } catch (const TreeTooLarge& tooLarge) {
      EXPECT_EQ(tooLarge.attribute, c.attribute);
      EXPECT_EQ(tooLarge.values, c.values);
    }
  }
}

TEST(ClassifyRow, FollowsTheBranchesOrStopsAtAValueWithoutOne) {
  const CodedTable table = coded("a,b,c\nx,p,A\nx,q,B\ny,p,C\ny,q,C\nz,p,A\n");
  const TableTree tree = growTableTree(table);
  const CodedTestRows rows =
      codeTestRows(common::parseTable("c,b,a\nA,p,x\nA,q,x\nC,r,y\nC,r,x\nA,p,w\n", "test.csv"), table);
  const std::optional<std::uint32_t> expected[] = {0, 1, 2, std::nullopt, std::nullopt};  // A, B, C
  for (std::size_t row = 0; row < rows.rowCount(); ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(classifyRow(tree, rows, row), expected[row]);
  }
}

}  // namespace
}  // namespace infogain
