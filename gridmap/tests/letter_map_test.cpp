// The steps of the letter map: window, decay, winner search, update, training and recognition.
#include "letter_map.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/number_format.hpp"
#include "common/random.hpp"

namespace gridmap {
namespace {

std::unique_ptr<MapState> stateWithWeights(double weight) {
  auto state = std::make_unique<MapState>();
  for (auto& row : state->nodeWeights) {
    for (Weights& weights : row) weights.fill(weight);
  }
  return state;
}

void fillPattern(Pattern& pattern, int value) {
  for (auto& row : pattern) row.fill(value);
}

int takenCount(const MapState& state) {
  int count = 0;
  for (const auto& row : state.taken) {
    for (int mark : row) count += mark == kTakenMark;
  }
  return count;
}

TEST(InitialWeights, FollowTheUnseededGeneratorInHundredths) {
  auto state = std::make_unique<MapState>();
  common::RuntimeRandom rng;
  initialiseWeights(*state, rng);
  // rand() gives 41, 18467, 6334, 26500, 19169 first; mod 101: 41, 85, 72, 38, 80.
  const double first[] = {0.41, 0.85, 0.72, 0.38, 0.80};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(state->nodeWeights[0][0][k], first[k]) << k;
  for (const auto& row : state->nodeWeights) {
    for (const Weights& weights : row) {
      for (double weight : weights) {
        ASSERT_GE(weight, 0.0);
        ASSERT_LE(weight, 1.0);
        ASSERT_EQ(weight, static_cast<int>(weight * 100 + 0.5) / 100.0);
      }
    }
  }
}

TEST(Window, IsCutOffAtTheEdgesOfTheMap) {
  struct {
    int centerRow, centerCol, width, height;
    Window expected;
  } cases[] = {
      {4, 6, 12, 8, {0, 7, 0, 11}},   // the start window: the whole map
      {0, 0, 12, 8, {0, 4, 0, 6}},    // top left corner: half the window falls off
      {7, 11, 11, 7, {4, 7, 6, 11}},  // bottom right corner, odd sizes rounded down
      {3, 5, 5, 3, {2, 4, 3, 7}},     // inside the map
      {2, 9, 1, 1, {2, 2, 9, 9}},     // width and height 1: the centre alone
      {6, 0, 0, 0, {6, 6, 0, 0}},     // width and height 0: the centre alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "centre " << c.centerRow << "," << c.centerCol << " size " << c.width
                                    << "x" << c.height);
    MapState state;
    state.centerRow = c.centerRow;
    state.centerCol = c.centerCol;
    state.windowWidth = c.width;
    state.windowHeight = c.height;
    const Window window = currentWindow(state);
    EXPECT_EQ(window.firstRow, c.expected.firstRow);
    EXPECT_EQ(window.lastRow, c.expected.lastRow);
    EXPECT_EQ(window.firstCol, c.expected.firstCol);
    EXPECT_EQ(window.lastCol, c.expected.lastCol);
  }
}

TEST(DecayParameters, ShrinksTheWindowToNothingAndTheRateWithIt) {
  const int widths[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0};
  const int heights[] = {7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0};
  MapState state;
  for (int pass = 1; pass <= 13; ++pass) {
    state.iteration = pass;
    decayParameters(state);
    EXPECT_EQ(state.windowWidth, widths[pass - 1]) << "after pass " << pass;
    EXPECT_EQ(state.windowHeight, heights[pass - 1]) << "after pass " << pass;
    if (pass == 1) {
      EXPECT_DOUBLE_EQ(state.rate, 0.88875);  // 0.9 x 79/80
    }
  }
  EXPECT_NEAR(state.rate, 0.26905199987894, 1e-13);  // 0.9 x (79/80) x (78/80) x ... x (67/80)
}

TEST(FindWinner, TakesTheFirstFreeNodeThatIsStrictlyCloser) {
  auto state = stateWithWeights(0.5);  // every node at 35 x 0.25 = 8.75 from the zero pattern
  state->centerRow = kStartRow;
  state->centerCol = kStartCol;

  Winner winner = findWinner(*state, 0);  // a tie over the whole map: the first node in row-major order
  EXPECT_EQ(state->bestDistance, 8.75);
  EXPECT_EQ(state->winnerRow, 0);
  EXPECT_EQ(state->winnerCol, 0);
  EXPECT_EQ(winner.row, 0);
  EXPECT_EQ(winner.col, 0);
  EXPECT_EQ(winner.distance, 8.75);
  EXPECT_TRUE(winner.found);

  state->winnerRow = 5;  // a node no closer than the best so far never replaces the winner
  winner = findWinner(*state, 0);
  EXPECT_EQ(state->winnerRow, 5);
  EXPECT_EQ(winner.row, 5);
  EXPECT_EQ(winner.distance, 8.75);
  EXPECT_FALSE(winner.found);

  state->bestDistance = kStartDistance;
  state->taken[0][0] = kTakenMark;  // a taken node is passed over
  winner = findWinner(*state, 0);
  EXPECT_EQ(state->winnerRow, 0);
  EXPECT_EQ(state->winnerCol, 1);
  EXPECT_EQ(winner.col, 1);
}

TEST(FindWinner, SearchesOnlyTheWindow) {
  // Every node at 8.75 from the zero pattern; one node moved to 0.25 is at 35 x 0.0625 = 2.1875.
  // The window of width and height 2 around (4, 6) holds rows 3..5 and columns 5..7: a closer node
  // inside it wins, one outside is never looked at and the tie goes to the window's first node.
  struct {
    int row, col;
    bool inside;
  } cases[] = {{3, 5, true},  {5, 7, true},  {3, 7, true},  {4, 6, true},  {2, 6, false},
               {6, 6, false}, {4, 4, false}, {4, 8, false}, {0, 0, false}, {7, 11, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "closer node " << c.row << "," << c.col);
    auto state = stateWithWeights(0.5);
    state->centerRow = kStartRow;
    state->centerCol = kStartCol;
    state->windowWidth = 2;
    state->windowHeight = 2;
    state->nodeWeights[c.row][c.col].fill(0.25);
    const Winner winner = findWinner(*state, 0);
    EXPECT_EQ(winner.row, c.inside ? c.row : 3);
    EXPECT_EQ(winner.col, c.inside ? c.col : 5);
    EXPECT_EQ(winner.distance, c.inside ? 35 * 0.0625 : 8.75);
    EXPECT_EQ(state->bestDistance, winner.distance);
  }
}

TEST(FindWinner, MarksAConvergedWinnerOnlyAfterTheFirstPass) {
  auto state = stateWithWeights(0.5);
  state->centerRow = kStartRow;
  state->centerCol = kStartCol;
  state->nodeWeights[2][3].fill(0.0);  // an exact match of the zero pattern

  findWinner(*state, 0);
  EXPECT_EQ(state->bestDistance, 0.0);
  EXPECT_EQ(state->taken[2][3], 0);

  state->iteration = 1;
  findWinner(*state, 0);
  EXPECT_EQ(state->taken[2][3], kTakenMark);
  EXPECT_EQ(takenCount(*state), 1);
}

TEST(UpdateNeighbourhood, MovesEveryFreeNodeOfTheWindowByTheSameRate) {
  auto state = stateWithWeights(0.5);
  fillPattern(state->patterns[0], 1);
  state->winnerRow = 1;
  state->winnerCol = 1;
  state->windowWidth = 2;  // columns 0..2 of row 1
  state->windowHeight = 1;
  state->rate = 0.5;
  state->taken[1][2] = kTakenMark;

  updateNeighbourhood(*state, 0);
  EXPECT_EQ(state->centerRow, 1);
  EXPECT_EQ(state->centerCol, 1);
  for (int r = 0; r < kMapRows; ++r) {
    for (int c = 0; c < kMapCols; ++c) {
      const double expected = (r == 1 && c <= 1) ? 0.75 : 0.5;  // (1 - 0.5) x 0.5 + 0.5
      for (double weight : state->nodeWeights[r][c]) ASSERT_EQ(weight, expected) << r << "," << c;
    }
  }
}

TEST(TrainLetter, StopsInTheFirstPassWithoutClaimingTheNode) {
  auto state = std::make_unique<MapState>();
  common::RuntimeRandom rng;
  initialiseWeights(*state, rng);
  fillPattern(state->patterns[0], 1);
  state->nodeWeights[2][3].fill(1.0);  // the letter already sits exactly on this node

  trainLetter(*state, 0);
  EXPECT_EQ(state->iterationCounts[0], 1);
  EXPECT_EQ(takenCount(*state), 0);
  EXPECT_EQ(state->winnerRow, 2);
  EXPECT_EQ(state->winnerCol, 3);
  // Reset for the next letter; the winner stays.
  EXPECT_EQ(state->rate, kStartRate);
  EXPECT_EQ(state->windowWidth, kStartWidth);
  EXPECT_EQ(state->windowHeight, kStartHeight);
  EXPECT_EQ(state->iteration, 0);
  EXPECT_EQ(state->bestDistance, kStartDistance);
}

TEST(TrainLetter, RecordsEightyOneWhenThePassLimitRunsOut) {
  // Pixels of 10^6 with weights of at most 1: the 80 passes together keep at least
  // prod(1 - rate) ~ 2.0e-8 of every difference (rate 0.9, then x (1 - n/80) after pass n), so
  // each pixel stays about 0.02 away and no distance comes near 8e-13.
  auto state = std::make_unique<MapState>();
  common::RuntimeRandom rng;
  initialiseWeights(*state, rng);
  fillPattern(state->patterns[4], 1000000);

  trainLetter(*state, 4);
  EXPECT_EQ(state->iterationCounts[4], 81);
  EXPECT_EQ(takenCount(*state), 0);
}

TEST(TrainLetter, TheSecondOfTwoIdenticalLettersClaimsAnotherNode) {
  // All weights 0, both letters all 1. Every node stays tied, so the first letter's winner is
  // (0, 0) throughout; the distance it finds in pass n is 35 x prod_{i<n}(1 - rate_i)^2, first
  // below 8e-13 in pass 13 (4.77e-13). Its neighbour (0, 1) was moved in passes 1..11 (while the
  // width was 2 or more) and is 1.23e-12 away: the second letter finds it in pass 1 without
  // converging, pulls it to 1.23e-14 and claims it in pass 2.
  auto state = stateWithWeights(0.0);
  fillPattern(state->patterns[0], 1);
  fillPattern(state->patterns[1], 1);

  trainLetter(*state, 0);
  EXPECT_EQ(state->iterationCounts[0], 13);
  EXPECT_EQ(state->taken[0][0], kTakenMark);
  const Weights claimed = state->nodeWeights[0][0];

  trainLetter(*state, 1);
  EXPECT_EQ(state->iterationCounts[1], 2);
  EXPECT_EQ(state->taken[0][1], kTakenMark);
  EXPECT_EQ(takenCount(*state), 2);
  EXPECT_EQ(state->nodeWeights[0][0], claimed);  // a taken node is never moved again
}

TEST(Recognise, TiesGoToTheLowerRowThenColumnAndTakenNodesCount) {
  auto state = stateWithWeights(0.5);
  Pattern zeros{};
  state->nodeWeights[4][1].fill(0.0);
  state->nodeWeights[2][9].fill(0.0);
  state->nodeWeights[2][5].fill(0.0);
  state->taken[2][5] = kTakenMark;
  state->bestDistance = 0.0;  // reset by recognition

  Winner winner = recognise(*state, zeros);
  EXPECT_EQ(state->winnerRow, 2);
  EXPECT_EQ(state->winnerCol, 5);
  EXPECT_EQ(winner.row, 2);
  EXPECT_EQ(winner.col, 5);
  EXPECT_EQ(winner.distance, 0.0);
  EXPECT_TRUE(winner.found);

  // The training window plays no part: a window of the corner node alone does not hide (7, 11).
  Pattern ones{};
  fillPattern(ones, 1);
  state->nodeWeights[7][11].fill(0.75);  // 35 x 0.0625 = 2.1875, every other node 8.75 or 35
  state->windowWidth = 0;
  state->windowHeight = 0;
  winner = recognise(*state, ones);
  EXPECT_EQ(winner.row, 7);
  EXPECT_EQ(winner.col, 11);
  EXPECT_EQ(winner.distance, 2.1875);

  Pattern far{};
  fillPattern(far, 100);  // every node at about 35 x 99.5^2, above the start bound of 1000
  winner = recognise(*state, far);
  EXPECT_EQ(state->winnerRow, 7);  // the previous winner stays
  EXPECT_EQ(state->winnerCol, 11);
  EXPECT_EQ(state->bestDistance, kStartDistance);
  EXPECT_EQ(winner.distance, kStartDistance);
  EXPECT_FALSE(winner.found);
}

// The step lines of a training run, split at their ends.
std::vector<std::string> stepLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(TrainLetterSteps, ShowEveryPassAndTheNodeClaimed) {
  // All weights 0 and the letter all 1: every node stays tied, so (0, 0) wins every pass. Before
  // pass n each weight is 1 - prod_{i<n}(1 - rate_i), so the distance is 35 x prod_{i<n}(1 - rate_i)^2:
  // 35, 35 x 0.1^2 = 0.35, 35 x (0.1 x 0.11125)^2 = 0.004331796875, ... The rate of pass n is
  // 0.9 x prod_{i<n}(1 - i/80): 0.9, 0.88875, 0.86653125. The window pulled is centred on (0, 0):
  // 12 x 8 reaches rows 0..4 and columns 0..6; 11 x 7 and 10 x 6 reach rows 0..3 and columns 0..5;
  // from pass 12 on (width 1 or 0, height 0) it is the node alone. Pass 13 is the first below
  // 8e-13: 35 x (0.1 x 0.11125 x ... x 0.623052)^2 = 4.77215e-13, at the rate 0.321256.
  auto state = stateWithWeights(0.0);
  fillPattern(state->patterns[0], 1);
  std::ostringstream out;
  common::useDefaultNumberFormat(out);
  trainLetter(*state, 0, common::Steps(&out));
  const auto lines = stepLines(out.str());
  ASSERT_EQ(lines.size(), 14u);  // 13 passes and the claim
  EXPECT_EQ(lines[0], "| A pass  1  winner Node[1][1]  distance 35  rate 0.9  window rows 1-5, cols 1-7");
  EXPECT_EQ(lines[1],
            "| A pass  2  winner Node[1][1]  distance 0.35  rate 0.88875  window rows 1-4, cols 1-6");
  EXPECT_EQ(lines[2],
            "| A pass  3  winner Node[1][1]  distance 0.0043318  rate 0.866531  window rows 1-4, cols 1-6");
  EXPECT_EQ(
      lines[12],
      "| A pass 13  winner Node[1][1]  distance 4.77215e-013  rate 0.321256  window rows 1-1, cols 1-1");
  EXPECT_EQ(lines[13], "| A claims Node[1][1] in pass 13");
  EXPECT_EQ(state->iterationCounts[0], 13);
}

TEST(TrainLetterSteps, ShowAWinnerKeptAndWhyNoNodeIsClaimed) {
  struct {
    const char* shows;
    double weight;                   // every node's
    int pixel;                       // every pixel of the letter B
    std::vector<std::string> first;  // the first step lines
    std::string last;
  } cases[] = {
      // 35 x 100^2 = 350000 from every node, over the start bound 1000: the winner stays the one
      // from before (0, 0). The pull by 0.9 leaves 10 per pixel (3500, still no winner); after the
      // pull by 0.88875 1.1125 is left: 35 x 1.1125^2 = 43.31796875, a winner at last.
      {"no node closer than the start bound",
       0.0,
       100,
       {"| B pass  1  winner Node[1][1]  distance 1000 (kept: none closer)  rate 0.9  window rows 1-5, cols "
        "1-7",
        "| B pass  2  winner Node[1][1]  distance 1000 (kept: none closer)  rate 0.88875  window rows 1-4, "
        "cols 1-6",
        "| B pass  3  winner Node[1][1]  distance 43.318  rate 0.866531  window rows 1-4, cols 1-6"},
       ""},
      // Every node is the letter already: pass 1 finds (0, 0) at 0 and stops, but claims need a
      // second pass.
      {"an exact match in the first pass",
       1.0,
       1,
       {"| B pass  1  winner Node[1][1]  distance 0  rate 0.9  window rows 1-5, cols 1-7"},
       "| B claims no node: a node within 8e-013 in pass 1, when no claim is made yet"},
      // Pixels of 10^6: 80 passes keep about 2e-8 of every difference (see RecordsEightyOne...).
      {"the pass limit runs out",
       0.0,
       1000000,
       {},
       "| B claims no node: no winner within 8e-013 in 80 passes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shows);
    auto state = stateWithWeights(c.weight);
    fillPattern(state->patterns[1], c.pixel);
    std::ostringstream out;
    common::useDefaultNumberFormat(out);
    trainLetter(*state, 1, common::Steps(&out));
    const auto lines = stepLines(out.str());
    ASSERT_GE(lines.size(), c.first.size() + 1);
    for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(lines[i], c.first[i]);
    if (!c.last.empty()) {
      EXPECT_EQ(lines.back(), c.last);
      EXPECT_EQ(lines.size(), static_cast<std::size_t>(std::min(state->iterationCounts[1], kPassLimit)) + 1);
    }
  }
}

TEST(TrainLetterSteps, AreOffByDefaultAndChangeNothing) {
  auto quiet = stateWithWeights(0.0);
  auto shown = stateWithWeights(0.0);
  fillPattern(quiet->patterns[0], 1);
  fillPattern(shown->patterns[0], 1);
  std::ostringstream out;
  trainLetter(*quiet, 0);
  trainLetter(*shown, 0, common::Steps(&out));
  EXPECT_FALSE(out.str().empty());
  EXPECT_EQ(quiet->nodeWeights, shown->nodeWeights);
  EXPECT_EQ(quiet->taken, shown->taken);
  EXPECT_EQ(quiet->iterationCounts, shown->iterationCounts);
}

}  // namespace
}  // namespace gridmap
