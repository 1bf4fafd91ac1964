// probtally's whole naive Bayes report of one weather file's bytes.
#include <sstream>
#include <string>

#include "common/number_format.hpp"
#include "fuzz_support.hpp"
#include "run.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream file{std::string(fuzz::bytes(data, size))};
  std::ostringstream out;
  common::useDefaultNumberFormat(out);
  probtally::classifyWeatherFile(file, out);
  return 0;
}
