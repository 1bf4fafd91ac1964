// What gridmap's --help, --version and usage line say about it.
#pragma once

#include "common/program.hpp"

namespace gridmap {

extern const common::ProgramInfo kProgramInfo;

}  // namespace gridmap
