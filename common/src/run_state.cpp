// The one run state of the process, and its accessors.
#include "common/run_state.hpp"

#include <iostream>

namespace common {

// Builds one RunState at the first call and hands that same object to the accessors below, which
// read and change it without a lock.
RunState& runState() {
  static RunState state;
  return state;
}

std::string_view programName() { return runState().name; }

TextMode textMode() { return runState().mode; }

void setTextMode(TextMode mode) { runState().mode = mode; }

// A null stream sends file errors back to std::cerr through fileErrorStream().
std::ostream* setFileErrorStream(std::ostream* stream) {
  std::ostream* previous = runState().fileErrors;
  runState().fileErrors = stream;
  return previous;
}

std::ostream& fileErrorStream() {
  std::ostream* errors = runState().fileErrors;
  return errors != nullptr ? *errors : std::cerr;
}

std::uint64_t outputFileFailures() { return runState().fileFailures; }

}  // namespace common
