// probtally: naive Bayes over weather.csv in the working folder (or -C DIR), every step printed.
#include "help.hpp"
#include "run.hpp"

int main(int argc, char** argv) {
  return common::runProgram(
      argc, argv, probtally::kProgramInfo, [](common::Console& console, const common::Options& options) {
        // The home platform names the file .\weather.csv: weather.csv in the working folder.
        const probtally::Settings settings{.fileName = u8"weather.csv", .waitsForCharacter = false};
        return probtally::run(settings, console.in, console.out, {},
                              common::Steps(options.steps ? &console.out : nullptr));
      });
}
