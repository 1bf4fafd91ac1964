// A whole run: the report of valid files however laid out, the one line for files that cannot be
// clustered, the file in a given folder, and the same report on any number of threads.
#include "run.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/testing/support.hpp"

using common::testing::gbkToUtf8;

namespace {

// The console output of clustering `file`, turned from GBK into UTF-8.
std::string clusterText(const std::string& file) {
  std::istringstream in(file);
  std::ostringstream out;
  centroids::clusterObservations(in, out);
  return gbkToUtf8(out.str());
}

const char kWorkedExample[] =
    "---- 第1个聚类 ----\n聚类中心：0,0.5\n0,0\n0,1\n\n"
    "---- 第2个聚类 ----\n聚类中心：10,10.5\n10,10\n10,11\n\n";

}  // namespace

TEST(ClusterObservations, ReadsTheWorkedExampleHoweverItsNumbersAreLaidOut) {
  const char* files[] = {
      "4 2 2\n0 0\n0 1\n10 10\n10 11\n",
      "4 2 2 0 0 0 1 10 10 10 11",                            // all on one line, no line end
      "4\n2\n2\n0\n0\n0\n1\n10\n10\n10\n11\n",                // one number per line
      "\t 4\t2  2\r\n\r\n0 0\r\n0\t1\r\n10 10\v\f10 11\r\n",  // tabs, CR LF, empty lines
      "+4 2 02 0.0 .0E5 0 1e0 1e1 10. 1.0E+01 +11",           // signs, points, exponents
      "4 2 2 0 0 0 1 10 10 10 11 anything after the last coordinate is not read",
  };
  for (const char* file : files) {
    SCOPED_TRACE(file);
    EXPECT_EQ(clusterText(file), kWorkedExample);
  }
}

TEST(ClusterObservations, PrintsEveryClusterWithItsCentreAndMembers) {
  const struct {
    const char* what;
    const char* file;
    const char* report;
  } cases[] = {
      {"k = 1: every point, around their mean", "3 1 1 0 2 4",
       "---- 第1个聚类 ----\n聚类中心：2\n0\n2\n4\n\n"},
      {"k = n: one member each", "3 2 3 1 2 3 4 5 6",
       "---- 第1个聚类 ----\n聚类中心：1,2\n1,2\n\n"
       "---- 第2个聚类 ----\n聚类中心：3,4\n3,4\n\n"
       "---- 第3个聚类 ----\n聚类中心：5,6\n5,6\n\n"},
      // 1 is as far from 0 as from 2 and joins cluster 1; joining cluster 2 would end in {0}, {1, 2}.
      {"a tie goes to the lower cluster", "3 1 2 0 2 1",
       "---- 第1个聚类 ----\n聚类中心：0.5\n0\n1\n\n"
       "---- 第2个聚类 ----\n聚类中心：2\n2\n\n"},
      {"a cluster left empty keeps its centre and prints no members", "2 1 2 1 1",
       "---- 第1个聚类 ----\n聚类中心：1\n1\n1\n\n"
       "---- 第2个聚类 ----\n聚类中心：1\n\n"},
      {"an empty cluster's kept centre wins points back later", "3 1 2 5 5 0",
       "---- 第1个聚类 ----\n聚类中心：0\n0\n\n"
       "---- 第2个聚类 ----\n聚类中心：5\n5\n5\n\n"},
      {"large and small numbers in the default format", "2 2 1 1e16 -2.5e-7 -1e16 2.5e-7",
       "---- 第1个聚类 ----\n聚类中心：0,0\n1e+016,-2.5e-007\n-1e+016,2.5e-007\n\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(clusterText(c.file), c.report);
  }
}

TEST(ClusterObservations, RejectsAFileItCannotClusterWithOneLine) {
  const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {"", "observations.txt ends before the number of points"},
      {"  \n", "observations.txt ends before the number of points"},
      {"4", "observations.txt ends before the dimension"},
      {"4 2\n", "observations.txt ends before the number of clusters"},
      {"four 2 2 0 0", "observations.txt: the number of points is not a whole number"},
      {"4 2.5 2 0 0", "observations.txt: the dimension is not a whole number"},
      {"4 2 2e0 0 0", "observations.txt: the number of clusters is not a whole number"},
      {"0 2 2", "observations.txt: the number of points must be at least 1"},
      {"-4 2 2", "observations.txt: the number of points must be at least 1"},
      {"4 0 2", "observations.txt: the dimension must be at least 1"},
      {"4 2 -1", "observations.txt: the number of clusters must be at least 1"},
      {"4 2 0", "observations.txt: the number of clusters must be at least 1"},
      {"99999999999 2 2", "observations.txt: the number of points is too large"},
      {"4 2 5 0 0 0 1 10 10 10 11", "observations.txt: 5 clusters cannot be formed from 4 points"},
      // The file ends, or a word is no number, within the coordinates: nothing is made up.
      {"4 2 2\n0 0\n0 1\n10", "observations.txt ends after 5 of the 8 coordinates"},
      {"4 2 2", "observations.txt ends after 0 of the 8 coordinates"},
      {"4 2 2\n0 0\n0 x\n10 10\n10 11\n",
       "observations.txt, line 3: coordinate 2 of point 2 is not a number"},
      {"4 2 2\n0 0\n0 1,5\n10 10\n10 11\n",
       "observations.txt, line 3: coordinate 2 of point 2 is not a number"},
      {"4 2 2 1.5.3 0 0 1 10 10 10 11", "observations.txt, line 1: coordinate 1 of point 1 is not a number"},
      {"4 2 2 0 0 0 1 10 10 10 1e400", "observations.txt, line 1: coordinate 2 of point 4 is not a number"},
      {"4 2 2 0 0 0 1 nan 10 inf 11", "observations.txt, line 1: coordinate 1 of point 3 is not a number"},
      // Counts far beyond memory: refused before allocating, or read only as far as the file goes.
      {"2000000000 2000000000 1 1 2",
       "observations.txt: 2000000000 points of dimension 2000000000 do not fit in memory"},
      {"2000000000 1000 1 1 2 3", "observations.txt ends after 3 of the 2000000000000 coordinates"},
      {"2147483647 2147483647 2147483647",
       "observations.txt: 2147483647 points of dimension 2147483647 do not fit in memory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(clusterText(c.file), std::string(c.message) + "\n");
  }
}

TEST(Run, ReadsObservationsTxtInTheGivenFolderOrSaysItDoesNotOpen) {
  common::testing::TempDir dir;
  std::ostringstream missing;
  EXPECT_EQ(centroids::run(missing, dir.path()), 0);
  EXPECT_EQ(missing.str(), "open observations.txt is fail!\n");

  common::testing::writeFile(dir.path() / "observations.txt", "4 2 2\n0 0\n0 1\n10 10\n10 11\n");
  std::ostringstream out;
  EXPECT_EQ(centroids::run(out, dir.path()), 0);
  EXPECT_EQ(gbkToUtf8(out.str()), kWorkedExample);
}

TEST(ClusterObservations, PrintsTheSameReportOnAnyNumberOfThreads) {
  // 60,001 one-dimensional points 0, 10, 0, 10, ... and a last 2.5e-7: the first two are the
  // centres and never move (2.5e-7 is nearer 0), so cluster 1 lists 30,001 points and cluster 2
  // 30,000: more member lines than one window of pieces on three threads holds, and numbers in
  // both notations.
  std::string file = "60001 1 2\n";
  std::string zeros, tens;
  for (int i = 0; i < 30000; ++i) {
    file += "0 10\n";
    zeros += "0\n";
    tens += "10\n";
  }
  file += "2.5e-7\n";
  // The centre of cluster 1 is 2.5e-7 / 30001 = 8.33306e-12.
  const std::string expected = "---- 第1个聚类 ----\n聚类中心：8.33306e-012\n" + zeros + "2.5e-007\n\n" +
                               "---- 第2个聚类 ----\n聚类中心：10\n" + tens + "\n";
  for (const int threads : {1, 2, 3, 16}) {
    SCOPED_TRACE(threads);
    std::istringstream in(file);
    std::ostringstream out;
    centroids::clusterObservations(in, out, {threads, {}});
    EXPECT_EQ(gbkToUtf8(out.str()), expected);
  }
}

TEST(ClusterObservations, NamesTheSameProblemOfALargeFileOnAnyNumberOfThreads) {
  // 200,000 one-dimensional points, one per line after the counts: coordinate m is on line m + 1.
  // Each file goes wrong far beyond the first slab of words that the threads convert at a time.
  const auto numbers = [](int count) {
    std::string lines;
    for (int m = 1; m <= count; ++m) lines += std::to_string(m % 7) + '\n';
    return lines;
  };
  const struct {
    const char* what;
    std::string file;
    const char* message;
  } cases[] = {
      {"a word that is no number", "200000 1 2\n" + numbers(149999) + "x\n" + numbers(50000),
       "observations.txt, line 150001: coordinate 1 of point 150000 is not a number\n"},
      {"a word too long to read",
       "200000 1 2\n" + numbers(123455) + std::string(70000, '5') + "\n" + numbers(80000),
       "observations.txt, line 123457: coordinate 1 of point 123456 is longer than 65535 bytes\n"},
      {"the file ends early", "200000 1 2\n" + numbers(100000),
       "observations.txt ends after 100000 of the 200000 coordinates\n"},
      {"two bad words: the first counts", "200000 1 2\n" + numbers(70000) + "y\n" + numbers(9) + "z\n",
       "observations.txt, line 70002: coordinate 1 of point 70001 is not a number\n"},
  };
  for (const auto& c : cases) {
    for (const int threads : {1, 3}) {
      SCOPED_TRACE(testing::Message() << c.what << ", " << threads << " threads");
      std::istringstream in(c.file);
      std::ostringstream out;
      centroids::clusterObservations(in, out, {threads, {}});
      EXPECT_EQ(out.str(), c.message);
    }
  }
}
