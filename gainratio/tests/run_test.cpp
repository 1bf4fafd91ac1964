// The whole run in-process: its output against the expected listing, and its repeatability.
#include "run.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/testing/support.hpp"

namespace gainratio {
namespace {

using common::testing::gbkToUtf8;

// Runs the experiment on the built-in table into string streams and checks the listing, the
// figures of each repetition and the effect of the seed. linesOf cuts the output into lines so
// that parts can be checked by position: a repetition takes 160 lines, and a full run is two of
// them with six closing lines. The RunRepetition test drives drawSets and runRepetition itself, so
// that it can see the returned figures, while the others go through run.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(Run, PrintsTheExpectedListingResultLinesAndAverages) {
  std::ostringstream out;
  EXPECT_EQ(run(out), 0);
  // The output is in GBK and the expected texts are in UTF-8, so it is converted before any
  // comparison.
  const std::string text = gbkToUtf8(out.str());
  const std::vector<std::string> lines = linesOf(text);
  // Fatal, because the fixed positions below would reach past the end of a shorter listing.
  ASSERT_EQ(lines.size(), 326u);  // per repetition 120 + 5 + 30 + 5, then 6
  // getline gives the same lines with or without a final newline, so the line count cannot show
  // that it is there.
  ASSERT_EQ(text.back(), '\n');

  // Each repetition: training rows, five empty lines, test rows, five result lines.
  for (std::size_t start : {0u, 160u}) {
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(lines[start + 120 + i], "") << start + 120 + i;
  }
  // The result lines start after 120 + 5 + 30 = 155 lines. Of 30 test rows, 20 right print as
  // 0.666667, 4 wrong as 0.133333 and 6 unrecognised as 0.2.
  const std::vector<std::string> results(lines.begin() + 155, lines.begin() + 160);
  EXPECT_EQ(results, (std::vector<std::string>{"次数:0", "recog-right:0.666667", "recog-worng:0.133333",
                                               "recog-cannot:0.2", "nodenumber:38"}));
  // 160 + 155 = 315, which leaves the five result lines of repetition 1 and the six closing lines.
  // The averages are over both repetitions: nodes (38 + 45) / 2 = 41.5, rules (34 + 39) / 2 =
  // 36.5.
  const std::vector<std::string> tail(lines.begin() + 315, lines.end());
  EXPECT_EQ(tail,
            (std::vector<std::string>{
                "次数:1", "recog-right:0.8", "recog-worng:0.0333333", "recog-cannot:0.166667",
                "nodenumber:45", "average recog-right:0.733333", "average recog-worng:0.0833333",
                "average recog-cannot:0.183333", "average nodenumber:41.5", "averagerule:36.5", "sss"}));

  // Byte for byte, the listing worked out independently (tests/golden/reference_run.py).
  EXPECT_EQ(text, common::testing::readFile(GAINRATIO_GOLDEN_DIR "/full_run/stdout.txt"));
}

TEST(RunRepetition, ReturnsEachRepetitionsRatesNodesAndRules) {
  // 20, 4, 6 of 30 with 38 nodes and 34 rules; then 24, 1, 5 of 30 with 45 nodes and 39 rules.
  struct {
    int right, wrong, cannot, nodes, rules;
  } expected[] = {{20, 4, 6, 38, 34}, {24, 1, 5, 45, 39}};
  const SampleTable sampleTable = orderedSampleTable();
  // One generator serves both repetitions, so the second continues the sequence where the first
  // stopped. A new one inside the loop would draw the first split again.
  common::RuntimeRandom rng;
  std::ostringstream out;
  for (int r = 0; r < 2; ++r) {
    SCOPED_TRACE(r);
    Repetition current;
    current.drawSets(sampleTable, kTrainingRows, rng);
    const RepetitionFigures figures = runRepetition(out, sampleTable, current, r);
    const auto& want = expected[r];
    EXPECT_EQ(figures.rightRate, want.right / 30.0);
    EXPECT_EQ(figures.wrongRate, want.wrong / 30.0);
    EXPECT_EQ(figures.cannotRate, want.cannot / 30.0);
    EXPECT_EQ(figures.nodeCount, want.nodes);
    EXPECT_EQ(figures.ruleCount, want.rules);
  }
  // 2 x 160 = 320 lines: the six closing lines of a full run do not come from runRepetition.
  EXPECT_EQ(linesOf(out.str()).size(), 2 * (120 + 5 + 30 + 5u));
}

TEST(Run, EveryRunStartsFromTheUnseededGenerator) {
  std::ostringstream first;
  std::ostringstream second;
  run(first);
  run(second);
  // Holds only if the first run leaves no generator state behind for the second.
  EXPECT_EQ(first.str(), second.str());
}

TEST(Run, SeedOneIsTheUnseededRunAndAnotherSeedDrawsOtherSplits) {
  std::ostringstream unseeded;
  std::ostringstream seedOne;
  std::ostringstream seedTwo;
  std::ostringstream seedTwoAgain;
  run(unseeded);
  EXPECT_EQ(run(seedOne, 1u), 0);
  EXPECT_EQ(run(seedTwo, 2u), 0);
  run(seedTwoAgain, 2u);
  EXPECT_EQ(seedOne.str(), unseeded.str());
  EXPECT_EQ(seedTwoAgain.str(), seedTwo.str());

  // Seed 2 first draws row 45 of the ordered table, seed 1 row 41: another training set, listed
  // in the same shape.
  const std::vector<std::string> one = linesOf(seedOne.str());
  const std::vector<std::string> two = linesOf(seedTwo.str());
  ASSERT_EQ(two.size(), one.size());
  // The first 120 lines are the training rows of repetition 0, so a difference here shows that the
  // seed changed the draw itself.
  EXPECT_NE(std::vector<std::string>(two.begin(), two.begin() + 120),
            std::vector<std::string>(one.begin(), one.begin() + 120));
  EXPECT_EQ(two.back(), "sss");
}

}  // namespace
}  // namespace gainratio
