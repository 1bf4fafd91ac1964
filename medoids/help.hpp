// What medoids --help, --version and the usage line say about the program.
#pragma once

#include "common/program.hpp"

namespace medoids {

extern const common::ProgramInfo kProgramInfo;

}  // namespace medoids
