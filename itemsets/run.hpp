// One whole run of itemsets, as main does it.
#pragma once

#include <iosfwd>

#include "common/console.hpp"
#include "common/program.hpp"
#include "common/steps.hpp"

namespace itemsets {

/// The wait for a key at the end of a run.
using KeyWait = void (*)(std::istream& in, std::ostream& out);

/// The dialogue, the mining with its report, and `waitForKey`. Reads only `in` and writes only `out`
/// (a test passes its own wait, since the console's pause writes to the real console on Windows).
/// When the input ends before both numbers are accepted it writes a line end and returns without
/// mining or waiting. With `steps` on, each level's candidates and counts are shown as well;
/// `hints` (standard error), when given, is told once if a level passes kManyItemsets itemsets.
/// Returns the exit status, always 0.
int run(std::istream& in, std::ostream& out, KeyWait waitForKey = common::waitForKey,
        common::Steps steps = {}, std::ostream* hints = nullptr);

/// The program under common::runProgram: the dialogue on the console, or the run on a basket file
/// that --baskets names (basket_run.hpp), with its steps for --steps.
int runOnConsole(common::Console& console, const common::Options& options);

}  // namespace itemsets
