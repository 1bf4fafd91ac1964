#include "fuzz_support.hpp"

#include <memory>

#include "common/testing/support.hpp"

namespace fuzz {

const std::filesystem::path& freshWorkingFolder() {
  // Lives for the whole process; removed with its contents when the fuzzer exits normally.
  static const auto folder = std::make_unique<common::testing::TempDir>();
  for (const auto& entry : std::filesystem::directory_iterator(folder->path()))
    std::filesystem::remove_all(entry.path());
  std::filesystem::current_path(folder->path());
  return folder->path();
}

}  // namespace fuzz
