// Whole runs of medoids, compared byte for byte.
#include "run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "common/testing/support.hpp"
#include "pam.hpp"

namespace medoids {
namespace {

using common::testing::utf8ToGbk;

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
  const std::string expected =
      "目前的邻接矩阵形式如下:\n"
      "==========================================\n"
      "       A      B      C      D      E     \n"
      "A      0      1      2      2      3\n"
      "B      1      0      2      4      3\n"
      "C      2      2      0      1      5\n"
      "D      2      4      1      0      3\n"
      "E      3      3      5      3      0\n"
      "==========================================\n"
      "期望得到的簇的数目暂定为 2 为例。\n"
      "\n\n\n"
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

TEST(Run, AnInvalidPairIsRejectedBeforeAnythingIsPrinted) {
  std::ostringstream out;
  EXPECT_THROW(runFrom(out, 2, 2), std::invalid_argument);
  EXPECT_THROW(runFrom(out, 0, 5), std::invalid_argument);
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace medoids
