// centroids on the fuzzer's bytes as observations.txt: the report on one thread goes to a sink;
// for small inputs it must also come out byte for byte the same on three threads.
#include <cstdlib>
#include <sstream>
#include <string>

#include "common/number_format.hpp"
#include "fuzz_support.hpp"
#include "run.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file(fuzz::bytes(data, size));
  std::istringstream in(file);
  fuzz::Sink out;
  common::useDefaultNumberFormat(out);
  centroids::clusterObservations(in, out);
  // The report of a short file is short: keep both copies and compare them.
  if (size <= 4096) {
    std::istringstream one(file), three(file);
    std::ostringstream single, threaded;
    centroids::clusterObservations(one, single);
    centroids::clusterObservations(three, threaded, {3, {}});
    if (single.str() != threaded.str()) std::abort();
  }
  return 0;
}
