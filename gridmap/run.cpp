// gridmap's run: the order of the steps and the files each of them opens.
#include "run.hpp"

#include <filesystem>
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

std::filesystem::path inputPath(const char8_t* name) {
  return common::dataPath({names::kDataFolder, names::kInputFolder, name});
}

auto openResult(const char8_t* name) {
  return common::openOutputFile(common::dataPath({names::kDataFolder, names::kOutputFolder, name}));
}

// Recognition of every pattern in `state.patterns`, one report line each.
void recogniseAll(MapState& state, std::ostream& report) {
  for (int p = 0; p < kLetterCount; ++p) {
    const Winner winner = recognise(state, state.patterns[p]);
    writeReportLine(report, state.letters[p], winner.row, winner.col);
  }
}

}  // namespace

void readPatterns(MapState& state, std::istream& input, common::RuntimeRandom& rng) {
  for (auto& row : state.taken) row.fill(0);
  readPatternValues(input, state.patterns);

  auto echo = openResult(names::kPatternEcho);
  writePatternEcho(state, echo);
  initialiseWeights(state, rng);
  auto initial = openResult(names::kInitialWeights);
  writeInitialWeights(state, initial);
}

void writeTrainingResults(const MapState& state, const TrainingResultFiles& files, std::ostream& console) {
  writeIterationCounts(state, files.iterationCounts);

  for (int r = 0; r < kMapRows; ++r) {
    for (int c = 0; c < kMapCols; ++c) {
      console << "\n\n\n";
      writeNodeHeader(files.allWeights, r, c);
      writeTrainedWeights(state.nodeWeights[r][c], console, files.allWeights);
    }
  }

  // The taken nodes in row-major order, whichever letter claimed them.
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

void standardTest(MapState& state, std::ostream& report) { recogniseAll(state, report); }

void nonStandardTest(MapState& state, std::istream& input, std::ostream& report) {
  readPatternValues(input, state.patterns);
  recogniseAll(state, report);
}

int run(std::ostream& out, common::Steps steps) {
  common::useDefaultNumberFormat(out);
  auto state = std::make_unique<MapState>();  // 30 KB: kept off the stack
  common::RuntimeRandom rng;                  // never seeded: every run starts from the same weights

  // Both inputs and the four training result files stay open until the run ends. As locals they
  // close in reverse order of opening when run returns; no file's bytes depend on that order, only
  // the order in which files that fail to close are reported.
  auto trainingInput = common::openReadCreating(inputPath(names::kTrainingInput));
  if (!trainingInput.is_open()) {
    out << text::kCannotOpenInput;
    return 0;
  }
  readPatterns(*state, trainingInput, rng);
  for (int p = 0; p < kLetterCount; ++p) trainLetter(*state, p, steps);

  auto iterationCounts = openResult(names::kIterationCounts);
  auto allWeights = openResult(names::kAllWeights);
  auto winningWeights = openResult(names::kWinningWeights);
  auto winners = openResult(names::kWinners);
  writeTrainingResults(*state, {iterationCounts, allWeights, winningWeights, winners}, out);
  out << std::endl;

  {
    auto report = openResult(names::kStandardReport);
    standardTest(*state, report);
  }
  auto nonStandardReport = openResult(names::kNonStandardReport);
  auto nonStandardInput = common::openReadCreating(inputPath(names::kNonStandardInput));
  if (!nonStandardInput.is_open()) {
    out << text::kCannotOpenInput;  // the non-standard report stays empty
    return 0;
  }
  nonStandardTest(*state, nonStandardInput, nonStandardReport);
  return 0;
}

int runOnConsole(common::Console& console, const common::Options& options) {
  return run(console.out, options.stepsOn(console.out));
}

}  // namespace gridmap
