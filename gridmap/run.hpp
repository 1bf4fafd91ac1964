// One whole run of gridmap: read the letters, train the map, write the results, run both tests.
#pragma once

#include <filesystem>
#include <ostream>

#include "common/files.hpp"
#include "letter_map.hpp"

namespace common {
class RuntimeRandom;
}

namespace gridmap {

/// The files that stay open from the step that opens them until the run ends.
struct MapFiles {
  common::InputFile trainingInput;
  common::OutputFile iterationCounts;
  common::OutputFile allWeights;
  common::OutputFile winningWeights;
  common::OutputFile winners;
  common::InputFile nonStandardInput;

  /// Closes the four training result files in reverse order of opening.
  void closeTrainingResults();
};

/// Opens the training input (created empty when missing) and reads the patterns into `state`,
/// writes the pattern echo, draws the initial weights from `rng` and writes them. Returns false,
/// having written nothing, when the input cannot be opened.
bool readPatterns(MapState& state, MapFiles& files, common::RuntimeRandom& rng,
                  const std::filesystem::path& base);

/// Writes the iteration counts, all weights, the winning weights and the winner list (files left
/// open in `files`), and lists the same weights on `console`.
void writeTrainingResults(const MapState& state, MapFiles& files, std::ostream& console,
                          const std::filesystem::path& base);

/// Recognises each training pattern and writes the standard report.
void standardTest(MapState& state, const std::filesystem::path& base);

/// Reads the non-standard patterns over the training ones, recognises each and writes the
/// non-standard report. Returns false when that input cannot be opened; the report is then empty.
bool nonStandardTest(MapState& state, MapFiles& files, const std::filesystem::path& base);

/// The whole program below the folder `base` ("" for the working directory); the console text goes
/// to `out`. Returns the exit status, which is always 0.
int run(std::ostream& out, const std::filesystem::path& base);

}  // namespace gridmap
