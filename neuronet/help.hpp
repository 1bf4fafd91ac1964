// What neuronet's --help, --version and usage line say, and its own options.
#pragma once

#include "common/program.hpp"

namespace neuronet {

inline constexpr char kSeedOption[] = "--seed";
inline constexpr char kMaxEpochsOption[] = "--max-epochs";

extern const common::ProgramInfo kProgramInfo;

}  // namespace neuronet
