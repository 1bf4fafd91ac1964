// Training and recognition steps of the letter map.
#include "letter_map.hpp"

#include <algorithm>

#include "common/random.hpp"

namespace gridmap {

MapState::MapState() {
  for (int p = 0; p < kLetterCount; ++p) letters[p] = static_cast<char>('A' + p);
}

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
      for (double& weight : weights) weight = (rng.rand() % 101) / 100.0;
    }
  }
}

void clearDistances(MapState& state) {
  for (auto& row : state.distances) row.fill(0.0);
}

void findWinner(MapState& state, int p) {
  const Window window = currentWindow(state);
  for (int r = window.firstRow; r <= window.lastRow; ++r) {
    for (int c = window.firstCol; c <= window.lastCol; ++c) {
      if (state.taken[r][c] == kTakenMark) continue;
      state.distances[r][c] = squaredDistance(state.patterns[p], state.nodeWeights[r][c]);
      if (state.distances[r][c] < state.bestDistance) {
        state.bestDistance = state.distances[r][c];
        state.winnerRow = r;
        state.winnerCol = c;
      }
    }
  }
  // The first pass may hit an exact match by chance; only a winner trained onto it claims its node.
  if (state.iteration > 0 && state.bestDistance <= kTolerance) {
    state.taken[state.winnerRow][state.winnerCol] = kTakenMark;
  }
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
          w = (static_cast<double>(pattern[a][b]) - w) * state.rate + w;
        }
      }
    }
  }
}

void decayParameters(MapState& state) {
  const double f = 1 - state.iteration / kDecayDivisor;
  state.rate = f * state.rate;
  state.windowWidth = static_cast<int>(state.windowWidth * f);
  state.windowHeight = static_cast<int>(state.windowHeight * f);
}

void trainLetter(MapState& state, int p) {
  state.centerRow = kStartRow;
  state.centerCol = kStartCol;
  while (state.iteration < kPassLimit) {
    clearDistances(state);
    findWinner(state, p);
    updateNeighbourhood(state, p);
    if (state.bestDistance <= kTolerance) break;
    ++state.iteration;
    decayParameters(state);
  }
  state.iterationCounts[p] = state.iteration + 1;

  // Start values for the next letter; the winner is left as it is.
  state.windowWidth = kStartWidth;
  state.windowHeight = kStartHeight;
  state.rate = kStartRate;
  state.iteration = 0;
  state.bestDistance = kStartDistance;
}

void recognise(MapState& state, const Pattern& pattern) {
  clearDistances(state);
  state.bestDistance = kStartDistance;
  for (int r = 0; r < kMapRows; ++r) {
    for (int c = 0; c < kMapCols; ++c) {
      state.distances[r][c] = squaredDistance(pattern, state.nodeWeights[r][c]);
      if (state.distances[r][c] < state.bestDistance) {
        state.bestDistance = state.distances[r][c];
        state.winnerRow = r;
        state.winnerCol = c;
      }
    }
  }
}

}  // namespace gridmap
