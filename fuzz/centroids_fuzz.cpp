// centroids on the fuzzer's bytes as observations.txt.
#include <sstream>
#include <string>

#include "common/number_format.hpp"
#include "fuzz_support.hpp"
#include "run.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream file{std::string(fuzz::bytes(data, size))};
  std::ostringstream out;
  common::useDefaultNumberFormat(out);
  centroids::clusterObservations(file, out);
  return 0;
}
