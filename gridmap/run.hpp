// One whole run of gridmap: read the letters, train the map, write the results, run both tests.
#pragma once

#include <istream>
#include <ostream>

#include "common/program.hpp"
#include "common/steps.hpp"
#include "letter_map.hpp"

namespace common {
class RuntimeRandom;
}

namespace gridmap {

/// The four training result files, written by writeTrainingResults and open until the run ends.
struct TrainingResultFiles {
  std::ostream& iterationCounts;
  std::ostream& allWeights;
  std::ostream& winningWeights;
  std::ostream& winners;
};

/// Clears every taken mark, reads the patterns from `input` into `state`, writes the pattern echo,
/// draws the initial weights from `rng` and writes them. Both echo files are closed on return.
void readPatterns(MapState& state, std::istream& input, common::RuntimeRandom& rng);

/// Writes the iteration counts, all weights, the winning weights and the winner list to `files`,
/// and lists the same weights on `console`.
void writeTrainingResults(const MapState& state, const TrainingResultFiles& files, std::ostream& console);

/// Recognises each training pattern and writes the standard report.
void standardTest(MapState& state, std::ostream& report);

/// Reads the non-standard patterns from `input` over the training ones (a value that cannot be
/// read keeps the training value), recognises each and writes the non-standard report.
void nonStandardTest(MapState& state, std::istream& input, std::ostream& report);

/// The whole program in the working folder; the console text goes to `out`, and with `steps` on,
/// the passes of every letter are shown on it before the weights. Returns the exit status, which
/// is always 0.
int run(std::ostream& out, common::Steps steps = {});

/// The program under common::runProgram: the run on the console, with its steps for --steps.
int runOnConsole(common::Console& console, const common::Options& options);

}  // namespace gridmap
