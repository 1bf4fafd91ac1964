// A tiny program for testing the golden runner and a program's start: greets in GBK, echoes its
// standard input, writes one result file through the suite's number format, and takes the options
// every program takes plus two of its own.
#include <new>
#include <string>

#include "common/files.hpp"
#include "common/number_format.hpp"
#include "common/program.hpp"

extern const char kFixtureGreeting[];
extern const char kFixtureLabel[];

namespace {

const common::ProgramInfo kInfo{"golden_fixture",
                                "Greets, echoes standard input and writes made.txt.",
                                "Example: golden_fixture --repeat 2 <words.txt\n",
                                {{"--repeat", "N", 9, "write the greeting N times (1 without the option)"},
                                 {.name = "--name",
                                  .valueName = "WORD",
                                  .help = "greet WORD after the greeting",
                                  .kind = common::OptionKind::kWord}}};

}  // namespace

int main(int argc, char** argv) {
  return common::runProgram(argc, argv, kInfo, [](common::Console& console, const common::Options& options) {
    if (options.word("--name") == "nobody") throw common::UsageProblem("--name nobody: no one to greet");
    for (std::uint64_t i = options.value("--repeat").value_or(1); i > 0; --i)
      console.out << kFixtureGreeting << '\n';
    if (const auto name = options.word("--name")) console.out << *name << '\n';
    if (options.word("--name") == "memory") throw std::bad_alloc();  // as an allocation that fails
    if (options.steps) console.out << "| a step\n";
    for (std::string line; std::getline(console.in, line);) console.out << line << '\n';
    auto made = common::openOutputFile(common::dataPath({u8"made.txt"}));
    made << kFixtureLabel << 1e6 << '\n';
    return 0;
  });
}
