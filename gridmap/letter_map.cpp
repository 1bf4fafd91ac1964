// Training and recognition steps of the letter map.
#include "letter_map.hpp"

#include <algorithm>

#include "common/random.hpp"
#include "map_output.hpp"

namespace gridmap {

// Trains the map one letter at a time and afterwards looks up the closest node for a pattern, with
// everything kept in one shared MapState. trainLetter repeats a search by findWinner, a pull by
// updateNeighbourhood and a shrink by decayParameters, and each search uses the window around the
// previous pass's winner. Weights must be drawn before the first letter is trained. Taken marks
// outlast a letter, so later letters neither win nor alter a claimed node, while recognise ignores
// the marks.
MapState::MapState() {
  for (int p = 0; p < kLetterCount; ++p) letters[p] = static_cast<char>('A' + p);
}

// At the start values (12 wide, 8 high, centre row 4, column 6) the halves 6 and 4 give rows 0-7
// and columns 0-11, the whole map. A width or height of 1 or 0 halves to 0 and leaves just the
// centre's column or row.
Window currentWindow(const MapState& state) {
  const int halfWidth = state.windowWidth / 2;
  const int halfHeight = state.windowHeight / 2;
  return {std::max(0, state.centerRow - halfHeight), std::min(kMapRows - 1, state.centerRow + halfHeight),
          std::max(0, state.centerCol - halfWidth), std::min(kMapCols - 1, state.centerCol + halfWidth)};
}

double squaredDistance(const Pattern& pattern, const Weights& weights) {
  double sum = 0.0;
  for (int a = 0; a < kPatternRows; ++a) {
    for (int b = 0; b < kPatternCols; ++b) {
      const double difference = static_cast<double>(pattern[a][b]) - weights[a * kPatternCols + b];
      sum += difference * difference;
    }
  }
  return sum;
}

void initialiseWeights(MapState& state, common::RuntimeRandom& rng) {
  for (auto& row : state.nodeWeights) {
    for (Weights& weights : row) {
      // The remainder runs from 0 to 100, so a weight lies between 0.00 and 1.00, both included.
      // Another loop order would hand the same draws to different weights.
      for (double& weight : weights) weight = (rng.rand() % 101) / 100.0;
    }
  }
}

Winner findWinner(MapState& state, int p) {
  const Window window = currentWindow(state);
  bool found = false;
  for (int r = window.firstRow; r <= window.lastRow; ++r) {
    for (int c = window.firstCol; c <= window.lastCol; ++c) {
      if (state.taken[r][c] == kTakenMark) continue;
      const double distance = squaredDistance(state.patterns[p], state.nodeWeights[r][c]);
      if (distance < state.bestDistance) {
        state.bestDistance = distance;
        state.winnerRow = r;
        state.winnerCol = c;
        found = true;
      }
    }
  }
  // The first pass may hit an exact match by chance; only a winner trained onto it claims its node.
  if (state.iteration > 0 && state.bestDistance <= kTolerance) {
    // The mark also makes the following updateNeighbourhood skip this node, so its weights stay
    // exactly as they matched.
    state.taken[state.winnerRow][state.winnerCol] = kTakenMark;
  }
  return {state.winnerRow, state.winnerCol, state.bestDistance, found};
}

void updateNeighbourhood(MapState& state, int p) {
  state.centerRow = state.winnerRow;
  state.centerCol = state.winnerCol;
  const Window window = currentWindow(state);
  const Pattern& pattern = state.patterns[p];
  for (int r = window.firstRow; r <= window.lastRow; ++r) {
    for (int c = window.firstCol; c <= window.lastCol; ++c) {
      if (state.taken[r][c] == kTakenMark) continue;
      Weights& weights = state.nodeWeights[r][c];
      for (int a = 0; a < kPatternRows; ++a) {
        for (int b = 0; b < kPatternCols; ++b) {
          double& w = weights[a * kPatternCols + b];
          // The gap to the pixel shrinks to (1 - rate) of itself: pixel 1, weight 0.5 and rate 0.9
          // give 0.95.
          w = (static_cast<double>(pattern[a][b]) - w) * state.rate + w;
        }
      }
    }
  }
}

void decayParameters(MapState& state) {
  // The iteration is already raised here, so the first call has f = 79/80 = 0.9875: rate 0.9
  // becomes 0.88875, width 12 becomes 11 and height 8 becomes 7. Each call works on the already
  // shrunk values. At iteration 80 f is 0, but no pass follows.
  const double f = 1 - state.iteration / kDecayDivisor;
  state.rate = f * state.rate;
  state.windowWidth = static_cast<int>(state.windowWidth * f);
  state.windowHeight = static_cast<int>(state.windowHeight * f);
}

void trainLetter(MapState& state, int p, common::Steps steps) {
  // Centred here, the full-size window covers the map; the last letter's winner as centre could
  // leave nodes out.
  state.centerRow = kStartRow;
  state.centerCol = kStartCol;
  while (state.iteration < kPassLimit) {
    const Winner winner = findWinner(state, p);
    updateNeighbourhood(state, p);
    // Shown before the decay, so the rate and window are those this pass pulled with.
    if (steps)
      writePassStep(steps, state.letters[p], state.iteration + 1, winner, state.rate, currentWindow(state));
    // Leaving before the increment keeps the count right: convergence in pass 12 stops at
    // iteration 11, recorded as 12.
    if (state.bestDistance <= kTolerance) break;
    ++state.iteration;
    decayParameters(state);
  }
  state.iterationCounts[p] = state.iteration + 1;
  if (steps) {
    // findWinner marked the winner exactly when the loop stopped on convergence after pass 1.
    const bool claimed = state.bestDistance <= kTolerance && state.iteration > 0;
    writeClaimStep(steps, state.letters[p], state.iterationCounts[p], claimed, state.winnerRow,
                   state.winnerCol);
  }

  // Start values for the next letter; the winner is left as it is.
  state.windowWidth = kStartWidth;
  state.windowHeight = kStartHeight;
  state.rate = kStartRate;
  state.iteration = 0;
  // A converged distance left here would end the next letter's training after one pass.
  state.bestDistance = kStartDistance;
}

Winner recognise(MapState& state, const Pattern& pattern) {
  state.bestDistance = kStartDistance;
  bool found = false;
  for (int r = 0; r < kMapRows; ++r) {
    for (int c = 0; c < kMapCols; ++c) {
      const double distance = squaredDistance(pattern, state.nodeWeights[r][c]);
      if (distance < state.bestDistance) {
        state.bestDistance = distance;
        state.winnerRow = r;
        state.winnerCol = c;
        found = true;
      }
    }
  }
  return {state.winnerRow, state.winnerCol, state.bestDistance, found};
}

}  // namespace gridmap
