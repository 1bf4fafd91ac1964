// One whole run of medoids, and the program's entry that performs it.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "common/program.hpp"
#include "common/steps.hpp"

namespace medoids {

/// Prints the matrix, draws the initial medoids from the runtime generator seeded with `seed`,
/// runs the swap search and prints the medoids and the two clusters on `out`. With `steps` on,
/// also the draws, every swap each scan considers and the assignment, on "| " lines. Returns 0,
/// the exit status, also when a queue cannot be created (the run then ends after "Out of space!").
int run(std::ostream& out, std::uint32_t seed, const common::Steps& steps = {});

/// The same run from the given initial medoids (different object indices 0 to 4) instead of a
/// random draw. Throws std::invalid_argument for any other pair, before printing anything.
int runFrom(std::ostream& out, int firstMedoid, int secondMedoid, const common::Steps& steps = {});

/// The program under common::runProgram: the run seeded with --seed or the clock (the clock's
/// seed announced on standard error), with its steps for --steps; with --data FILE the run on the
/// file's objects (runOnData) instead.
int runOnConsole(common::Console& console, const common::Options& options);

}  // namespace medoids
