// What --help, --version and the usage line say about centroids.
#pragma once

#include "common/program.hpp"

namespace centroids {

extern const common::ProgramInfo kProgramInfo;

}  // namespace centroids
