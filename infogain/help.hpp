// What infogain's --help, --version and usage line say about it.
#pragma once

#include "common/program.hpp"

namespace infogain {

extern const common::ProgramInfo kProgramInfo;

}  // namespace infogain
