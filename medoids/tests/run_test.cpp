// Whole runs of medoids, compared byte for byte.
#include "run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/steps.hpp"
#include "common/testing/support.hpp"
#include "pam.hpp"

namespace medoids {
namespace {

using common::testing::utf8ToGbk;

// The built-in distances as the run prints them, the heading about two clusters and three empty
// lines: the first 13 lines of every run.
const std::string kMatrix =
    "目前的邻接矩阵形式如下:\n"
    "==========================================\n"
    "       A      B      C      D      E     \n"
    "A      0      1      2      2      3\n"
    "B      1      0      2      4      3\n"
    "C      2      2      0      1      5\n"
    "D      2      4      1      0      3\n"
    "E      3      3      5      3      0\n"
    "==========================================\n"
    "期望得到的簇的数目暂定为 2 为例。\n\n\n\n";

/// The five flag lines with 1 for the letters in `medoids`.
std::string flags(const std::string& medoids) {
  std::string lines;
  for (const char letter : std::string("ABCDE")) {
    const bool isMedoid = medoids.find(letter) != std::string::npos;
    lines += std::string(1, letter) + "       " + (isMedoid ? "1" : "0") + "\n";
  }
  return lines;
}

/// The whole expected output (UTF-8) of a run from `initial` that ends with `final`.
std::string expectedRun(const std::string& initial, const std::string& final, const std::string& cluster0,
                        const std::string& cluster1) {
  return kMatrix + "初始化后的中心点分布情况:\n" + flags(initial) + "\n\n\n" +
         "经过PAM算法处理后的中心点分布情况:\n" + flags(final) + "\n\n\n" +
         "以以上两个中心点为中心的两个簇为:\n" + cluster0 + "\n" + cluster1 + "\n";
}

std::string runFromLetters(const std::string& pair, int* status = nullptr) {
  std::ostringstream out;
  const int result = runFrom(out, pair[0] - 'A', pair[1] - 'A');
  if (status != nullptr) *status = result;
  return out.str();
}

TEST(Run, FromAAndBPrintsAllThirtyFourLines) {
  const std::string expected = kMatrix +
                               "初始化后的中心点分布情况:\n"
                               "A       1\nB       1\nC       0\nD       0\nE       0\n"
                               "\n\n\n"
                               "经过PAM算法处理后的中心点分布情况:\n"
                               "A       0\nB       1\nC       1\nD       0\nE       0\n"
                               "\n\n\n"
                               "以以上两个中心点为中心的两个簇为:\n"
                               "{B,A,E,\b}\n"
                               "{C,D,\b}\n";
  int status = -1;
  const std::string output = runFromLetters("AB", &status);
  EXPECT_EQ(output, utf8ToGbk(expected));
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 34);
  EXPECT_EQ(status, 0);
}

// Every initial pair: the swap taken, the final medoids and both cluster lines as bytes (each
// medoid first, then its members in index order; the backspace hides the last comma on a console).
TEST(Run, EveryInitialPairEndsAsWorkedOutByHand) {
  const struct {
    const char* initial;
    const char* swap;  // medoid out, object in; "" when no swap lowers the cost
    double cost;
    const char* final;
    const char* cluster0;
    const char* cluster1;
  } cases[] = {
      {"AB", "AC", -2, "BC", "{B,A,E,\b}", "{C,D,\b}"}, {"AC", "", 0, "AC", "{A,B,E,\b}", "{C,D,\b}"},
      {"AD", "", 0, "AD", "{A,B,E,\b}", "{D,C,\b}"},    {"AE", "", 0, "AE", "{A,B,C,D,\b}", "{E,\b}"},
      {"BC", "", 0, "BC", "{B,A,E,\b}", "{C,D,\b}"},    {"BD", "", 0, "BD", "{B,A,E,\b}", "{D,C,\b}"},
      {"BE", "BA", -1, "AE", "{A,B,C,D,\b}", "{E,\b}"}, {"CD", "CA", -2, "AD", "{A,B,E,\b}", "{D,C,\b}"},
      {"CE", "", 0, "CE", "{C,A,B,D,\b}", "{E,\b}"},    {"DE", "DA", -1, "AE", "{A,B,C,D,\b}", "{E,\b}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.initial);
    PamObjects objects = makeObjects();
    setInitialMedoids(objects, c.initial[0] - 'A', c.initial[1] - 'A');
    const auto swaps = swapSearch(objects, adjacencyMatrix());
    if (*c.swap == '\0') {
      EXPECT_TRUE(swaps.empty());
    } else {
      ASSERT_EQ(swaps.size(), 1u);
      EXPECT_EQ(swaps[0].out, c.swap[0] - 'A');
      EXPECT_EQ(swaps[0].in, c.swap[1] - 'A');
      EXPECT_EQ(swaps[0].cost, c.cost);
    }
    EXPECT_EQ(runFromLetters(c.initial), utf8ToGbk(expectedRun(c.initial, c.final, c.cluster0, c.cluster1)));
    // The order in which the two medoids are given does not matter.
    EXPECT_EQ(runFromLetters(std::string{c.initial[1], c.initial[0]}), runFromLetters(c.initial));
  }
}

TEST(Run, ASeedRunsFromThePairItsDrawsGive) {
  // Seed 6 draws D, D again, then E; seed 1 draws B, C.
  const struct {
    std::uint32_t seed;
    const char* pair;
  } cases[] = {{6, "DE"}, {1, "BC"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    std::ostringstream out;
    EXPECT_EQ(run(out, c.seed), 0);
    EXPECT_EQ(out.str(), runFromLetters(c.pair));
  }
}

// A seed for every start pair. The generator sets state = seed * 214013 + 2531011 (mod 2^32) before
// each draw and returns bits 16 to 30 of it; e.g. seed 15: 15 * 214013 + 2531011 = 5741206, and
// 5741206 / 65536 = 87 (rest dropped), 87 % 5 = 2 (C). Seed 1 gives the generator's documented
// first values 41 and 18467. A run with --seed S prints what a clock-seeded run prints at second S.
TEST(Run, EveryStartPairIsReachedByAKnownSeed) {
  const struct {
    std::uint32_t seed;
    std::vector<int> draws;
    const char* pair;
  } cases[] = {
      {4, {51, 17945}, "AB"},                 // 1 (B), 0 (A)
      {15, {87, 5105}, "AC"},                 // 2 (C), 0 (A)
      {22, {110, 14808}, "AD"},               // 0 (A), 3 (D)
      {8, {64, 28170}, "AE"},                 // 4 (E), 0 (A)
      {1, {41, 18467}, "BC"},                 // 1 (B), 2 (C)
      {13, {81, 16376, 24096, 20348}, "BD"},  // 1 (B), 1 and 1 again, 3 (D)
      {10, {71, 16899}, "BE"},                // 1 (B), 4 (E)
      {18, {97, 4582, 15113}, "CD"},          // 2 (C), 2 again, 3 (D)
      {17, {94, 26602}, "CE"},                // 4 (E), 2 (C)
      {6, {58, 6673, 30119}, "DE"},           // 3 (D), 3 again, 4 (E)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    PamObjects objects = makeObjects();
    EXPECT_EQ(chooseInitialMedoids(objects, c.seed), c.draws);
    std::string medoids;
    for (const PamObject& object : objects) {
      if (object.isMedoid) medoids += object.name;
    }
    EXPECT_EQ(medoids, c.pair);
    std::ostringstream out;
    EXPECT_EQ(run(out, c.seed), 0);
    EXPECT_EQ(out.str(), runFromLetters(c.pair));
  }
}

/// The run's output without its step lines (those that start with "| ").
std::string withoutSteps(const std::string& output) {
  std::istringstream lines(output);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("| ")) kept += line + "\n";
  }
  return kept;
}

TEST(Steps, LeaveThePlainRunWhenTheirLinesAreRemoved) {
  for (const char* pair : {"AB", "AC", "AD", "AE", "BC", "BD", "BE", "CD", "CE", "DE"}) {
    SCOPED_TRACE(pair);
    std::ostringstream out;
    runFrom(out, pair[0] - 'A', pair[1] - 'A', common::Steps(&out));
    EXPECT_NE(out.str(), runFromLetters(pair));
    EXPECT_EQ(withoutSteps(out.str()), runFromLetters(pair));
  }
  for (const std::uint32_t seed : {4u, 6u, 13u}) {
    SCOPED_TRACE(seed);
    std::ostringstream plain;
    std::ostringstream steps;
    run(plain, seed);
    run(steps, seed, common::Steps(&steps));
    EXPECT_EQ(withoutSteps(steps.str()), plain.str());
  }
}

// From A and B (seed 4: draws 51 and 17945): the six swaps of the first scan (see the worked costs
// in pam_test.cpp), A for C taken; from B and C every swap costs 0 or more, so the search ends.
// Then A, D and E join their nearer medoid: A 1 to B against 2 to C; D 4 against 1; E 3 against 5.
TEST(Steps, ShowTheDrawsEverySwapConsideredAndTheAssignment) {
  std::ostringstream out;
  run(out, 4, common::Steps(&out));
  const std::string expected =
      "| draw 1: 51 % 5 = 1, medoid B\n"
      "| draw 2: 17945 % 5 = 0, medoid A\n"
      "| initial medoids A and B\n"
      "| scan 1: medoids A and B, total distance 7\n"
      "|   medoid A, candidate C: cost change -2\n"
      "|   medoid B, candidate C: cost change -2\n"
      "|   medoid A, candidate D: cost change -2\n"
      "|   medoid B, candidate D: cost change -2\n"
      "|   medoid A, candidate E: cost change -1\n"
      "|   medoid B, candidate E: cost change -2\n"
      "|   best: medoid A, candidate C, cost change -2 < 0: swap taken, medoids now B and C\n"
      "| scan 2: medoids B and C, total distance 5\n"
      "|   medoid B, candidate A: cost change 0\n"
      "|   medoid C, candidate A: cost change 2\n"
      "|   medoid B, candidate D: cost change 2\n"
      "|   medoid C, candidate D: cost change 0\n"
      "|   medoid B, candidate E: cost change 0\n"
      "|   medoid C, candidate E: cost change 1\n"
      "|   best: medoid B, candidate A, cost change 0 >= 0: no swap lowers the total distance, the search "
      "ends\n"
      "| A: distance 1 to B, 2 to C: joins B\n"
      "| B: medoid, heads cluster 1\n"
      "| C: medoid, heads cluster 2\n"
      "| D: distance 4 to B, 1 to C: joins C\n"
      "| E: distance 3 to B, 5 to C: joins B\n";
  std::istringstream lines(out.str());
  std::string steps;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("| ")) steps += line + "\n";
  }
  EXPECT_EQ(steps, expected);
  // Each step stands where it happens: the draws before the initial flags, the scans before the
  // final ones, the assignment before the clusters.
  const std::string output = out.str();
  EXPECT_LT(output.find("| initial medoids"), output.find(utf8ToGbk("初始化后的中心点分布情况:")));
  EXPECT_LT(output.find("| scan 2"), output.find(utf8ToGbk("经过PAM算法处理后的中心点分布情况:")));
  EXPECT_GT(output.find("| A: distance"), output.find(utf8ToGbk("经过PAM算法处理后的中心点分布情况:")));
  EXPECT_LT(output.find("| E: distance"), output.find(utf8ToGbk("以以上两个中心点为中心的两个簇为:")));
}

// A tie in the assignment is named; from D and E one swap (D for A, -1: AE 5 against DE 6), and
// after it B, C and D are all nearer to A (1, 2, 2 against 3, 5, 3).
TEST(Steps, NameATieAndARedraw) {
  std::ostringstream out;
  run(out, 6, common::Steps(&out));
  const std::string output = out.str();
  EXPECT_NE(output.find("| draw 2: 6673 % 5 = 3, again D: drawn anew\n| draw 3: 30119 % 5 = 4, medoid E\n"),
            std::string::npos);
  EXPECT_NE(
      output.find("|   best: medoid D, candidate A, cost change -1 < 0: swap taken, medoids now A and E\n"),
      std::string::npos);
  std::ostringstream tie;
  runFrom(tie, 0, 3, common::Steps(&tie));  // A and D: E is 3 from both
  EXPECT_NE(tie.str().find("| E: distance 3 to A, 3 to D: joins A (a tie goes to the first medoid)\n"),
            std::string::npos);
}

TEST(Run, AnInvalidPairIsRejectedBeforeAnythingIsPrinted) {
  std::ostringstream out;
  EXPECT_THROW(runFrom(out, 2, 2), std::invalid_argument);
  EXPECT_THROW(runFrom(out, 0, 5), std::invalid_argument);
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace medoids
