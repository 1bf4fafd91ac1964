// Reading a learner's points or distance matrix, and the one line that refuses a file.
#include "data_reader.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/table.hpp"

namespace medoids {
namespace {

PamData points(const char* name, const char* text, std::optional<std::string_view> label = std::nullopt,
               Metric metric = Metric::kEuclidean) {
  return readPoints(common::parseTable(text, name), metric, label);
}

PamData matrix(const char* name, const char* text) {
  return readDistanceMatrix(common::parseTable(text, name));
}

TEST(ReadPoints, TakesTheNumericColumnsAndTheLastOtherAsLabel) {
  const struct {
    const char* name;
    const char* text;
    std::optional<std::string_view> label;
    std::vector<std::string> coordinates;
    std::string labelColumn;
    std::vector<std::string> unused;
    std::vector<std::string> labels;
    double distance;  // between the two points
  } cases[] = {
      {"p.csv", "x,y,kind\n1,1,red\n4,5,blue\n", {}, {"x", "y"}, "kind", {}, {"red", "blue"}, 5},
      // The last non-numeric column is the label, unless --label names another.
      {"p.csv",
       "id,x,kind,note,y\na,0,red,n1,0\nb,3,red,n2,4\n",
       {},
       {"x", "y"},
       "note",
       {"id", "kind"},
       {"n1", "n2"},
       5},
      {"p.csv",
       "id,x,kind,note,y\na,0,red,n1,0\nb,3,red,n2,4\n",
       "kind",
       {"x", "y"},
       "kind",
       {"id", "note"},
       {"red", "red"},
       5},
      // A numeric class column is a coordinate unless --label names it.
      {"p.csv", "x,y,class\n0,0,1\n3,4,1\n", {}, {"x", "y", "class"}, "", {}, {}, 5},
      {"p.csv", "x,y,class\n0,0,1\n3,4,2\n", "class", {"x", "y"}, "class", {}, {"1", "2"}, 5},
      // ARFF: a nominal attribute is the label; a missing label stays "?".
      {"f.arff",
       "@relation f\n@attribute w numeric\n@attribute kind {a,b}\n@data\n1,a\n4,?\n",
       {},
       {"w"},
       "kind",
       {},
       {"a", "?"},
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const PamData data = points(c.name, c.text, c.label);
    EXPECT_TRUE(data.points);
    EXPECT_EQ(data.file, c.name);
    EXPECT_EQ(data.names, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(data.coordinates, c.coordinates);
    EXPECT_EQ(data.labelColumn, c.labelColumn);
    EXPECT_EQ(data.unusedColumns, c.unused);
    EXPECT_EQ(data.labels, c.labels);
    ASSERT_EQ(data.distances.size(), 2u);
    EXPECT_EQ(data.distances(1, 0), c.distance);
  }
  // Manhattan: 3 + 4.
  EXPECT_EQ(points("p.csv", "x,y\n0,0\n3,4\n", {}, Metric::kManhattan).distances(0, 1), 7);
}

TEST(ReadDistanceMatrix, NamesTheObjectsByTheHeader) {
  const struct {
    const char* name;
    const char* text;
    std::vector<std::string> names;
    double distance;  // between the last two objects
  } cases[] = {
      {"m.csv", "A,B,C\n0,1,2\n1,0,3\n2,3,0\n", {"A", "B", "C"}, 3},
      // As R's write.csv writes it: an empty first name, and a first column of the names.
      {"m.csv", "\"\",\"A\",\"B\"\n\"A\",0,1.5\n\"B\",1.5,0\n", {"A", "B"}, 1.5},
      // Blanks around a number and a leading + are taken, as the table reader takes them.
      {"m.csv", "P,Q\n 0 ,+2\n2 , 0\n", {"P", "Q"}, 2},
      {"d.arff", "@relation d\n@attribute P numeric\n@attribute Q numeric\n@data\n0,2\n2,0\n", {"P", "Q"}, 2},
      // A first column that is numbers equal to the names is a column of names too.
      {"m.csv", "id,1,2\n1,0,4\n2,4,0\n", {"1", "2"}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const PamData data = matrix(c.name, c.text);
    EXPECT_FALSE(data.points);
    EXPECT_EQ(data.names, c.names);
    EXPECT_TRUE(data.labels.empty());
    ASSERT_EQ(data.distances.size(), c.names.size());
    EXPECT_EQ(data.distances(c.names.size() - 1, c.names.size() - 2), c.distance);
  }
  // -0 is 0, not a negative distance, and prints as 0.
  const PamData zero = matrix("m.csv", "A,B\n0,-0\n-0,0\n");
  EXPECT_FALSE(std::signbit(zero.distances(0, 1)));
}

// Each refusal is one line naming the file, and for a cell its line, row and column; the first
// problem in the file's order is the one named.
TEST(ReadData, RefusesABadFileWithOneLine) {
  const struct {
    bool distances;
    const char* name;
    const char* text;
    std::optional<std::string_view> label;
    const char* message;
  } cases[] = {
      {true,
       "m.csv",
       "A,B,C\n0,1,2\n1,0,3\n",
       {},
       "m.csv: 3 columns of distances but 2 rows (a distance matrix is square)"},
      {true,
       "m.csv",
       "A,B\n0,1\n1,0\n1,1\n",
       {},
       "m.csv: 2 columns of distances but 3 rows (a distance matrix is square)"},
      {true, "m.csv", "A,B\n0,x\n1,0\n", {}, "m.csv, line 2: row A, column B: x is not a distance"},
      {true, "m.csv", "A,B\n0,1\n?,0\n", {}, "m.csv, line 3: row B, column A: ? is not a distance"},
      {true, "m.csv", "A,B\n0,-1\n-1,0\n", {}, "m.csv, line 2: row A, column B: negative distance -1"},
      {true,
       "m.csv",
       "A,B\n0,1\n1,2\n",
       {},
       "m.csv, line 3: row B, column B: 2 on the diagonal, where 0 belongs"},
      {true,
       "m.csv",
       "A,B,C\n0,1,2\n1,0,3\n2,4,0\n",
       {},
       "m.csv, line 4: row C, column B: 4, but row B, column C (line 3) holds 3"},
      {true,
       "d.arff",
       "@relation d\n@attribute A numeric\n@attribute B numeric\n@data\n0,1\n\n2,0\n",
       {},
       "d.arff, line 7: row B, column A: 2, but row A, column B (line 5) holds 1"},
      {true,
       "m.csv",
       ",A,B\nA,0,1\nC,1,0\n",
       {},
       "m.csv, line 3: the first column holds C where B is expected (a first column names the rows as the "
       "header "
       "names the columns)"},
      {true,
       "m.csv",
       "A,B\n0,1e308\n1e308,0\n",
       {},
       "m.csv: distances up to 1e+308 are too large to be added up over 2 objects"},
      {false, "p.csv", "name,kind\na,x\nb,y\n", {}, "p.csv: no numeric column to measure distances on"},
      {false, "p.csv", "x,kind\n1,a\n2,b\n", "x", "p.csv: no numeric column to measure distances on"},
      {false,
       "p.csv",
       "x,y\n1,2\n?,3\n",
       {},
       "p.csv, line 3: row 2, column x: a missing value (every coordinate is needed)"},
      {false, "p.csv", "x,y\n1,2\n3,4\n", "kind", "p.csv: no column kind (its columns: x, y)"},
      {false,
       "p.csv",
       "x,y\n1e200,0\n-1e200,0\n",
       {},
       "p.csv: distances up to inf are too large to be added up over 2 objects"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      if (c.distances) {
        matrix(c.name, c.text);
      } else {
        points(c.name, c.text, c.label);
      }
      ADD_FAILURE() << "taken";
    } catch (const common::TableError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace medoids
