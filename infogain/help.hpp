// What infogain's --help, --version and usage line say about it.
#pragma once

#include <string_view>

#include "common/program.hpp"

namespace infogain {

/// The options of the table mode.
inline constexpr std::string_view kDataOption = "--data";
inline constexpr std::string_view kClassOption = "--class";
inline constexpr std::string_view kIgnoreOption = "--ignore";
inline constexpr std::string_view kTestOption = "--test";

extern const common::ProgramInfo kProgramInfo;

}  // namespace infogain
