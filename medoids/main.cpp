// medoids: PAM clustering of the five built-in objects, seeded with --seed N or the calendar time.
#include "help.hpp"
#include "run.hpp"

int main(int argc, char** argv) {
  return common::runProgram(
      argc, argv, medoids::kProgramInfo, [](common::Console& console, const common::Options& options) {
        const std::uint32_t seed = common::seedOrClock(options, medoids::kProgramInfo, console.err);
        return medoids::run(console.out, seed, common::Steps(options.steps ? &console.out : nullptr));
      });
}
