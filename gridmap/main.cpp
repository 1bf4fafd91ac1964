// gridmap: a self-organising map trained on the 26 letters, run in the current folder (or -C DIR).
#include "help.hpp"
#include "run.hpp"

int main(int argc, char** argv) {
  return common::runProgram(argc, argv, gridmap::kProgramInfo, gridmap::runOnConsole);
}
