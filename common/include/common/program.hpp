// The life of a program from its command line to its exit status: options, the text mode, the
// working folder, the converted console, and the status that reports lost result files.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace common {

/// The suite's version, shown by --version.
std::string_view suiteVersion();

/// An option of a program's own, beside those that every program takes (-h/--help, --version,
/// -C DIR, --steps). Each takes one whole number from `minValue` to `maxValue`.
struct ProgramOption {
  std::string_view name;       // "--seed"
  std::string_view valueName;  // "N"
  std::uint64_t maxValue;      // 4294967295 for a seed
  std::string_view help;       // its line in --help
  std::uint64_t minValue = 0;  // 1 for a limit where 0 would mean none
};

/// What the help, the version and the usage line say about a program.
struct ProgramInfo {
  std::string_view name;               // "centroids"
  std::string_view summary;            // one line: what it does
  std::string_view details;            // the rest of --help: input, output, rules, an example
  std::vector<ProgramOption> options;  // its own options, in the order --help lists them
};

/// What the command line asked for.
struct Options {
  bool steps = false;                                        // --steps
  std::optional<std::string> folder;                         // -C DIR
  std::map<std::string, std::uint64_t, std::less<>> values;  // own options given, by name

  std::optional<std::uint64_t> value(std::string_view name) const;
};

/// The outcome of reading a command line: options to run with, or what to print instead.
struct ShowHelp {};
struct ShowVersion {};
struct UsageError {
  std::string message;  // "unknown option --x", "--seed needs a whole number from 0 to 4294967295"
};
using CommandLine = std::variant<Options, ShowHelp, ShowVersion, UsageError>;

/// Reads the arguments after the program name. Accepts "--seed N" and "--seed=N"; "--" ends the
/// options; any other word is a stray argument.
CommandLine parseCommandLine(const std::vector<std::string>& args, const ProgramInfo& info);

/// The full --help text and the usage line.
std::string helpText(const ProgramInfo& info);
std::string usageLine(const ProgramInfo& info);

/// The run's standard streams, converted to and from the run's text mode. `out` flushes where the
/// program flushes when it is a terminal; written to a file or a pipe it flushes in large blocks,
/// and always before a read of `in` that could wait for a person.
struct Console {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

/// A program's whole life: reads the command line (help, version: status 0; a usage error: the
/// usage line on standard error, status 2), chooses the text mode from SUITE_TEXT and the locale
/// (status 2 for a bad value), changes to -C DIR (status 2 when it is no folder), sets up the console
/// and runs `body`. Returns body's status, or 1 when a result file could not be written.
int runProgram(int argc, char** argv, const ProgramInfo& info,
               const std::function<int(Console& console, const Options& options)>& body);

/// The seed of a clock-seeded program: --seed N when given; otherwise the calendar time in seconds,
/// announced on `err` as "<name>: seed S (repeat with --seed S)".
std::uint32_t seedOrClock(const Options& options, const ProgramInfo& info, std::ostream& err);

/// The name of the running program ("" before runProgram), for messages.
std::string_view programName();

}  // namespace common
