// gridmap's run: the order of the steps and the files each of them opens.
#include "run.hpp"

#include <memory>

#include "common/files.hpp"
#include "common/number_format.hpp"
#include "common/random.hpp"
#include "data_files.hpp"
#include "map_output.hpp"
#include "pattern_reader.hpp"
#include "texts.hpp"

namespace gridmap {

namespace {

std::filesystem::path inputPath(const std::filesystem::path& base, const char8_t* name) {
  return common::dataPath(base, {names::kDataFolder, names::kInputFolder, name});
}

std::filesystem::path outputPath(const std::filesystem::path& base, const char8_t* name) {
  return common::dataPath(base, {names::kDataFolder, names::kOutputFolder, name});
}

// Recognition of every pattern in `state.patterns`, one report line each.
void recogniseAll(MapState& state, std::ostream& report) {
  for (int p = 0; p < kLetterCount; ++p) {
    recognise(state, state.patterns[p]);
    writeReportLine(report, state.letters[p], state.winnerRow, state.winnerCol);
  }
}

}  // namespace

void MapFiles::closeTrainingResults() {
  winners.close();
  winningWeights.close();
  allWeights.close();
  iterationCounts.close();
}

bool readPatterns(MapState& state, MapFiles& files, common::RuntimeRandom& rng,
                  const std::filesystem::path& base) {
  for (auto& row : state.taken) row.fill(0);
  files.trainingInput = common::openReadCreating(inputPath(base, names::kTrainingInput));
  if (!files.trainingInput.is_open()) return false;
  readPatternValues(files.trainingInput, state.patterns);

  auto echo = common::openOutputFile(outputPath(base, names::kPatternEcho));
  writePatternEcho(state, echo);
  initialiseWeights(state, rng);
  auto initial = common::openOutputFile(outputPath(base, names::kInitialWeights));
  writeInitialWeights(state, initial);
  return true;
}

void writeTrainingResults(const MapState& state, MapFiles& files, std::ostream& console,
                          const std::filesystem::path& base) {
  files.iterationCounts = common::openOutputFile(outputPath(base, names::kIterationCounts));
  writeIterationCounts(state, files.iterationCounts);

  files.allWeights = common::openOutputFile(outputPath(base, names::kAllWeights));
  files.winningWeights = common::openOutputFile(outputPath(base, names::kWinningWeights));
  for (int r = 0; r < kMapRows; ++r) {
    for (int c = 0; c < kMapCols; ++c) {
      console << "\n\n\n";
      writeNodeHeader(files.allWeights, r, c);
      writeTrainedWeights(state.nodeWeights[r][c], console, files.allWeights);
    }
  }

  // The taken nodes in row-major order, whichever letter claimed them.
  files.winners = common::openOutputFile(outputPath(base, names::kWinners));
  for (int r = 0; r < kMapRows; ++r) {
    for (int c = 0; c < kMapCols; ++c) {
      if (state.taken[r][c] != kTakenMark) continue;
      console << "\n\n\n";
      writeNodeHeader(files.winningWeights, r, c);
      writeTrainedWeights(state.nodeWeights[r][c], console, files.winningWeights);
      writeWinner(files.winners, r, c);
    }
  }
}

void standardTest(MapState& state, const std::filesystem::path& base) {
  auto report = common::openOutputFile(outputPath(base, names::kStandardReport));
  recogniseAll(state, report);
}

bool nonStandardTest(MapState& state, MapFiles& files, const std::filesystem::path& base) {
  auto report = common::openOutputFile(outputPath(base, names::kNonStandardReport));
  files.nonStandardInput = common::openReadCreating(inputPath(base, names::kNonStandardInput));
  if (!files.nonStandardInput.is_open()) return false;
  // Values that cannot be read keep the training pattern's value.
  readPatternValues(files.nonStandardInput, state.patterns);
  recogniseAll(state, report);
  return true;
}

int run(std::ostream& out, const std::filesystem::path& base) {
  common::useDefaultNumberFormat(out);
  auto state = std::make_unique<MapState>();  // 30 KB: kept off the stack
  MapFiles files;
  common::RuntimeRandom rng;  // never seeded: every run starts from the same weights

  if (!readPatterns(*state, files, rng, base)) {
    out << text::kCannotOpenInput;
    return 0;
  }
  for (int p = 0; p < kLetterCount; ++p) trainLetter(*state, p);
  writeTrainingResults(*state, files, out, base);
  out << std::endl;

  standardTest(*state, base);
  if (!nonStandardTest(*state, files, base)) out << text::kCannotOpenInput;
  files.closeTrainingResults();
  return 0;
}

}  // namespace gridmap
