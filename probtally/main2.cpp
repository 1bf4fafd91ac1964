// probtally2: naive Bayes over weather.txt in the working folder (or -C DIR), every step printed,
// then a wait for one character whose code it writes.
#include "help.hpp"
#include "run.hpp"

int main(int argc, char** argv) {
  return common::runProgram(
      argc, argv, probtally::kProgramInfo2, [](common::Console& console, const common::Options& options) {
        const probtally::Settings settings{.fileName = u8"weather.txt", .waitsForCharacter = true};
        return probtally::run(settings, console.in, console.out, {},
                              common::Steps(options.steps ? &console.out : nullptr));
      });
}
