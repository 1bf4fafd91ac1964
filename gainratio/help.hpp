// What gainratio's --help, --version and usage line say about it.
#pragma once

#include "common/program.hpp"

namespace gainratio {

extern const common::ProgramInfo kProgramInfo;

}  // namespace gainratio
