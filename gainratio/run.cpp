// The entry of gainratio: two repetitions of split, tree, rules and recognition, then averages.
#include "run.hpp"

#include <array>
#include <cstddef>
#include <ostream>

#include "common/number_format.hpp"
#include "common/random.hpp"
#include "experiment.hpp"
#include "texts.hpp"

namespace gainratio {
namespace {

/// The figures of one repetition that enter the averages.
struct RepetitionFigures {
  double rightRate = 0.0;
  double wrongRate = 0.0;
  double cannotRate = 0.0;
  double nodeCount = 0.0;
};

void runExperiment(std::ostream& out) {
  Experiment experiment;
  common::RuntimeRandom rng;  // never seeded: every run draws the same sets
  std::array<RepetitionFigures, repetitionCount> figures;
  double ruleSum = 0.0;

  experiment.orderSampleTable();
  for (int r = 0; r < repetitionCount; ++r) {
    TreeGrower& grower = experiment.grower;
    grower.treeNodeCount = 0;
    experiment.rules.ruleCount = 0;

    // Split, grow the tree, list both sets.
    experiment.drawSets(rng);
    const auto root = grower.buildRoot();
    grower.expandNode(*root);
    printRows(out, grower.trainingSet);
    for (int i = 0; i < 5; ++i) out << std::endl;
    printRows(out, experiment.testSet);

    // Rules, recognition and the repetition's report.
    experiment.rules.extractRules(grower, *root);
    const RecognitionCounts counts = experiment.recognizeTestSet();
    RepetitionFigures& figure = figures[static_cast<std::size_t>(r)];
    figure.rightRate = counts.rightCount / 30.0;
    figure.wrongRate = counts.wrongCount / 30.0;
    figure.cannotRate = counts.cannotCount / 30.0;
    figure.nodeCount = grower.treeNodeCount;
    out << text::kRepetition << r << std::endl;
    out << text::kRecogRight << figure.rightRate << std::endl;
    out << text::kRecogWrong << figure.wrongRate << std::endl;
    out << text::kRecogCannot << figure.cannotRate << std::endl;
    out << text::kNodeNumber << grower.treeNodeCount << std::endl;
    ruleSum += experiment.rules.ruleCount;
  }

  // Averages over the repetitions.
  RepetitionFigures sum;
  for (const RepetitionFigures& figure : figures) {
    sum.rightRate += figure.rightRate;
    sum.wrongRate += figure.wrongRate;
    sum.cannotRate += figure.cannotRate;
    sum.nodeCount += figure.nodeCount;
  }
  out << text::kAverageRight << sum.rightRate / 2.0 << std::endl;
  out << text::kAverageWrong << sum.wrongRate / 2.0 << std::endl;
  out << text::kAverageCannot << sum.cannotRate / 2.0 << std::endl;
  out << text::kAverageNodes << sum.nodeCount / 2.0 << std::endl;
  out << text::kAverageRules << ruleSum / 2.0 << std::endl;
  out << text::kClosing << std::endl;
}

}  // namespace

int runGuarded(std::ostream& out, const std::function<void()>& body) {
  try {
    body();
  } catch (const SortColumnError& error) {
    out << error.what() << std::endl;
  }
  return 0;
}

int run(std::ostream& out) {
  common::useDefaultNumberFormat(out);
  return runGuarded(out, [&out] { runExperiment(out); });
}

}  // namespace gainratio
