// gainratio: gain-ratio trees on the built-in Iris table, two random 120/30 splits.
#include <cstdint>
#include <optional>

#include "common/program.hpp"
#include "common/steps.hpp"
#include "help.hpp"
#include "run.hpp"

int main(int argc, char** argv) {
  return common::runProgram(
      argc, argv, gainratio::kProgramInfo, [](common::Console& console, const common::Options& options) {
        std::optional<std::uint32_t> seed;
        if (const auto value = options.value("--seed")) {
          seed = static_cast<std::uint32_t>(*value);
        }
        return gainratio::run(console.out, seed, common::Steps(options.steps ? &console.out : nullptr));
      });
}
