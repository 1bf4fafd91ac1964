// One whole run of gainratio (the built-in table or a learner's), one repetition of it, and the
// program's entry under common::runProgram.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>

#include "common/program.hpp"
#include "common/random.hpp"
#include "common/steps.hpp"
#include "experiment.hpp"
#include "learner_table.hpp"
#include "sample_table.hpp"

namespace gainratio {

/// The training share of a learner's table without --train-share, and the repetitions without
/// --repetitions (those of the classic run), up to the most --repetitions takes.
constexpr double kDefaultTrainShare = 0.8;
constexpr int kMostRepetitions = 1000;

/// The figures of one repetition that enter the averages.
struct RepetitionFigures {
  double rightRate = 0.0;   // right recognitions / test rows
  double wrongRate = 0.0;   // wrong recognitions / test rows
  double cannotRate = 0.0;  // test rows no rule matched / test rows
  double nodeCount = 0.0;   // nodes of the repetition's tree
  int ruleCount = 0;        // rules extracted from it
};

/// How an experiment runs: the training rows each repetition draws, the repetitions, the seed of
/// the draws (none: a fresh generator, as seed 1), and whether each repetition's result lines are
/// followed by the suite's accuracy line and confusion matrix.
struct ExperimentPlan {
  std::size_t trainingRows = kTrainingRows;
  int repetitions = kRepetitionCount;
  std::optional<std::uint32_t> seed;
  bool evaluation = false;
};

/// Repetition number `repetition` on the sets just drawn into `current` from `table`, whose tree
/// and rules are still to come: grows the tree, lists both sets, extracts the rules, recognises the
/// test set and writes the repetition's five result lines (and with `evaluation` the accuracy line
/// and confusion matrix); the working of each stage on `steps` where it happens. Returns the
/// repetition's figures.
RepetitionFigures runRepetition(std::ostream& out, const SampleTable& table, Repetition& current,
                                int repetition, const common::Steps& steps = {}, bool evaluation = false);

/// Every repetition of `plan` on `sampleTable` (already in the draw's order), drawing from one
/// generator, then the averages and "sss".
void runExperiment(std::ostream& out, const SampleTable& sampleTable, const ExperimentPlan& plan,
                   const common::Steps& steps = {});

/// Runs both repetitions of the experiment on the built-in Iris table and reports on `out`. The
/// draws come from a fresh generator, seeded with `seed` before the first draw when one is given;
/// a fresh generator starts as if seeded with 1, so no seed and seed 1 give the same output, on
/// every call. Returns the exit status, 0.
/// With `steps` on, the working lines are interleaved; without them the output is the same.
int run(std::ostream& out, std::optional<std::uint32_t> seed = std::nullopt, const common::Steps& steps = {});

/// What a run on a learner's table is asked for.
struct TableRequest {
  std::filesystem::path path;
  ColumnChoice columns;
  double trainShare = kDefaultTrainShare;
  int repetitions = kRepetitionCount;
  std::optional<std::uint32_t> seed;
};

/// The experiment on a learner's table: reads and checks it, orders its rows as the built-in
/// table's, and runs the repetitions, each followed by its accuracy line and confusion matrix. A
/// table that cannot be used is one line "gainratio: <why>" on `err` and status 1, before anything
/// is written on `out`; else 0.
int runTable(std::ostream& out, std::ostream& err, const TableRequest& request,
             const common::Steps& steps = {});

/// Runs `body`; a SortColumnError ends it there, its message printed on `out` after what was
/// already written. Either way the status is 0.
int runGuarded(std::ostream& out, const std::function<void()>& body);

/// The program under common::runProgram: with --data the run on that table (with --class,
/// --ignore, --train-share and --repetitions, which need --data), else the classic run on the
/// built-in table; seeded with --seed when given, with its steps for --steps.
int runOnConsole(common::Console& console, const common::Options& options);

}  // namespace gainratio
