// One whole run of centroids, as the program's entry performs it.
#pragma once

#include <filesystem>
#include <istream>
#include <ostream>

#include "common/program.hpp"
#include "common/steps.hpp"

namespace centroids {

/// How a run works, beside its file.
struct RunSettings {
  int threads = 1;      // of the passes and the report; every count prints the same
  common::Steps steps;  // off, or where the lines of --steps go (interleaved with the report)
};

/// Reads the observations from `in`, clusters them and prints one block per cluster: its heading,
/// its centre and its members. A file that cannot be clustered prints one line saying why.
void clusterObservations(std::istream& in, std::ostream& out, const RunSettings& settings = {});

/// Opens observations.txt in `folder` ("" for the working folder) and clusters it; a file that
/// does not open prints "open observations.txt is fail!". Always returns exit status 0.
int run(std::ostream& out, const std::filesystem::path& folder, const RunSettings& settings = {});

/// The program under common::runProgram: the run in the working folder on one thread per core or
/// SUITE_THREADS (an invalid value named on standard error), with the steps of --steps.
int runOnConsole(common::Console& console, const common::Options& options);

}  // namespace centroids
