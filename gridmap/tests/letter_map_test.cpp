#include "letter_map.hpp"

#include <gtest/gtest.h>

#include <memory>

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

  findWinner(*state, 0);  // a tie over the whole map: the first node in row-major order
  EXPECT_EQ(state->bestDistance, 8.75);
  EXPECT_EQ(state->winnerRow, 0);
  EXPECT_EQ(state->winnerCol, 0);

  state->winnerRow = 5;  // a node no closer than the best so far never replaces the winner
  findWinner(*state, 0);
  EXPECT_EQ(state->winnerRow, 5);

  state->bestDistance = kStartDistance;
  state->taken[0][0] = kTakenMark;  // a taken node is passed over
  findWinner(*state, 0);
  EXPECT_EQ(state->winnerRow, 0);
  EXPECT_EQ(state->winnerCol, 1);

  clearDistances(*state);
  state->bestDistance = kStartDistance;
  state->windowWidth = 2;  // rows 3..5, columns 5..7 around (4, 6): (7, 11) is out of reach
  state->windowHeight = 2;
  state->nodeWeights[7][11].fill(0.0);
  state->nodeWeights[3][7].fill(0.25);
  findWinner(*state, 0);
  EXPECT_EQ(state->winnerRow, 3);
  EXPECT_EQ(state->winnerCol, 7);
  EXPECT_EQ(state->bestDistance, 35 * 0.0625);
  EXPECT_EQ(state->distances[7][11], 0.0);  // never looked at
  EXPECT_EQ(state->distances[5][5], 8.75);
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

  recognise(*state, zeros);
  EXPECT_EQ(state->winnerRow, 2);
  EXPECT_EQ(state->winnerCol, 5);
  EXPECT_EQ(state->distances[7][11], 8.75);

  Pattern far{};
  fillPattern(far, 100);  // every node at about 35 x 99.5^2, above the start bound of 1000
  recognise(*state, far);
  EXPECT_EQ(state->winnerRow, 2);  // the previous winner stays
  EXPECT_EQ(state->winnerCol, 5);
  EXPECT_EQ(state->bestDistance, kStartDistance);
}

}  // namespace
}  // namespace gridmap
