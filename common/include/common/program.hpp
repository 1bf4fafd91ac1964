// The life of a program from its command line to its exit status: options, the text mode, the
// working folder, the converted console, and the status that reports lost result files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/steps.hpp"

namespace common {

/// The suite's version, shown by --version.
std::string_view suiteVersion();

/// How an option of a program's own takes its value.
enum class OptionKind {
  kNumber,  // one whole number from minValue to maxValue: "--seed 4", "--seed=4"
  kWord,    // one word, checked by `check` when it has one: "--class Play", "--support 15%"
  kFlag,    // no value: "--laplace"
};

/// An option of a program's own, beside those that every program takes (-h/--help, --version,
/// -C DIR, --steps).
struct ProgramOption {
  std::string_view name = {};       // "--seed"
  std::string_view valueName = {};  // "N"; empty for a flag
  std::uint64_t maxValue = 0;       // 4294967295 for a seed
  std::string_view help = {};       // its line in --help
  std::uint64_t minValue = 0;       // 1 for a limit where 0 would mean none
  OptionKind kind = OptionKind::kNumber;
  /// For a word: why `value` is refused, as the end of "--x needs ..." ("a share such as 0.8"), or
  /// "" when it is taken. Null takes every word.
  std::string (*check)(std::string_view value) = nullptr;
};

/// What the help, the version and the usage line say about a program.
struct ProgramInfo {
  std::string_view name;               // "centroids"
  std::string_view summary;            // one line: what it does
  std::string_view details;            // the rest of --help: input, output, rules, an example
  std::vector<ProgramOption> options;  // its own options, in the order --help lists them
  std::string_view operands = {};      // the arguments after the options in the usage line: "[FILE]"
  std::size_t maxOperands = 0;         // how many such arguments it takes
  /// The folder of its sample data below the suite's samples ("probtally" for both naive Bayes
  /// programs); empty when it has none. "{samples}" in `details` stands for that folder's path.
  std::string_view samples = {};
};

/// What the command line asked for.
struct Options {
  bool steps = false;                                        // --steps
  std::optional<std::string> folder;                         // -C DIR
  std::map<std::string, std::uint64_t, std::less<>> values;  // own number options given, by name
  std::map<std::string, std::string, std::less<>> words;     // own word options given, by name
  std::set<std::string, std::less<>> flags;                  // own flags given
  std::vector<std::string> operands;                         // the arguments that are no option

  std::optional<std::uint64_t> value(std::string_view name) const;
  std::optional<std::string_view> word(std::string_view name) const;
  bool flag(std::string_view name) const;
  /// --seed N when given.
  std::optional<std::uint32_t> seed() const;
  /// The run's worked-example lines: written to `out` with --steps, else off.
  Steps stepsOn(std::ostream& out) const { return Steps(steps ? &out : nullptr); }
};

/// Thrown by a program's body when an option's value, though well formed, cannot be used with the
/// rest ("--k 7 needs at least 8 objects"): runProgram reports it as it reports a usage error, before
/// anything is read or written.
class UsageProblem : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A word of the command line as the programs' GBK text: converted from UTF-8 in UTF-8 mode (a
/// column name typed on a UTF-8 terminal), as it is otherwise. File names are not text: leave them.
std::string argumentText(std::string_view word);

/// A decimal number as a user writes it ("0.8", "15", "1e-3"); nothing for other text, inf or nan.
std::optional<double> parseDecimal(std::string_view text);

/// The outcome of reading a command line: options to run with, or what to print instead.
struct ShowHelp {};
struct ShowVersion {};
struct UsageError {
  std::string message;  // "unknown option --x", "--seed needs a whole number from 0 to 4294967295"
};
using CommandLine = std::variant<Options, ShowHelp, ShowVersion, UsageError>;

/// Reads the arguments after the program name. Accepts "--seed N" and "--seed=N"; "--" ends the
/// options; any other word is an operand, up to the program's maxOperands, and a stray argument
/// beyond them.
CommandLine parseCommandLine(const std::vector<std::string>& args, const ProgramInfo& info);

/// The folder that holds a program's samples: the installed one beside the program
/// (PREFIX/share/data-mining-suite/samples/NAME, for PREFIX/bin/program), else the checkout's
/// NAME/samples the program was built from; the variable SUITE_SAMPLES, when set, names the
/// samples folder instead (the manual pages name the installed one). Nothing when none exists.
std::optional<std::filesystem::path> samplesFolder(std::string_view name);

/// The full --help text and the usage line. The help ends its details with where the samples are,
/// and writes their folder for each "{samples}" in them.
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

}  // namespace common
