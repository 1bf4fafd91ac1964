// The self-organising map of the 26 letters: its state and the steps of training and recognition.
// No file or console I/O here; see map_files.hpp for that.
#pragma once

#include <array>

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
/// count from 0 here and are printed from 1.
struct MapState {
  std::array<Pattern, kLetterCount> patterns{};
  std::array<char, kLetterCount> letters{};
  std::array<std::array<Weights, kMapCols>, kMapRows> nodeWeights{};
  std::array<std::array<double, kMapCols>, kMapRows> distances{};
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

void clearDistances(MapState& state);

/// Looks through the free nodes of the window for one strictly closer to pattern p than
/// `bestDistance` (kept across the passes of a letter); the first in row-major order wins a tie.
/// From the second pass on, a winner within kTolerance is marked as taken.
void findWinner(MapState& state, int p);

/// Centres the window on the winner and moves every free node in it towards pattern p by `rate`.
void updateNeighbourhood(MapState& state, int p);

/// Shrinks rate and window by f = 1 - iteration / 80 (the window truncated towards zero).
void decayParameters(MapState& state);

/// Trains pattern p until its winner converges or 80 passes have run; records the pass count
/// (81 when the limit ran out) and resets rate, window, iteration and bestDistance.
void trainLetter(MapState& state, int p);

/// Finds the node of the whole map, taken or not, closest to `pattern`: the winner becomes
/// (winnerRow, winnerCol); ties go to the lower row, then the lower column. When no node is
/// closer than kStartDistance the previous winner stays.
void recognise(MapState& state, const Pattern& pattern);

}  // namespace gridmap
