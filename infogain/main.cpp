// infogain: grows an ID3 decision tree from the weather rows on standard input and prints it.
#include "common/program.hpp"
#include "help.hpp"
#include "run.hpp"

int main(int argc, char** argv) {
  return common::runProgram(argc, argv, infogain::kProgramInfo,
                            [](common::Console& console, const common::Options& options) {
                              return infogain::run(console.in, console.out, console.err,
                                                   common::Steps(options.steps ? &console.out : nullptr));
                            });
}
