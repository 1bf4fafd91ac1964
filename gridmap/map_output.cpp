// Result-file and console layouts of the letter map.
#include "map_output.hpp"

#include <charconv>
#include <ostream>
#include <string_view>

#include "common/text_template.hpp"
#include "texts.hpp"

namespace gridmap {

namespace {

// Turns the map's state and training progress into text on streams the caller supplies, without
// changing the state. Weights go through writeFixed, so their digits do not depend on the stream's
// own precision or locale, while worded lines are filled in by common::writeFields. Nodes are held
// from 0 and shifted to count from 1 only as they are printed. A trained node's block in a file
// takes two calls, writeNodeHeader and then writeTrainedWeights.
constexpr std::string_view kFileWeightGap = "      ";  // six spaces, in every weight file
constexpr std::string_view kConsoleWeightGap = "   ";  // three spaces

}  // namespace

void writeFixed(std::ostream& out, double value, int digits) {
  char buffer[400];  // the largest double in fixed notation needs 309 digits before the point
  // A sign, 309 digits and the point leave room for 89 digits in the buffer, so `digits` must not
  // exceed that. No terminating zero is written, hence the explicit length below.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits);
  out.write(buffer, result.ptr - buffer);
}

void writePatternEcho(const MapState& state, std::ostream& out) {
  for (int p = 0; p < kLetterCount; ++p) {
    out << state.letters[p] << "\n\n";
    for (const auto& row : state.patterns[p]) {
      for (int pixel : row) out << pixel << ' ';
      out << '\n';
    }
    out << "\n\n\n";
  }
}

void writeInitialWeights(const MapState& state, std::ostream& out) {
  for (int r = 0; r < kMapRows; ++r) {
    for (int c = 0; c < kMapCols; ++c) {
      writeNodeHeader(out, r, c);
      for (int k = 0; k < kPatternSize; ++k) {
        // The break comes before a row (k = 0, 5, ... 30), so an empty line follows the header and
        // the last row is still open when the loop ends.
        if (k % kPatternCols == 0) out << '\n';
        writeFixed(out, state.nodeWeights[r][c][k], 6);
        out << kFileWeightGap;
      }
      // The first of these ends the last row; with the three that lead the next header, five empty
      // lines separate two nodes.
      out << "\n\n\n";
    }
  }
}

void writeIterationCounts(const MapState& state, std::ostream& out) {
  int total = 0;
  for (int p = 0; p < kLetterCount; ++p) {
    common::writeFields(out, text::kLetterPasses, state.letters[p], state.iterationCounts[p]);
    out << '\n' << std::endl;
    // A letter that ran out of passes adds 81, so the total is at most 26 x 81 = 2106.
    total += state.iterationCounts[p];
  }
  common::writeFields(out, text::kTotalPasses, total);
  out << '\n' << std::endl;
}

void writeNodeHeader(std::ostream& out, int r, int c) {
  out << "\n\n\n";
  common::writeFields(out, text::kNode, r + 1, c + 1);
  out << '\n';
}

// Both streams get the same weights at different precision: 0.123456789 shows as 0.123457 on the
// console and 0.12345679 in the file. The last row gets no line end; whatever the caller writes
// next has to supply it.
void writeTrainedWeights(const Weights& weights, std::ostream& console, std::ostream& file) {
  for (int k = 0; k < kPatternSize; ++k) {
    if (k % kPatternCols == 0) {
      console << '\n';
      file << '\n';
    }
    writeFixed(console, weights[k], 6);
    console << kConsoleWeightGap;
    writeFixed(file, weights[k], 8);
    file << kFileWeightGap;
  }
}

void writeWinner(std::ostream& out, int r, int c) {
  common::writeFields(out, text::kNode, r + 1, c + 1);
  out << std::endl;
}

void writeReportLine(std::ostream& out, char letter, int r, int c) {
  common::writeFields(out, text::kLetterWinner, letter, r + 1, c + 1);
  out << std::endl << std::endl;
}

void writePassStep(common::Steps steps, char letter, int pass, const Winner& winner, double rate,
                   const Window& window) {
  // The extra blank before a one-digit pass keeps the columns aligned, as passes go no higher than
  // 80. When the winner was kept, its distance is the one measured in an earlier pass.
  common::writeFields(
      steps.line(),
      "{} pass {}{}  winner Node[{}][{}]  distance {}{}  rate {}  window rows {}-{}, cols {}-{}\n", letter,
      pass < 10 ? " " : "", pass, winner.row + 1, winner.col + 1, winner.distance,
      winner.found ? "" : " (kept: none closer)", rate, window.firstRow + 1, window.lastRow + 1,
      window.firstCol + 1, window.lastCol + 1);
}

void writeClaimStep(common::Steps steps, char letter, int passes, bool claimed, int r, int c) {
  // The order of the tests matters: 81 passes mean the limit ran out, so an unclaimed letter that
  // reaches the last branch stopped in pass 1. The node is used only when claimed.
  if (claimed) {
    common::writeFields(steps.line(), "{} claims Node[{}][{}] in pass {}\n", letter, r + 1, c + 1, passes);
  } else if (passes > kPassLimit) {
    common::writeFields(steps.line(), "{} claims no node: no winner within {} in {} passes\n", letter,
                        kTolerance, kPassLimit);
  } else {
    common::writeFields(steps.line(),
                        "{} claims no node: a node within {} in pass 1, when no claim is made yet\n", letter,
                        kTolerance);
  }
}

}  // namespace gridmap
