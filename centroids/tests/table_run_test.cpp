// A whole run on a table: the report of small tables worked by hand (labels, columns left out,
// standardised, drawn starting rows), the one line for tables that cannot be clustered, the
// options refused before anything is read, and the same bytes on any number of threads.
#include "table_run.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/program.hpp"
#include "common/run_state.hpp"
#include "common/testing/support.hpp"
#include "run.hpp"

using centroids::TableRunSettings;
using common::testing::gbkToUtf8;

namespace {

// The console output of clustering the table `file` named `name`, turned into UTF-8.
std::string clusterText(const std::string& file, const std::string& name, TableRunSettings settings,
                        bool steps = false) {
  std::ostringstream out;
  if (steps) settings.steps = common::Steps(&out);
  centroids::clusterTable(common::parseTable(file, name), out, settings);
  return gbkToUtf8(out.str());
}

TableRunSettings withK(int k) {
  TableRunSettings settings;
  settings.clusterCount = k;
  return settings;
}

// The worked example of observations.txt as a table: a name, the two coordinates, a label.
const char kFour[] =
    "id,x,y,kind\n"
    "p1,0,0,red\n"
    "p2,0,1,red\n"
    "p3,10,10,blue\n"
    "p4,10,11,blue\n";

const char kFourReport[] =
    "Points: 4 rows of four.csv, clustered into k = 2\n"
    "Coordinates: x, y\n"
    "Labels: column kind\n"
    "Not used: id\n"
    "\n"
    "---- 第1个聚类 ----\n聚类中心：0,0.5\n1: 0,0 red\n2: 0,1 red\n\n"
    "---- 第2个聚类 ----\n聚类中心：10,10.5\n3: 10,10 blue\n4: 10,11 blue\n\n"
    "Labels per cluster (rows: cluster, columns: the values of kind; counts):\n"
    "cluster,red,blue\n"
    "1,2,0\n"
    "2,0,2\n";

}  // namespace

TEST(ClusterTable, ReportsTheRowsOfEachClusterAndTheLabelsPerCluster) {
  EXPECT_EQ(clusterText(kFour, "four.csv", withK(2)), kFourReport);
}

TEST(ClusterTable, ReadsTheSameTableFromAnArffFile) {
  const char* arff =
      "@relation four\n"
      "@attribute id string\n@attribute x numeric\n@attribute y numeric\n@attribute kind {red,blue}\n"
      "@data\np1,0,0,red\np2,0,1,red\np3,10,10,blue\np4,10,11,blue\n";
  std::string expected = kFourReport;
  expected.replace(expected.find("four.csv"), 8, "four.arff");
  EXPECT_EQ(clusterText(arff, "four.arff", withK(2)), expected);
}

TEST(ClusterTable, FollowsTheColumnsChosen) {
  TableRunSettings byName = withK(2);
  byName.columns.label = "id";
  TableRunSettings onlyX = withK(2);
  onlyX.columns.ignored = "y";
  const struct {
    const char* what;
    TableRunSettings settings;
    const char* report;
  } cases[] = {
      {"--label id: the names label the rows, kind is not used", byName,
       "Points: 4 rows of four.csv, clustered into k = 2\nCoordinates: x, y\nLabels: column id\n"
       "Not used: kind\n\n"
       "---- 第1个聚类 ----\n聚类中心：0,0.5\n1: 0,0 p1\n2: 0,1 p2\n\n"
       "---- 第2个聚类 ----\n聚类中心：10,10.5\n3: 10,10 p3\n4: 10,11 p4\n\n"
       "Labels per cluster (rows: cluster, columns: the values of id; counts):\n"
       "cluster,p1,p2,p3,p4\n1,1,1,0,0\n2,0,0,1,1\n"},
      // x alone: 0, 0, 10, 10, the first two the centres. Pass 1: every point ties or is nearer
      // the first, which moves to 5; the second keeps 0. Pass 2: the zeros go to 0, the tens stay
      // at 5 and move to 10. Pass 3 moves nothing.
      {"--ignore y: one coordinate, the first cluster left empty in pass 1", onlyX,
       "Points: 4 rows of four.csv, clustered into k = 2\nCoordinates: x\nLabels: column kind\n"
       "Not used: id\n\n"
       "---- 第1个聚类 ----\n聚类中心：10\n3: 10 blue\n4: 10 blue\n\n"
       "---- 第2个聚类 ----\n聚类中心：0\n1: 0 red\n2: 0 red\n\n"
       "Labels per cluster (rows: cluster, columns: the values of kind; counts):\n"
       "cluster,red,blue\n1,0,2\n2,2,0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(clusterText(kFour, "four.csv", c.settings), c.report);
  }
}

TEST(ClusterTable, StandardisedLetsTheNarrowColumnCountAsMuchAsTheWideOne) {
  // Size 1 or 5, weight 200 to 240, the first two rows the starting centres.
  // In the original units weight decides: pass 1 gives row 3 (1, 230) to (5, 210) (16 + 400 <
  // 0 + 900) and row 4 too; its centre (11/3, 680/3) then loses row 2 to (1, 200) (116 < 279.6);
  // pass 3 moves nothing: {1, 2} around (3, 205) and {3, 4} around (3, 235).
  // Standardised: size has mean 3 and deviation 2, so -1, 1, -1, 1; weight mean 220 and
  // deviation sqrt(250), so -20, -10, 10, 20 over 15.8114. Row 3 (-1, 0.632) is 0 + 1.897^2 = 3.6
  // from row 1 (-1, -1.265) and 4 + 1.265^2 = 5.6 from row 2 (1, -0.632); row 4 is 3.6 from row 2:
  // {1, 3} around (1, 215) and {2, 4} around (5, 225), which the next pass keeps.
  const char* sizes =
      "size,weight,kind\n"
      "1,200,small\n"
      "5,210,big\n"
      "1,230,small\n"
      "5,240,big\n";
  TableRunSettings standardised = withK(2);
  standardised.standardise = true;
  const struct {
    const char* what;
    TableRunSettings settings;
    const char* report;
  } cases[] = {
      {"as they are", withK(2),
       "Points: 4 rows of sizes.csv, clustered into k = 2\nCoordinates: size, weight\nLabels: column kind\n\n"
       "---- 第1个聚类 ----\n聚类中心：3,205\n1: 1,200 small\n2: 5,210 big\n\n"
       "---- 第2个聚类 ----\n聚类中心：3,235\n3: 1,230 small\n4: 5,240 big\n\n"
       "Labels per cluster (rows: cluster, columns: the values of kind; counts):\n"
       "cluster,small,big\n1,1,1\n2,1,1\n"},
      {"standardised", standardised,
       "Points: 4 rows of sizes.csv, clustered into k = 2\n"
       "Coordinates: size, weight; standardised (the report gives centres and members in the original "
       "units)\nLabels: column kind\n\n"
       "---- 第1个聚类 ----\n聚类中心：1,215\n1: 1,200 small\n3: 1,230 small\n\n"
       "---- 第2个聚类 ----\n聚类中心：5,225\n2: 5,210 big\n4: 5,240 big\n\n"
       "Labels per cluster (rows: cluster, columns: the values of kind; counts):\n"
       "cluster,small,big\n1,2,0\n2,0,2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(clusterText(sizes, "sizes.csv", c.settings), c.report);
  }

  // The steps give each column's mean and deviation, and the centres in standardised units.
  const std::string steps = clusterText(sizes, "sizes.csv", standardised, true);
  EXPECT_NE(steps.find("|   size: mean 3, standard deviation 2\n"
                       "|   weight: mean 220, standard deviation 15.8114\n"
                       "| the centres below are in standardised units; the report gives them in the "
                       "original units\n"
                       "| start: centre j is row j, for j = 1 to 2\n"
                       "|   centre 1: -1,-1.26491\n"
                       "|   centre 2: 1,-0.632456\n"),
            std::string::npos)
      << steps;
}

TEST(ClusterTable, DrawsTheStartingRowsWithTheSeedGiven) {
  // Seed 1: 41 % 4 = 1 draws row 2, 18467 % 3 = 2 of rows 1, 3, 4 draws row 4. Pass 1 puts rows
  // 1 and 2 with (0, 1) (1 and 0 away) and rows 3 and 4 with (10, 11) (1 and 0): a sum of 2; pass 2
  // finds every row 0.25 from its centre and moves nothing.
  TableRunSettings settings = withK(2);
  settings.seed = 1;
  const std::string expected =
      "Points: 4 rows of four.csv, clustered into k = 2\nCoordinates: x, y\nLabels: column kind\n"
      "Not used: id\n\n"
      "| start: centre j is the row of draw j, for j = 1 to 2, seed 1; a draw r picks r % m, counted "
      "from 0, of the m rows not drawn yet, in file order\n"
      "|   draw 1: rand() = 41, 41 % 4 = 1: row 2\n"
      "|   draw 2: rand() = 18467, 18467 % 3 = 2: row 4\n"
      "|   centre 1: 0,1\n"
      "|   centre 2: 10,11\n"
      "| pass 1: 4 points changed cluster; sum of squared distances 2\n"
      "|   row 1 joined cluster 1\n"
      "|   row 2 joined cluster 1\n"
      "|   row 3 joined cluster 2\n"
      "|   row 4 joined cluster 2\n"
      "|   centre 1: 0,0.5 (2 members)\n"
      "|   centre 2: 10,10.5 (2 members)\n"
      "| pass 2: 0 points changed cluster; sum of squared distances 1\n"
      "|   centre 1: 0,0.5 (2 members)\n"
      "|   centre 2: 10,10.5 (2 members)\n"
      "| no centre moved in pass 2: done\n" +
      std::string(kFourReport).substr(std::string(kFourReport).find("---- "));
  EXPECT_EQ(clusterText(kFour, "four.csv", settings, true), expected);
}

TEST(ClusterTable, ShowsADrawOfTwoValuesForMoreThan32768Rows) {
  // 40,000 rows, seed 1: r = 41 x 32768 + 18467 = 1361955, and 1361955 % 40000 = 1955: row 1956,
  // whose coordinates are 1955 and 0.
  std::string file = "x,y\n";
  for (int i = 0; i < 40000; ++i) file += std::to_string(i) + ",0\n";
  TableRunSettings settings = withK(1);
  settings.seed = 1;
  const std::string steps = clusterText(file, "many.csv", settings, true);
  EXPECT_NE(steps.find("|   draw 1: rand() = 41, 18467, r = 41 x 32768 + 18467 = 1361955, 1361955 % 40000 = "
                       "1955: row 1956\n|   centre 1: 1955,0\n| pass 1: 40000 points changed cluster;"),
            std::string::npos)
      << steps.substr(0, 1000);
  EXPECT_EQ(steps.find("joined"), std::string::npos);  // more than 50 rows: only their count
}

TEST(ClusterTable, QuotesALabelAsCsvDoesWhereItMust) {
  // Labels with a comma, a quote, blanks at an end, and a plain one; k = 1 holds every row.
  const char* file =
      "x,kind\n"
      "1,\"a,b\"\n"
      "2,\"say \"\"hi\"\"\"\n"
      "3,\" c\"\n"
      "4,d e\n";
  const std::string report = clusterText(file, "q.csv", withK(1));
  EXPECT_NE(report.find("cluster,\"a,b\",\"say \"\"hi\"\"\",\" c\",d e\n1,1,1,1,1\n"), std::string::npos)
      << report;
}

TEST(ClusterTable, RefusesWhatCannotBeClusteredBeforePrintingAnything) {
  TableRunSettings five = withK(5);
  TableRunSettings standardised = withK(1);
  standardised.standardise = true;
  const struct {
    const char* what;
    const char* file;
    TableRunSettings settings;
    const char* message;
  } cases[] = {
      {"more clusters than rows", kFour, five, "t.csv: 5 clusters cannot be formed from 4 rows"},
      // 1e308 + 1.7e308 overflows: the mean would be infinite.
      {"a column too large to standardise", "x,y\n0,1e308\n1,1.7e308\n", standardised,
       "t.csv: the values of column y are too large to standardise"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ostringstream out;
    try {
      centroids::clusterTable(common::parseTable(c.file, "t.csv"), out, c.settings);
      ADD_FAILURE() << "not refused";
    } catch (const common::TableError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
    EXPECT_EQ(out.str(), "");
  }
}

TEST(RunTable, NamesAFileThatCannotBeUsedOnOneLineWithStatusOne) {
  common::testing::TempDir dir;
  common::testing::writeFile(dir.path() / "four.csv", kFour);
  common::testing::writeFile(dir.path() / "gap.csv", "x,y\n1,2\n3,?\n");
  const struct {
    const char* file;
    int k;
    int status;
    const char* err;
  } cases[] = {
      {"four.csv", 2, 0, ""},
      {"gap.csv", 1, 1,
       "centroids: gap.csv, line 3: a missing value (?) in column y; every coordinate is needed (--ignore "
       "leaves a column out)\n"},
      {"four.csv", 9, 1, "centroids: four.csv: 9 clusters cannot be formed from 4 rows\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    TableRunSettings settings = withK(c.k);
    settings.file = (dir.path() / c.file).string();
    std::ostringstream out, err;
    EXPECT_EQ(centroids::runTable(out, err, settings), c.status);
    std::string message = err.str();
    if (const std::size_t at = message.find(settings.file); at != std::string::npos)
      message.replace(at, settings.file.size(), c.file);
    EXPECT_EQ(message, c.err);
    EXPECT_EQ(out.str().empty(), c.status != 0);
  }
}

TEST(RunTable, ClustersATableOfOneNumericColumn) {
  // 0, 1 and 10 from 0 and 1: pass 1 gives 10 to the second centre, which moves to 5.5; pass 2
  // gives it 1 back (1 from 0, 20.25 from 5.5): {0, 1} around 0.5 and {10}; pass 3 keeps them.
  common::testing::TempDir dir;
  common::testing::writeFile(dir.path() / "one.csv", "x\n0\n1\n10\n");
  TableRunSettings settings = withK(2);
  settings.file = (dir.path() / "one.csv").string();
  std::ostringstream out, err;
  EXPECT_EQ(centroids::runTable(out, err, settings), 0) << err.str();
  const std::string report = gbkToUtf8(out.str());
  EXPECT_NE(report.find("Coordinates: x\n\n"
                        "---- 第1个聚类 ----\n聚类中心：0.5\n1: 0\n2: 1\n\n"
                        "---- 第2个聚类 ----\n聚类中心：10\n3: 10\n\n"),
            std::string::npos)
      << report;
  EXPECT_TRUE(report.ends_with("3: 10\n\n")) << report;  // no label, no table of labels
}

TEST(ClusterTable, PrintsTheSameBytesOnAnyNumberOfThreads) {
  // 30,000 rows around two points, labelled by the one they lie around: more member lines than
  // one window of pieces, and the windowed step on 12 threads.
  std::string file = "x,y,kind\n";
  for (int i = 0; i < 30000; ++i) {
    const bool far = i % 3 == 0;
    file += std::to_string((far ? 100 : 0) + i % 17) + ',' + std::to_string(i % 11) +
            (far ? ",far\n" : ",near\n");
  }
  std::string first;
  for (const int threads : {1, 2, 3, 12}) {
    SCOPED_TRACE(threads);
    TableRunSettings settings = withK(3);
    settings.threads = threads;
    const std::string report = clusterText(file, "many.csv", settings);
    if (first.empty()) first = report;
    EXPECT_EQ(report, first);
  }
  EXPECT_NE(first.find("\n30000: 11,2 near\n"), std::string::npos);
}

TEST(RunOnConsole, RefusesOptionsThatDoNotFitBeforeAnythingIsRead) {
  const auto options =
      [](std::vector<std::string> operands, std::map<std::string, std::uint64_t, std::less<>> values,
         std::map<std::string, std::string, std::less<>> words, std::set<std::string, std::less<>> flags) {
        common::Options result;
        result.operands = std::move(operands);
        result.values = std::move(values);
        result.words = std::move(words);
        result.flags = std::move(flags);
        return result;
      };
  const struct {
    const char* what;
    common::Options options;
    const char* problem;
  } cases[] = {
      {"--k without a file", options({}, {{"--k", 3}}, {}, {}),
       "--k needs a data file: centroids FILE.csv --k N"},
      {"--standardise without a file", options({}, {}, {}, {"--standardise"}),
       "--standardise needs a data file: centroids FILE.csv --k N"},
      {"--init without a file", options({}, {}, {{"--init", "random"}}, {}),
       "--init needs a data file: centroids FILE.csv --k N"},
      {"a file without --k", options({"four.csv"}, {}, {}, {}),
       "a data file needs --k N, the number of clusters"},
      {"--seed without --init random", options({"four.csv"}, {{"--k", 2}, {"--seed", 3}}, {}, {}),
       "--seed seeds the draws of --init random; the first k rows need none"},
      {"--seed with --init first",
       options({"four.csv"}, {{"--k", 2}, {"--seed", 3}}, {{"--init", "first"}}, {}),
       "--seed seeds the draws of --init random; the first k rows need none"},
      {"a label left out",
       options({"four.csv"}, {{"--k", 2}}, {{"--label", "kind"}, {"--ignore", "id,kind"}}, {}),
       "--label kind names a column that --ignore leaves out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::istringstream in;
    std::ostringstream out, err;
    common::Console console{in, out, err};
    try {
      centroids::runOnConsole(console, c.options);
      ADD_FAILURE() << "not refused";
    } catch (const common::UsageProblem& problem) {
      EXPECT_EQ(std::string(problem.what()), c.problem);
    }
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "");
  }
}

TEST(RunOnConsole, TakesColumnNamesTypedInUtf8InUtf8Mode) {
  // The table holds its text in GBK; a name typed on a UTF-8 console comes in UTF-8.
  common::testing::TempDir dir;
  common::testing::writeFile(dir.path() / "kinds.csv", "品种,x\n甲,0\n乙,1\n");
  common::Options options;
  options.operands = {(dir.path() / "kinds.csv").string()};
  options.values = {{"--k", 1}};
  const struct {
    const char* option;
    const char* expected;  // in the report, turned into UTF-8
  } cases[] = {{"--label", "Labels: column 品种\n"}, {"--ignore", "Coordinates: x\n\n"}};
  common::setTextMode(common::TextMode::kUtf8);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    options.words = {{c.option, "品种"}};
    std::istringstream in;
    std::ostringstream out, err;
    common::Console console{in, out, err};
    EXPECT_EQ(centroids::runOnConsole(console, options), 0) << err.str();
    EXPECT_NE(gbkToUtf8(out.str()).find(c.expected), std::string::npos) << gbkToUtf8(out.str());
  }
  common::setTextMode(common::TextMode::kGbk);
}
