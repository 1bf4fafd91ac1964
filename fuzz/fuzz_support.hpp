// What every fuzz target shares: a private working folder for the run's files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "common/testing/support.hpp"

namespace fuzz {

/// Makes a fresh temporary folder the working folder of this process (once) and empties it for
/// each call, so every input starts from the same state. Returns the folder.
const std::filesystem::path& freshWorkingFolder();

/// The sink for a program's output: a large report costs its formatting but no memory.
using Sink = common::testing::CountingSink;

inline std::string_view bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
