// infogain on the fuzzer's bytes as standard input: once as the program runs, and once with its
// steps shown and a small node limit, so that the step lines and the refusal of an oversized tree
// (and the release of the part already grown) are fuzzed too; inputs of a few kilobytes never
// reach the real limit.
#include <sstream>
#include <string>

#include "common/steps.hpp"
#include "fuzz_support.hpp"
#include "id3_tree.hpp"
#include "run.hpp"

namespace {

void runOn(const std::string& input, std::size_t maxNodes, bool showSteps) {
  std::istringstream in{input};
  fuzz::Sink out, err;
  infogain::run(in, out, err, common::Steps(showSteps ? &out : nullptr), maxNodes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(fuzz::bytes(data, size));
  runOn(input, infogain::kMaxTreeNodes, false);
  runOn(input, 1000, true);
  return 0;
}
