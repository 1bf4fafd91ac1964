// --steps: the passes shown line by line, worked by hand, and a report that stays as it is.
#include "common/steps.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/testing/support.hpp"
#include "run.hpp"

using common::testing::gbkToUtf8;

namespace {

// The console output of clustering `file` with or without the steps, turned into UTF-8.
std::string clusterText(const std::string& file, bool steps, int threads = 1) {
  std::istringstream in(file);
  std::ostringstream out;
  centroids::RunSettings settings;
  settings.threads = threads;
  if (steps) settings.steps = common::Steps(&out);
  centroids::clusterObservations(in, out, settings);
  return gbkToUtf8(out.str());
}

// `text` without its lines that start with "| ", as grep -v '^| ' leaves it.
std::string withoutSteps(const std::string& text) {
  std::istringstream lines(text);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("| ")) kept += line + '\n';
  }
  return kept;
}

}  // namespace

TEST(Steps, ShowEveryPassOfTheWorkedExample) {
  // Centres (0, 0) and (0, 1). Pass 1: (0, 0) and (0, 1) lie on them; (10, 10) is 200 from the
  // first and 100 + 81 = 181 from the second, (10, 11) 221 and 200: the sum is 381, every point
  // joined a cluster, and the second centre becomes (20/3, 22/3). Pass 2: (0, 1) goes back (1 from
  // (0, 0)); (10, 10) is 100/9 + 64/9 and (10, 11) 100/9 + 121/9 from (20/3, 22/3): the sum is
  // 1 + 385/9 = 43.7778. Pass 3: every point is 0.25 from its centre; nothing moves.
  const char* expected =
      "| start: centre j is observation j, for j = 1 to 2\n"
      "|   centre 1: 0,0\n"
      "|   centre 2: 0,1\n"
      "| pass 1: 4 points changed cluster; sum of squared distances 381\n"
      "|   point 1 joined cluster 1\n"
      "|   point 2 joined cluster 2\n"
      "|   point 3 joined cluster 2\n"
      "|   point 4 joined cluster 2\n"
      "|   centre 1: 0,0 (1 member)\n"
      "|   centre 2: 6.66667,7.33333 (3 members)\n"
      "| pass 2: 1 point changed cluster; sum of squared distances 43.7778\n"
      "|   point 2 moved from cluster 2 to 1\n"
      "|   centre 1: 0,0.5 (2 members)\n"
      "|   centre 2: 10,10.5 (2 members)\n"
      "| pass 3: 0 points changed cluster; sum of squared distances 1\n"
      "|   centre 1: 0,0.5 (2 members)\n"
      "|   centre 2: 10,10.5 (2 members)\n"
      "| no centre moved in pass 3: done\n"
      "---- 第1个聚类 ----\n聚类中心：0,0.5\n0,0\n0,1\n\n"
      "---- 第2个聚类 ----\n聚类中心：10,10.5\n10,10\n10,11\n\n";
  for (const int threads : {1, 3}) {
    SCOPED_TRACE(threads);
    EXPECT_EQ(clusterText("4 2 2\n0 0\n0 1\n10 10\n10 11\n", true, threads), expected);
  }
}

TEST(Steps, ShowAClusterThatKeepsItsCentreWithoutMembers) {
  // Centres 5 and 5: pass 1 gives every point to cluster 1 (ties), 0 + 0 + 25 = 25, centre 10/3;
  // pass 2 gives both fives to the kept 5 and 0 to 10/3, 0 + 0 + 100/9; pass 3 moves nothing.
  const char* expected =
      "| start: centre j is observation j, for j = 1 to 2\n"
      "|   centre 1: 5\n"
      "|   centre 2: 5\n"
      "| pass 1: 3 points changed cluster; sum of squared distances 25\n"
      "|   point 1 joined cluster 1\n"
      "|   point 2 joined cluster 1\n"
      "|   point 3 joined cluster 1\n"
      "|   centre 1: 3.33333 (3 members)\n"
      "|   centre 2: 5 (no members: kept)\n"
      "| pass 2: 2 points changed cluster; sum of squared distances 11.1111\n"
      "|   point 1 moved from cluster 1 to 2\n"
      "|   point 2 moved from cluster 1 to 2\n"
      "|   centre 1: 0 (1 member)\n"
      "|   centre 2: 5 (2 members)\n"
      "| pass 3: 0 points changed cluster; sum of squared distances 0\n"
      "|   centre 1: 0 (1 member)\n"
      "|   centre 2: 5 (2 members)\n"
      "| no centre moved in pass 3: done\n"
      "---- 第1个聚类 ----\n聚类中心：0\n0\n\n"
      "---- 第2个聚类 ----\n聚类中心：5\n5\n5\n\n";
  EXPECT_EQ(clusterText("3 1 2 5 5 0", true), expected);
}

TEST(Steps, ShowACentreThatMovedThoughItPrintsAsBeforeWithSeventeenDigits) {
  // Points 0, 8 and 8 + 2^-20 (8.00000095367431640625, printed 8), centres 0 and 8. Pass 1: the
  // third point is 2^-40 from 8, so the second centre becomes 8 + 2^-21 = 8.000000476837158203125,
  // 8.0000004768371582 to 17 digits and 8 to six: it moved, and pass 2 is needed. The sum of pass 1
  // is 2^-40 = 9.09495e-13; pass 2 finds each of the two at 2^-42 from it: 2^-41 = 4.54747e-13.
  const char* expected =
      "| start: centre j is observation j, for j = 1 to 2\n"
      "|   centre 1: 0\n"
      "|   centre 2: 8\n"
      "| pass 1: 3 points changed cluster; sum of squared distances 9.09495e-013\n"
      "|   point 1 joined cluster 1\n"
      "|   point 2 joined cluster 2\n"
      "|   point 3 joined cluster 2\n"
      "|   centre 1: 0 (1 member)\n"
      "|   centre 2: 8.0000004768371582 (2 members; moved from 8, the same to six digits)\n"
      "| pass 2: 0 points changed cluster; sum of squared distances 4.54747e-013\n"
      "|   centre 1: 0 (1 member)\n"
      "|   centre 2: 8 (2 members)\n"
      "| no centre moved in pass 2: done\n"
      "---- 第1个聚类 ----\n聚类中心：0\n0\n\n"
      "---- 第2个聚类 ----\n聚类中心：8\n8\n8\n\n";
  EXPECT_EQ(clusterText("3 1 2 0 8 8.00000095367431640625", true), expected);
}

TEST(Steps, NameThePointsThatChangedClusterOnlyForUpToFiftyPoints) {
  // n points 0, 1, ..., n - 1 and k = 2: centres 0 and 1. Pass 1 gives point 1 (0) to cluster 1
  // and every other point to cluster 2; the second centre moves to n / 2 and so on. With 50
  // points each of them is named in pass 1; with 51 only their count is given.
  for (const int n : {50, 51}) {
    SCOPED_TRACE(n);
    std::string file = std::to_string(n) + " 1 2";
    for (int i = 0; i < n; ++i) file += ' ' + std::to_string(i);
    const std::string steps = clusterText(file, true);
    const std::string passOne = "| pass 1: " + std::to_string(n) + " points changed cluster;";
    EXPECT_NE(steps.find(passOne), std::string::npos) << steps;
    const std::size_t joined = steps.find("joined");
    if (n <= 50) {
      EXPECT_NE(steps.find("|   point 1 joined cluster 1\n|   point 2 joined cluster 2\n"),
                std::string::npos);
      EXPECT_NE(steps.find("|   point 50 joined cluster 2\n|   centre 1: 0 (1 member)\n"), std::string::npos);
    } else {
      EXPECT_EQ(joined, std::string::npos);
      EXPECT_EQ(steps.find("moved from"), std::string::npos);
    }
  }
}

TEST(Steps, LeaveThePlainRunWhenTheirLinesAreRemoved) {
  const struct {
    const char* file;
    bool clustered;  // a file that cannot be clustered prints its one line and no step
  } cases[] = {
      {"4 2 2\n0 0\n0 1\n10 10\n10 11\n", true},
      {"3 1 2 5 5 0", true},
      {"2 2 1 1e16 -2.5e-7 -1e16 2.5e-7", true},
      {"3 2 2\n1 1\n2 2\n3\n", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string plain = clusterText(c.file, false);
    const std::string steps = clusterText(c.file, true);
    EXPECT_EQ(withoutSteps(steps), plain);
    EXPECT_EQ(steps != plain, c.clustered);
  }
}
