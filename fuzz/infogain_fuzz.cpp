// infogain on the fuzzer's bytes as standard input.
#include <sstream>
#include <string>

#include "fuzz_support.hpp"
#include "run.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in{std::string(fuzz::bytes(data, size))};
  std::ostringstream out, err;
  infogain::run(in, out, err);
  return 0;
}
