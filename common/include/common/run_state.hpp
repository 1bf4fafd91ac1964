// The state of the running program that the parts of common share: its name, its text mode, where
// failures of files are named and how many there were, and the console that runProgram set up. It
// has this one home, beneath the units that read it, so none of them needs another for it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "common/text_mode.hpp"

namespace common {

namespace detail {
class TextOutputBuffer;
}

/// One process runs one program; runProgram fills this in, in-process tests may set parts of it.
struct RunState {
  std::string name;                            // the running program's, "" before its start
  TextMode mode = TextMode::kGbk;              // GBK until the start chooses
  InputCharset input = InputCharset::kDecide;  // SUITE_INPUT
  bool inputCut = false;                       // some input ended early at a character GBK lacks
  /// What the program is doing, for the line that reports running out of memory ("counting level
  /// 5" is better than "running"); a program may set it as it goes.
  std::string_view activity = "running";
  std::ostream* fileErrors = nullptr;              // where file failures are named; null: std::cerr
  std::uint64_t fileFailures = 0;                  // result files that failed so far
  const std::istream* consoleIn = nullptr;         // the run's converted standard input, while it runs
  detail::TextOutputBuffer* consoleOut = nullptr;  // the buffer of its standard output
};

/// The process's one run state.
RunState& runState();

/// The name of the running program ("" before runProgram), for messages.
std::string_view programName();

/// The mode of this run: GBK until the program's start sets it (so in-process tests see GBK unless
/// they choose otherwise).
TextMode textMode();
void setTextMode(TextMode mode);

/// Where file failures are named ("<program>: cannot write <file>: <reason>"): the run's standard
/// error once the program has started, std::cerr before. Returns the previous stream.
std::ostream* setFileErrorStream(std::ostream* stream);
std::ostream& fileErrorStream();

/// How many output files failed in this process so far.
std::uint64_t outputFileFailures();

}  // namespace common
