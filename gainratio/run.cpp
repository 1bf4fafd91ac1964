// The entry of gainratio: two repetitions of split, tree, rules and recognition, then averages.
#include "run.hpp"

#include <ostream>

#include "common/number_format.hpp"
#include "texts.hpp"
#include "worked_steps.hpp"

namespace gainratio {
namespace {

/// Empty lines between the listing of the training set and that of the test set.
constexpr int kBlankLinesBetweenSets = 5;

/// Both repetitions on `sampleTable` (ordered as orderedSampleTable leaves it), then the averages.
void runExperiment(std::ostream& out, const SampleTable& sampleTable, std::optional<std::uint32_t> seed,
                   const common::Steps& steps) {
  common::RuntimeRandom rng;  // unseeded it starts at state 1: every such run draws the same sets
  if (seed) rng.srand(*seed);

  // Both repetitions draw from the one generator, so the second split differs from the first.
  RepetitionFigures sum;
  double ruleSum = 0.0;
  for (int r = 0; r < kRepetitionCount; ++r) {
    Repetition current;  // fresh tables: no nodes and no rules yet
    current.drawSets(sampleTable, rng);
    const RepetitionFigures figures = runRepetition(out, current, r, steps);
    sum.rightRate += figures.rightRate;
    sum.wrongRate += figures.wrongRate;
    sum.cannotRate += figures.cannotRate;
    sum.nodeCount += figures.nodeCount;
    ruleSum += figures.ruleCount;
  }

  // Averages over the repetitions.
  const double repetitions = kRepetitionCount;
  out << text::kAverageRight << sum.rightRate / repetitions << std::endl;
  out << text::kAverageWrong << sum.wrongRate / repetitions << std::endl;
  out << text::kAverageCannot << sum.cannotRate / repetitions << std::endl;
  out << text::kAverageNodes << sum.nodeCount / repetitions << std::endl;
  out << text::kAverageRules << ruleSum / repetitions << std::endl;
  out << text::kClosing << std::endl;
}

}  // namespace

RepetitionFigures runRepetition(std::ostream& out, Repetition& current, int repetition,
                                const common::Steps& steps) {
  TreeGrower& grower = current.grower;
  if (steps) {
    steps.line() << "repetition " << repetition << ": " << kTrainingRows << " training rows drawn, "
                 << kTestRows << " test rows left\n";
  }

  // Grow the tree, list both sets.
  const auto root = grower.buildRoot();
  grower.expandNode(*root);
  showTree(steps, grower, *root);
  printRows(out, grower.trainingSet);
  for (int i = 0; i < kBlankLinesBetweenSets; ++i) out << std::endl;
  printRows(out, current.testSet);

  // Rules, recognition and the repetition's report.
  current.rules.extractRules(grower, *root);
  showRules(steps, current.rules);
  const RecognitionCounts counts = current.recognizeTestSet();
  showRecognition(steps, current);
  const double testRows = kTestRows;
  RepetitionFigures figures;
  figures.rightRate = counts.rightCount / testRows;
  figures.wrongRate = counts.wrongCount / testRows;
  figures.cannotRate = counts.cannotCount / testRows;
  figures.nodeCount = grower.treeNodeCount;
  figures.ruleCount = current.rules.ruleCount;
  out << text::kRepetition << repetition << std::endl;
  out << text::kRecogRight << figures.rightRate << std::endl;
  out << text::kRecogWrong << figures.wrongRate << std::endl;
  out << text::kRecogCannot << figures.cannotRate << std::endl;
  out << text::kNodeNumber << grower.treeNodeCount << std::endl;
  return figures;
}

int runGuarded(std::ostream& out, const std::function<void()>& body) {
  try {
    body();
  } catch (const SortColumnError& error) {
    out << error.what() << std::endl;
  }
  return 0;
}

int run(std::ostream& out, std::optional<std::uint32_t> seed, const common::Steps& steps) {
  common::useDefaultNumberFormat(out);
  return runGuarded(out, [&out, seed, &steps] { runExperiment(out, orderedSampleTable(), seed, steps); });
}

int runOnConsole(common::Console& console, const common::Options& options) {
  return run(console.out, options.seed(), options.stepsOn(console.out));
}

}  // namespace gainratio
