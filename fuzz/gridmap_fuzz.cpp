// gridmap on the fuzzer's bytes as its input files: the bytes before the first NUL are input.txt,
// those after it 非标准数据测试.txt; without a NUL the non-standard file is missing (and created).
// The step lines are on, so their writer sees every value the input can lead to.
#include <string_view>

#include "common/files.hpp"
#include "common/testing/support.hpp"
#include "data_files.hpp"
#include "fuzz_support.hpp"
#include "run.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace names = gridmap::names;
  fuzz::freshWorkingFolder();
  const std::string_view bytes = fuzz::bytes(data, size);
  const std::size_t split = bytes.find('\0');
  const auto input = common::dataPath({names::kDataFolder, names::kInputFolder});
  common::testing::writeFile(common::dataPath(input, {names::kTrainingInput}), bytes.substr(0, split));
  if (split != std::string_view::npos) {
    common::testing::writeFile(common::dataPath(input, {names::kNonStandardInput}), bytes.substr(split + 1));
  }
  std::filesystem::create_directories(common::dataPath({names::kDataFolder, names::kOutputFolder}));
  fuzz::Sink out;
  gridmap::run(out, common::Steps(&out));
  return 0;
}
