// What probtally and probtally2 say for --help, --version and in their usage line.
#pragma once

#include "common/program.hpp"

namespace probtally {

extern const common::ProgramInfo kProgramInfo;   // probtally, which reads weather.csv
extern const common::ProgramInfo kProgramInfo2;  // probtally2, which reads weather.txt and waits
                                                 // for a character at the end

}  // namespace probtally
