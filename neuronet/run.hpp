// One whole run of neuronet, as the program's entry performs it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace neuronet {

/// Trains a network seeded with `seed` and reports on `out`; the 21 trace and result files go to
/// `folder` ("" for the working directory). Files that cannot be created lose their output only.
int run(std::ostream& out, std::uint32_t seed, const std::filesystem::path& folder = {});

}  // namespace neuronet
