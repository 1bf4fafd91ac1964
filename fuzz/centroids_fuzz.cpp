// centroids on the fuzzer's bytes as observations.txt, the report going to a sink.
#include <sstream>
#include <string>

#include "common/number_format.hpp"
#include "fuzz_support.hpp"
#include "run.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream file{std::string(fuzz::bytes(data, size))};
  fuzz::Sink out;
  common::useDefaultNumberFormat(out);
  centroids::clusterObservations(file, out);
  return 0;
}
