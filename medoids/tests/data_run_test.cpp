// Runs on a learner's file: more objects than the report lists, one medoid, and the options that
// are refused before anything is printed.
#include "data_run.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/program.hpp"
#include "common/testing/support.hpp"
#include "run.hpp"

namespace medoids {
namespace {

// 21 points at 0, 1, ..., 20 of a line, one medoid by BUILD: the middle point, 10 (row 11), has
// the least total distance, 2 * (1 + ... + 10) = 110. From it every swap raises the total, by 1
// for the neighbours 9 and 11 (45 + 66 = 111), so the scan's best is the first of them, row 10.
TEST(RunOnData, ListsNeitherMatrixNorSwapsBeyondTwentyObjects) {
  std::string csv = "x,id\n";
  for (int x = 0; x <= 20; ++x) csv += std::to_string(x) + ",p" + std::to_string(x) + "\n";
  const PamData data = readPoints(common::parseTable(csv, "line.csv"), Metric::kEuclidean, {});
  std::ostringstream out;
  runOnData(out, data, {.k = 1, .build = true, .seed = 0}, common::Steps(&out));
  const std::string output = out.str();
  for (const char* line : {
           "Objects: 21 points of line.csv, named by their row; coordinates: x; euclidean distance\n"
           "Labels: column id\n"
           "Distance matrix: printed for up to 20 objects only\n"
           "Clusters wanted: k = 1\n\n"
           "| build 1: medoid 11, the least total distance to all objects, 110\n"
           "Initial medoids (BUILD): 11\n"
           "Total distance: 110\n\n"
           "| scan 1: medoids 11, total distance 110\n"
           "|   20 swaps considered (each is listed for up to 20 objects)\n"
           "|   best: medoid 11, candidate 10, cost change 1 >= 0: no swap lowers the total distance, the "
           "search ends\n"
           "Swaps made: 0\n",
           "| 1: distance 10 to medoid 11: joins cluster 1\n",
           "Cluster 1: medoid 11, size 21, total distance 110\n  11  p10  0\n  1   p0   10\n",
       }) {
    EXPECT_NE(output.find(line), std::string::npos) << line;
  }
}

/// runOnConsole with these options, in a folder holding `file` as three.csv.
int runWith(common::Options options, const std::string& file, std::string& out, std::string& err) {
  const common::testing::WorkingFolder folder;
  common::testing::writeFile("three.csv", file);
  std::istringstream in;
  std::ostringstream outStream;
  std::ostringstream errStream;
  common::Console console{in, outStream, errStream};
  const int status = runOnConsole(console, options);
  out = outStream.str();
  err = errStream.str();
  return status;
}

common::Options withData(std::initializer_list<std::pair<const char*, const char*>> words,
                         std::initializer_list<const char*> flags = {}) {
  common::Options options;
  options.words["--data"] = "three.csv";
  for (const auto& [name, value] : words) options.words[name] = value;
  for (const char* flag : flags) options.flags.insert(flag);
  return options;
}

TEST(RunOnConsole, RefusesOptionsThatDoNotFitBeforePrintingAnything) {
  const char* points = "x,y\n0,0\n1,0\n5,0\n";
  common::Options tooMany = withData({});
  tooMany.values["--k"] = 3;
  common::Options seeded = withData({{"--init", "build"}});
  seeded.values["--seed"] = 4;
  common::Options withoutData;
  withoutData.words["--init"] = "build";
  common::Options distancesWithoutData;
  distancesWithoutData.flags.insert("--distances");
  const struct {
    const char* name;
    common::Options options;
    const char* message;
  } cases[] = {
      {"k", tooMany, "--k 3 needs at least 4 objects; three.csv has 3"},
      {"metric", withData({{"--metric", "manhattan"}}, {"--distances"}),
       "--metric measures points; --distances gives the distances"},
      {"label", withData({{"--label", "x"}}, {"--distances"}),
       "--label names a column of points, not of --distances"},
      {"seed", seeded, "--seed seeds the random draws; --init build draws nothing"},
      {"init", withoutData, "--init needs --data FILE"},
      {"distances", distancesWithoutData, "--distances needs --data FILE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out;
    std::string err;
    try {
      runWith(c.options, points, out, err);
      ADD_FAILURE() << "taken";
    } catch (const common::UsageProblem& problem) {
      EXPECT_EQ(std::string(problem.what()), c.message);
    }
    EXPECT_EQ(out, "");
  }
}

TEST(RunOnConsole, RefusesABadFileWithOneLineAndStatusOne) {
  const struct {
    const char* file;
    bool distances;
    const char* error;
  } cases[] = {
      {"A,B\n0,1\n2,0\n", true,
       "medoids: three.csv, line 3: row B, column A: 2, but row A, column B (line 2) holds 1\n"},
      {"x,y\n0,?\n1,1\n", false,
       "medoids: three.csv, line 2: row 1, column y: a missing value (every coordinate is needed)\n"},
      {"x\n", false, "medoids: three.csv: no rows below the column names\n"},  // one column is enough
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::string out;
    std::string err;
    EXPECT_EQ(runWith(withData({}, c.distances ? std::initializer_list<const char*>{"--distances"}
                                               : std::initializer_list<const char*>{}),
                      c.file, out, err),
              1);
    EXPECT_EQ(err, c.error);
    EXPECT_EQ(out, "");
  }
}

// A seed given: the report on standard output and nothing on standard error. From 0, 1, 5 on a
// line with k = 1, seed 4 draws 51 % 3 = 0 (point 0, total 0 + 1 + 5 = 6); swapping it for 1
// gives 1 + 0 + 4 = 5 (-1), for 5 gives 5 + 4 + 0 = 9; then from 1 nothing lowers 5.
TEST(RunOnConsole, RunsOnTheFileWithTheSeedGiven) {
  common::Options options = withData({});
  options.values["--k"] = 1;
  options.values["--seed"] = 4;
  std::string out;
  std::string err;
  EXPECT_EQ(runWith(options, "x,y\n0,0\n1,0\n5,0\n", out, err), 0);
  EXPECT_EQ(err, "");
  EXPECT_NE(
      out.find("Initial medoids (random draws): 1\nTotal distance: 6\n\nSwaps made: 1\nFinal medoids: 2\n"
               "Total distance: 5\n"),
      std::string::npos)
      << out;
}

}  // namespace
}  // namespace medoids
