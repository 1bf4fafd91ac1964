// The layouts of the result files and the console listing, byte by byte.
#include "map_output.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "common/number_format.hpp"
#include "common/testing/support.hpp"

namespace gridmap {
namespace {

using common::testing::utf8ToGbk;

// Joins the given number of copies of a text; zero or a negative count gives an empty string. The
// layout tests build their expected bytes with it.
std::string repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// Each case formats one value on a fresh stream, so no precision or flag carries over from the
// case before. The cases cover rounding (0.123456789 at 8 digits ends in 79), a value too small
// for its digits (2.5e-7 at 6 gives zeros) and a negative one.
TEST(WriteFixed, WritesPrintfsFixedNotation) {
  struct {
    double value;
    int digits;
    const char* expected;
  } cases[] = {
      {0.41, 6, "0.410000"},
      {1.0, 6, "1.000000"},
      {0.0, 6, "0.000000"},
      {0.123456789, 8, "0.12345679"},
      {2.5e-7, 6, "0.000000"},
      {-0.25, 8, "-0.25000000"},
      {1000000.0, 6, "1000000.000000"},  // no exponent, however large
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    // The stream starts in the shared number format, so the expected text also shows that
    // writeFixed gets its fixed digits despite that setting.
    common::useDefaultNumberFormat(out);
    writeFixed(out, c.value, c.digits);
    EXPECT_EQ(out.str(), c.expected);
  }
}

TEST(PatternEcho, GivesEachLetterItsRowsAndThreeEmptyLines) {
  auto state = std::make_unique<MapState>();
  state->patterns[0] = {{{0, 1, 1, 1, 0},
                         {1, 0, 0, 0, 1},
                         {1, 0, 0, 0, 1},
                         {1, 1, 1, 1, 1},
                         {1, 0, 0, 0, 1},
                         {1, 0, 0, 0, 1},
                         {1, 0, 0, 0, 1}}};
  // The last pixel of the last letter, with a sign and two digits: numbers are written unpadded,
  // so Z's block is two bytes longer than B's.
  state->patterns[25][6][4] = -12;
  std::ostringstream out;
  writePatternEcho(*state, out);
  // Each pixel is followed by a space, the last of a row too, so every row ends in a space and a
  // newline.
  const std::string a =
      "A\n\n0 1 1 1 0 \n1 0 0 0 1 \n1 0 0 0 1 \n1 1 1 1 1 \n1 0 0 0 1 \n1 0 0 0 1 \n1 0 0 0 1 \n\n\n\n";
  const std::string b = "B\n\n" + repeat("0 0 0 0 0 \n", 7) + "\n\n\n";
  const std::string z = "Z\n\n" + repeat("0 0 0 0 0 \n", 6) + "0 0 0 0 -12 \n\n\n\n";
  EXPECT_EQ(out.str().substr(0, a.size() + b.size()), a + b);
  // A and Z are compared in full; the 24 letters B to Y must together take 24 times the length of
  // B's block.
  EXPECT_EQ(out.str().size(), a.size() + 24 * b.size() + z.size());
  EXPECT_EQ(out.str().substr(out.str().size() - z.size()), z);
}

TEST(InitialWeightsEcho, WritesSixDigitsWithExtremesAndSixSpaces) {
  auto state = std::make_unique<MapState>();
  for (auto& row : state->nodeWeights) {
    for (Weights& weights : row) weights.fill(0.41);
  }
  state->nodeWeights[0][0][0] = 1.0;
  state->nodeWeights[0][0][1] = 0.0;
  // The last weight of the last node, so the end of the output shows that rows, columns and
  // weights run in ascending order.
  state->nodeWeights[7][11][34] = 0.05;
  std::ostringstream out;
  common::useDefaultNumberFormat(out);
  writeInitialWeights(*state, out);

  const std::string row = repeat("0.410000      ", 5);
  const std::string first = "\n\n\nNode[1][1]\n\n1.000000      0.000000      " + repeat("0.410000      ", 3) +
                            repeat("\n" + row, 6) + "\n\n\n";
  const std::string second = "\n\n\nNode[1][2]\n" + repeat("\n" + row, 7) + "\n\n\n";
  const std::string last = "\n\n\nNode[8][12]\n" + repeat("\n" + row, 6) + "\n" +
                           repeat("0.410000      ", 4) + "0.050000      \n\n\n";
  // All weights print at the same width, so only the node number changes a block's length: 8 rows
  // x 3 two-digit columns = 24 extra bytes.
  ASSERT_EQ(out.str().size(), 96 * second.size() + 24);  // columns 10 to 12 take one byte more
  EXPECT_EQ(out.str().substr(0, first.size() + second.size()), first + second);
  EXPECT_EQ(out.str().substr(out.str().size() - last.size()), last);
}

TEST(IterationCounts, GiveEveryLetterAndTheTotalEachWithAnEmptyLine) {
  auto state = std::make_unique<MapState>();
  state->iterationCounts.fill(12);
  state->iterationCounts[0] = 7;
  state->iterationCounts[1] = 81;
  state->iterationCounts[25] = 1;
  std::ostringstream out;
  writeIterationCounts(*state, out);
  std::string expected = "A 迭代7次！\n\nB 迭代81次！\n\n";
  // The count constructor turns the letter into a string first; a char plus a literal would be
  // pointer arithmetic.
  for (char letter = 'C'; letter <= 'Y'; ++letter) expected += std::string(1, letter) + " 迭代12次！\n\n";
  expected += "Z 迭代1次！\n\n整个训练过程共迭代365次！\n\n";  // 7 + 81 + 23 x 12 + 1
  // The literals here are UTF-8 while the writer's output is GBK, so the expected text is
  // converted before the bytes are compared.
  EXPECT_EQ(out.str(), utf8ToGbk(expected));
}

// One call fills both streams, which differ in digits and in the gap after each weight: three
// spaces on the console, six in the file. A newline precedes each of the 7 rows and none follows
// the last.
TEST(TrainedWeights, GoToTheConsoleWithSixDigitsAndToTheFileWithEight) {
  Weights weights;
  weights.fill(0.5);
  weights[0] = 0.123456789;
  weights[34] = 1.0;
  std::ostringstream console;
  std::ostringstream file;
  writeTrainedWeights(weights, console, file);
  EXPECT_EQ(console.str(), "\n0.123457   " + repeat("0.500000   ", 4) +
                               repeat(std::string("\n") + repeat("0.500000   ", 5), 5) + std::string("\n") +
                               repeat("0.500000   ", 4) + "1.000000   ");
  EXPECT_EQ(file.str(), "\n0.12345679      " + repeat("0.50000000      ", 4) +
                            repeat(std::string("\n") + repeat("0.50000000      ", 5), 5) + "\n" +
                            repeat("0.50000000      ", 4) + "1.00000000      ");
}

TEST(ReportLines, NumberNodesFromOne) {
  std::ostringstream out;
  // Callers pass indices from zero and the text adds one to each: (0, 11) becomes Node[1][12].
  writeNodeHeader(out, 0, 11);
  writeWinner(out, 7, 0);
  writeReportLine(out, 'Q', 2, 6);
  EXPECT_EQ(out.str(), "\n\n\nNode[1][12]\nNode[8][1]\nQ's winner is Node[3][7]\n\n");
}

}  // namespace
}  // namespace gridmap
