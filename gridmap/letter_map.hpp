// The self-organising map of the 26 letters: its state and the steps of training and recognition.
// No file I/O here (run.hpp opens the files); training shows its passes on a common::Steps when asked.
#pragma once

#include <array>

#include "common/steps.hpp"

namespace common {
class RuntimeRandom;
}

namespace gridmap {

constexpr int kLetterCount = 26;
constexpr int kPatternRows = 7;
constexpr int kPatternCols = 5;
constexpr int kPatternSize = kPatternRows * kPatternCols;
constexpr int kMapRows = 8;
constexpr int kMapCols = 12;

constexpr double kTolerance = 8e-13;  // a winner this close (squared distance) has converged
constexpr int kPassLimit = 80;
constexpr double kDecayDivisor = 80.0;
constexpr int kTakenMark = 100;
constexpr double kStartRate = 0.9;
constexpr int kStartWidth = 12;
constexpr int kStartHeight = 8;
constexpr double kStartDistance = 1000.0;  // a node at this squared distance or more never wins
constexpr int kStartRow = 4;
constexpr int kStartCol = 6;

using Pattern = std::array<std::array<int, kPatternCols>, kPatternRows>;
using Weights = std::array<double, kPatternSize>;  // element a * 5 + b matches pixel [a][b]

/// The whole state of one run. Every step below reads and writes it directly; rows and columns
/// count from 0 here and are printed from 1. `bestDistance` and the winner carry over from pass to
/// pass of a letter (and the winner from letter to letter), so they are state; the distance of each
/// node is only needed while a search runs and is not kept.
struct MapState {
  std::array<Pattern, kLetterCount> patterns{};
  std::array<char, kLetterCount> letters{};
  std::array<std::array<Weights, kMapCols>, kMapRows> nodeWeights{};
  std::array<std::array<int, kMapCols>, kMapRows> taken{};  // kTakenMark once a letter claimed it
  double rate = kStartRate;
  int windowWidth = kStartWidth;
  int windowHeight = kStartHeight;
  double bestDistance = kStartDistance;
  int iteration = 0;
  int centerRow = 0;
  int centerCol = 0;
  int winnerRow = 0;
  int winnerCol = 0;
  std::array<int, kLetterCount> iterationCounts{};

  MapState();  // letters 'A'..'Z', everything else zero or at its start value
};

/// The neighbourhood window, bounds included: half the width and height (rounded down) on each
/// side of the centre, cut off at the edges of the map.
struct Window {
  int firstRow;
  int lastRow;
  int firstCol;
  int lastCol;
};
Window currentWindow(const MapState& state);

/// Sum over the 35 pixels, in row order, of (pixel - weight)^2.
double squaredDistance(const Pattern& pattern, const Weights& weights);

/// Every weight (rand() mod 101) / 100.0, node by node in row-major order, element by element.
void initialiseWeights(MapState& state, common::RuntimeRandom& rng);

/// The winner after a search: its node, its squared distance to the pattern, and whether this
/// search found it (false when no node searched was strictly closer than the best before, so the
/// earlier winner stays).
struct Winner {
  int row;
  int col;
  double distance;
  bool found;
};

/// Looks through the free nodes of the window for one strictly closer to pattern p than
/// `bestDistance` (kept across the passes of a letter); the first in row-major order wins a tie.
/// From the second pass on, a winner within kTolerance is marked as taken.
Winner findWinner(MapState& state, int p);

/// Centres the window on the winner and moves every free node in it towards pattern p by `rate`.
void updateNeighbourhood(MapState& state, int p);

/// Shrinks rate and window by f = 1 - iteration / 80 (the window truncated towards zero).
void decayParameters(MapState& state);

/// Trains pattern p until its winner converges or 80 passes have run; records the pass count
/// (81 when the limit ran out) and resets rate, window, iteration and bestDistance. With `steps`
/// on, shows each pass (winner, distance, rate, the window it pulled) and the node claimed.
void trainLetter(MapState& state, int p, common::Steps steps = {});

/// Finds the node of the whole map, taken or not, closest to `pattern`: the winner becomes
/// (winnerRow, winnerCol); ties go to the lower row, then the lower column. When no node is
/// closer than kStartDistance the previous winner stays.
Winner recognise(MapState& state, const Pattern& pattern);

}  // namespace gridmap
