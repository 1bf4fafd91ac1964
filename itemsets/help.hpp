// What itemsets --help, --version and the usage line say about the program.
#pragma once

#include "common/program.hpp"

namespace itemsets {

extern const common::ProgramInfo kProgramInfo;

}  // namespace itemsets
