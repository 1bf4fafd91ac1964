// Text layouts of gridmap's result files and console listing, written to any stream.
#pragma once

#include <iosfwd>

#include "common/steps.hpp"
#include "letter_map.hpp"

namespace gridmap {

/// `value` in fixed notation with `digits` digits after the point, as printf's "%.*f" writes it.
void writeFixed(std::ostream& out, double value, int digits);

/// Each pattern: its letter, an empty line, seven rows of "v " x 5, then three empty lines.
void writePatternEcho(const MapState& state, std::ostream& out);

/// Each node: "\n\n\nNode[r][c]\n", seven rows each led by "\n" of five "%.6f" weights followed by
/// six spaces, then "\n\n\n".
void writeInitialWeights(const MapState& state, std::ostream& out);

/// "X 迭代N次！" and an empty line per letter, then the total in the same form.
void writeIterationCounts(const MapState& state, std::ostream& out);

/// "\n\n\nNode[r + 1][c + 1]\n", the header of a node block in the weight files.
void writeNodeHeader(std::ostream& out, int r, int c);

/// A node's 35 weights in seven rows each led by "\n": "%f   " on the console, "%.8f" and six
/// spaces in the file.
void writeTrainedWeights(const Weights& weights, std::ostream& console, std::ostream& file);

/// "Node[r + 1][c + 1]" and a flushed end of line.
void writeWinner(std::ostream& out, int r, int c);

/// "X's winner is Node[r + 1][c + 1]" and two flushed ends of line.
void writeReportLine(std::ostream& out, char letter, int r, int c);

/// The step line of one training pass (counted from 1): the winner, its squared distance (marked
/// "kept" when no node searched was closer), the rate the window was pulled by, and that window.
void writePassStep(common::Steps steps, char letter, int pass, const Winner& winner, double rate,
                   const Window& window);

/// The step line that ends a letter's training: the node it claimed, or why it claimed none.
void writeClaimStep(common::Steps steps, char letter, int passes, bool claimed, int r, int c);

}  // namespace gridmap
