// The entry of gainratio: repetitions of split, tree, rules and recognition, then averages; on the
// built-in table or on a learner's.
#include "run.hpp"

#include <ostream>
#include <string>
#include <string_view>

#include "common/number_format.hpp"
#include "common/run_state.hpp"
#include "common/table.hpp"
#include "texts.hpp"
#include "worked_steps.hpp"

namespace gainratio {
namespace {

/// Empty lines between the listing of the training set and that of the test set.
constexpr int kBlankLinesBetweenSets = 5;

/// The options that choose a learner's table and its split; they mean nothing without --data.
constexpr std::string_view kTableOptions[] = {"--class", "--ignore", "--train-share", "--repetitions"};

}  // namespace

// Expects `current` with its sets drawn and its node count and rule table still empty. The stages
// build on each other: extractRules walks the expanded tree, and recognizeTestSet matches against
// the rules just extracted, so neither can move up.
RepetitionFigures runRepetition(std::ostream& out, const SampleTable& table, Repetition& current,
                                int repetition, const common::Steps& steps, bool evaluation) {
  TreeGrower& grower = current.grower;
  if (steps) {
    steps.line() << "repetition " << repetition << ": " << grower.trainingSet.size()
                 << " training rows drawn, " << current.testSet.size() << " test rows left\n";
  }

  // Grow the tree, list both sets.
  const auto root = grower.buildRoot();
  // buildRoot yields only the top node; expandNode adds the rest of the tree in place below it.
  // Rule extraction and treeNodeCount both depend on this call.
  grower.expandNode(*root);
  showTree(steps, table, grower, *root);
  // Listing after growth still shows the rows as 1, 2, 3 and so on, because growing the tree
  // leaves the training set in sample-number order.
  printRows(out, table, grower.trainingSet);
  for (int i = 0; i < kBlankLinesBetweenSets; ++i) out << std::endl;
  printRows(out, table, current.testSet);

  // Rules, recognition and the repetition's report.
  current.rules.extractRules(grower, *root);
  showRules(steps, table, current.rules);
  const RecognitionCounts counts = current.recognizeTestSet();
  showRecognition(steps, table, current);
  // A double divisor keeps the rates fractional: 20 right, 4 wrong and 6 unmatched of 30 test rows
  // give 0.666667, 0.133333 and 0.2.
  const auto testRows = static_cast<double>(current.testSet.size());
  RepetitionFigures figures;
  figures.rightRate = counts.rightCount / testRows;
  figures.wrongRate = counts.wrongCount / testRows;
  figures.cannotRate = counts.cannotCount / testRows;
  figures.nodeCount = grower.treeNodeCount;
  figures.ruleCount = current.rules.ruleCount();
  out << text::kRepetition << repetition << std::endl;
  out << text::kRecogRight << figures.rightRate << std::endl;
  out << text::kRecogWrong << figures.wrongRate << std::endl;
  out << text::kRecogCannot << figures.cannotRate << std::endl;
  out << text::kNodeNumber << grower.treeNodeCount << std::endl;
  if (evaluation) current.confusion(table).print(out);
  return figures;
}

void runExperiment(std::ostream& out, const SampleTable& sampleTable, const ExperimentPlan& plan,
                   const common::Steps& steps) {
  common::RuntimeRandom rng;  // unseeded it starts at state 1: every such run draws the same sets
  if (plan.seed) rng.srand(*plan.seed);
  showFormulas(steps);

  // Every repetition draws from the one generator, so each split differs from the one before.
  RepetitionFigures sum;
  // Rule counts are added up here and not in `sum`, whose ruleCount stays 0. Repetitions with 34
  // and 39 rules average 36.5.
  double ruleSum = 0.0;
  for (int r = 0; r < plan.repetitions; ++r) {
    Repetition current;  // fresh tables: no nodes and no rules yet
    // Asking for more training rows than the table has makes drawSets throw std::length_error,
    // which runGuarded does not catch.
    current.drawSets(sampleTable, plan.trainingRows, rng);
    const RepetitionFigures figures = runRepetition(out, sampleTable, current, r, steps, plan.evaluation);
    sum.rightRate += figures.rightRate;
    sum.wrongRate += figures.wrongRate;
    sum.cannotRate += figures.cannotRate;
    sum.nodeCount += figures.nodeCount;
    ruleSum += figures.ruleCount;
  }

  // Averages over the repetitions.
  const double repetitions = plan.repetitions;
  // This is a mean of rates, equal to the pooled rate because each repetition leaves the same
  // number of test rows: 20 and 24 right of 30 each give 0.733333, as 44 of 60 does.
  out << text::kAverageRight << sum.rightRate / repetitions << std::endl;
  out << text::kAverageWrong << sum.wrongRate / repetitions << std::endl;
  out << text::kAverageCannot << sum.cannotRate / repetitions << std::endl;
  out << text::kAverageNodes << sum.nodeCount / repetitions << std::endl;
  out << text::kAverageRules << ruleSum / repetitions << std::endl;
  out << text::kClosing << std::endl;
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
  ExperimentPlan plan;
  plan.seed = seed;
  // The table is built inside the guarded body, so a SortColumnError raised while ordering it is
  // reported in the same way as one from the experiment.
  return runGuarded(out, [&] { runExperiment(out, orderedSampleTable(), plan, steps); });
}

int runTable(std::ostream& out, std::ostream& err, const TableRequest& request, const common::Steps& steps) {
  common::useDefaultNumberFormat(out);
  SampleTable sampleTable;
  ExperimentPlan plan;
  try {
    common::runState().activity = "reading the table";
    const common::Table table = common::readTable(request.path);
    sampleTable = sampleTableOf(table, request.columns);
    // The share becomes a row count only after sampleTableOf, since it needs the number of usable
    // rows. A TableError from any of these three steps ends the run before the first listing.
    plan.trainingRows = trainingRowsFor(request.trainShare, sampleTable.rows.size(), table.name);
  } catch (const common::TableError& error) {
    err << "gainratio: " << error.what() << std::endl;
    return 1;
  }
  plan.repetitions = request.repetitions;
  plan.seed = request.seed;
  plan.evaluation = true;
  common::runState().activity = "growing the trees";
  // Must come before runExperiment, which does not sort: draws pick rows by position, so another
  // order would give other sets for the same seed.
  orderSamples(sampleTable);
  return runGuarded(out, [&] { runExperiment(out, sampleTable, plan, steps); });
}

int runOnConsole(common::Console& console, const common::Options& options) {
  const std::optional<std::string_view> data = options.word("--data");
  if (!data) {
    for (std::string_view name : kTableOptions) {
      // Both lookups are needed because --repetitions is read through value() and the others
      // through word(). The first hit in kTableOptions order is the one named, whatever the order
      // on the command line.
      if (options.word(name) || options.value(name)) {
        throw common::UsageProblem(std::string(name) + " needs --data FILE (a table of your own)");
      }
    }
    return run(console.out, options.seed(), options.stepsOn(console.out));
  }
  TableRequest request;
  request.path = std::filesystem::path(std::string(*data));
  if (const auto name = options.word("--class")) request.columns.classColumn = common::argumentText(*name);
  if (const auto names = options.word("--ignore")) request.columns.ignored = common::argumentText(*names);
  if (const auto share = options.word("--train-share")) request.trainShare = *common::parseDecimal(*share);
  if (const auto repetitions = options.value("--repetitions"))
    request.repetitions = static_cast<int>(*repetitions);
  request.seed = options.seed();
  return runTable(console.out, console.err, request, options.stepsOn(console.out));
}

}  // namespace gainratio
