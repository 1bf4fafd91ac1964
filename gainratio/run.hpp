// One whole run of gainratio, one repetition of it, and the program's entry under common::runProgram.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>

#include "common/program.hpp"
#include "common/random.hpp"
#include "common/steps.hpp"
#include "experiment.hpp"

namespace gainratio {

/// The figures of one repetition that enter the averages.
struct RepetitionFigures {
  double rightRate = 0.0;   // right recognitions / kTestRows
  double wrongRate = 0.0;   // wrong recognitions / kTestRows
  double cannotRate = 0.0;  // test rows no rule matched / kTestRows
  double nodeCount = 0.0;   // nodes of the repetition's tree
  int ruleCount = 0;        // rules extracted from it
};

/// Repetition number `repetition` on the sets just drawn into `current`, whose tree and rules are
/// still to come: grows the tree, lists both sets, extracts the rules, recognises the test set and
/// writes the repetition's five result lines; the working of each stage on `steps` where it
/// happens. Returns the repetition's figures.
RepetitionFigures runRepetition(std::ostream& out, Repetition& current, int repetition,
                                const common::Steps& steps = {});

/// Runs both repetitions of the experiment on the built-in Iris table and reports on `out`. The
/// draws come from a fresh generator, seeded with `seed` before the first draw when one is given;
/// a fresh generator starts as if seeded with 1, so no seed and seed 1 give the same output, on
/// every call. Returns the exit status, 0.
/// With `steps` on, the working lines are interleaved; without them the output is the same.
int run(std::ostream& out, std::optional<std::uint32_t> seed = std::nullopt, const common::Steps& steps = {});

/// Runs `body`; a SortColumnError ends it there, its message printed on `out` after what was
/// already written. Either way the status is 0.
int runGuarded(std::ostream& out, const std::function<void()>& body);

/// The program under common::runProgram: the run on the console, seeded with --seed when given
/// (the classic unseeded run without it), with its steps for --steps.
int runOnConsole(common::Console& console, const common::Options& options);

}  // namespace gainratio
