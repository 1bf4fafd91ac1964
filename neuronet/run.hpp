// One whole run of neuronet, as the program's entry performs it, and that entry's options.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>

#include "bp_network.hpp"
#include "common/program.hpp"

namespace neuronet {

/// Trains a network seeded with `seed` and reports on `out`; the 21 trace and result files go to
/// `folder` ("" for the working directory). Files that cannot be created lose their output only.
/// A training stopped by `training.maxEpochs` before the bound is met ends as one that met it,
/// and says so in one line on `err`.
int run(std::ostream& out, std::ostream& err, std::uint32_t seed, const TrainingOptions& training,
        const std::filesystem::path& folder = {});

/// The same without a limit or steps.
int run(std::ostream& out, std::uint32_t seed, const std::filesystem::path& folder = {});

/// The program's body under common::runProgram: the seed of --seed or the clock (announced on
/// standard error), --max-epochs and --steps.
int runOnConsole(common::Console& console, const common::Options& options);

}  // namespace neuronet
