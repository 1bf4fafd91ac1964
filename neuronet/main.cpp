// neuronet: trains the 2-4-4-2-1 network, seeded with --seed or the calendar time in seconds.
#include "common/program.hpp"
#include "help.hpp"
#include "run.hpp"

int main(int argc, char** argv) {
  return common::runProgram(argc, argv, neuronet::kProgramInfo, neuronet::runOnConsole);
}
