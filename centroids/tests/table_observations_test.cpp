// Reading a table as points: which columns are coordinates and which labels the rows, and the
// refusals, each naming the file (and line and column where there is one).
#include "table_observations.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/table.hpp"
#include "worker_pool.hpp"

using centroids::ColumnChoice;
using centroids::TableObservations;

namespace {

// Word columns and number columns alternate, so a test can tell selection by type from selection
// by position. The value red repeats, so an index into the distinct labels differs from a row
// number: the third row has label index 1, not 2.
const char kPoints[] =
    "id,x,kind,y,size\n"
    "p1,0,red,0.5,1\n"
    "p2,1,red,1.5,2\n"
    "p3,2,blue,2.5,3\n";

// Each point's coordinates, row by row.
std::vector<std::vector<double>> coordinatesOf(const TableObservations& observations) {
  // The table is copied into nested vectors so that one EXPECT_EQ can compare all of it and print
  // it on failure. The index j counts coordinates, not file columns: in kPoints with the default
  // choice, j = 1 is y, the fourth column of the file.
  std::vector<std::vector<double>> rows;
  for (int i = 0; i < observations.points.size(); ++i) {
    std::vector<double> row;
    for (int j = 0; j < observations.points.dimension(); ++j) row.push_back(observations.points.value(i, j));
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

TEST(ReadTableObservations, TakesTheNumericColumnsAsCoordinatesAndAColumnAsTheLabel) {
  const common::Table table = common::parseTable(kPoints, "points.csv");
  const struct {
    const char* what;
    // The label column comes first, then the comma-separated names to leave out. No label given
    // means the default is picked.
    ColumnChoice choice;
    std::vector<std::string> coordinates;
    std::vector<std::vector<double>> points;
    const char* label;  // "" for none
    // The distinct label values, held as text even when the column is numeric: size gives "1",
    // "2", "3".
    std::vector<std::string> labels;
    // One entry per point, an index into the distinct values: {0, 0, 1} over {"red", "blue"} reads
    // red, red, blue.
    std::vector<std::uint32_t> rows;
    // Columns that are neither coordinate nor label and were not left out by request. With kind
    // and y ignored and id as the label, nothing remains to list.
    std::vector<std::string> unused;
  } cases[] = {
      {"the last column that is not numeric labels the rows; the other is not used",
       {},
       {"x", "y", "size"},
       {{0, 0.5, 1}, {1, 1.5, 2}, {2, 2.5, 3}},
       "kind",
       {"red", "blue"},
       {0, 0, 1},
       {"id"}},
      {"--label picks another",
       {"id", ""},
       {"x", "y", "size"},
       {{0, 0.5, 1}, {1, 1.5, 2}, {2, 2.5, 3}},
       "id",
       {"p1", "p2", "p3"},
       {0, 1, 2},
       {"kind"}},
      {"--label may pick a numeric column, which is then no coordinate",
       {"size", ""},
       {"x", "y"},
       {{0, 0.5}, {1, 1.5}, {2, 2.5}},
       "size",
       {"1", "2", "3"},
       {0, 1, 2},
       {"id", "kind"}},
      {"--ignore leaves columns out, the default label among them",
       {std::nullopt, "kind,y"},
       {"x", "size"},
       {{0, 1}, {1, 2}, {2, 3}},
       "id",
       {"p1", "p2", "p3"},
       {0, 1, 2},
       {}},
      {"without a column left that is not numeric, no label",
       {std::nullopt, "id,kind"},
       {"x", "y", "size"},
       {{0, 0.5, 1}, {1, 1.5, 2}, {2, 2.5, 3}},
       "",
       {},
       {},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TableObservations observations = centroids::readTableObservations(table, c.choice);
    EXPECT_EQ(observations.file, "points.csv");
    EXPECT_EQ(observations.coordinateNames, c.coordinates);
    // Exact comparison of doubles is sound here because halves and small integers have exact
    // binary forms.
    EXPECT_EQ(coordinatesOf(observations), c.points);
    EXPECT_EQ(observations.unusedNames, c.unused);
    // An empty expected name stands for no label, so its first character decides whether one must
    // be present.
    ASSERT_EQ(observations.labels.has_value(), *c.label != '\0');
    if (observations.labels) {
      EXPECT_EQ(observations.labels->column, c.label);
      EXPECT_EQ(observations.labels->values, c.labels);
      EXPECT_EQ(observations.labels->rows, c.rows);
    }
  }
}

TEST(ReadTableObservations, ReadsAnArffFileAlike) {
  // The same points and labels as kPoints, with the label a nominal attribute: its values come in
  // order of first appearance, a missing one as "?".
  const char* arff =
      "% the points of kPoints\n"
      "@relation points\n"
      "@attribute id string\n@attribute x numeric\n@attribute kind {blue,red}\n"
      "@attribute y real\n@attribute size integer\n"
      "@data\n"
      "p1,0,red,0.5,1\np2,1,?,1.5,2\np3,2,blue,2.5,3\n";
  // The parsed table is a temporary that ends with this statement, so the checks below need
  // observations that do not refer back to it.
  const TableObservations observations =
      centroids::readTableObservations(common::parseTable(arff, "p.arff"), {});
  EXPECT_EQ(observations.coordinateNames, (std::vector<std::string>{"x", "y", "size"}));
  EXPECT_EQ(coordinatesOf(observations),
            (std::vector<std::vector<double>>{{0, 0.5, 1}, {1, 1.5, 2}, {2, 2.5, 3}}));
  // This must stop the test on failure, since the next lines dereference the optional.
  ASSERT_TRUE(observations.labels);
  // A missing label is accepted as a value of its own, unlike a missing coordinate, which is
  // refused.
  EXPECT_EQ(observations.labels->values, (std::vector<std::string>{"red", "?", "blue"}));
  EXPECT_EQ(observations.labels->rows, (std::vector<std::uint32_t>{0, 1, 2}));
}

TEST(ReadTableObservations, RefusesATableItCannotClusterWithOneLine) {
  const struct {
    const char* what;
    const char* name;
    const char* file;
    ColumnChoice choice;
    const char* message;
  } cases[] = {
      {"no numeric column",
       "t.csv",
       "name,kind\na,b\nc,d\n",
       {},
       "t.csv: no numeric column to cluster on (the coordinates are the numeric columns)"},
      {"every numeric column left out",
       "t.csv",
       "x,kind\n1,b\n2,d\n",
       {std::nullopt, "x"},
       "t.csv: no numeric column to cluster on (the coordinates are the numeric columns)"},
      // Line 3 holds the earliest missing coordinate (y); line 4 another, in an earlier column.
      {"a missing coordinate",
       "t.csv",
       "x,y,kind\n0,0,a\n0,?,a\n?,1,b\n",
       {},
       "t.csv, line 3: a missing value (?) in column y; every coordinate is needed (--ignore leaves a "
       "column out)"},
      {"a missing coordinate in an ARFF file",
       "t.arff",
       "@relation t\n@attribute x numeric\n@attribute y numeric\n@data\n1,2\n% a comment\n3,?\n",
       {},
       "t.arff, line 7: a missing value (?) in column y; every coordinate is needed (--ignore leaves a "
       "column out)"},
      {"a word in an ARFF numeric attribute",
       "t.arff",
       "@relation t\n@attribute x numeric\n@attribute y numeric\n@data\n1,2\n3,many\n",
       {},
       "t.arff, line 6: many in column y is not a number"},
      {"an unknown label column", "t.csv", "x,y\n1,2\n", {"z", ""}, "t.csv: no column z (its columns: x, y)"},
      {"an unknown column to leave out",
       "t.csv",
       "x,y\n1,2\n",
       {std::nullopt, "x,w"},
       "t.csv: no column w (its columns: x, y)"},
  };
  for (const auto& c : cases) {
    for (const int threads : {1, 3}) {
      SCOPED_TRACE(testing::Message() << c.what << ", " << threads << " threads");
      centroids::WorkerPool pool(threads);
      try {
        // Parsing sits inside the try as well, so a refusal by either call is checked against the
        // same message.
        centroids::readTableObservations(common::parseTable(c.file, c.name), c.choice, &pool);
        // Reached only when nothing was thrown; it records the failure and lets the remaining
        // cases run.
        ADD_FAILURE() << "not refused";
      } catch (const common::TableError& error) {
        EXPECT_EQ(std::string(error.what()), c.message);
      }
    }
  }
}
