// The worked-example lines of --steps: each starts with "| " so a reader (and grep -v '^| ') tells
// them from a program's normal output, into which they are interleaved.
#pragma once

#include <ostream>

namespace common {

/// Where a program writes its steps; off (writes nothing) when made without a stream.
class Steps {
 public:
  Steps() = default;
  explicit Steps(std::ostream* out) : out(out) {}

  explicit operator bool() const { return out != nullptr; }

  /// Starts a step line with "| " and returns the stream; the caller writes the rest and the '\n'.
  /// Only call while on.
  std::ostream& line() const { return *out << "| "; }

 private:
  std::ostream* out = nullptr;
};

}  // namespace common
