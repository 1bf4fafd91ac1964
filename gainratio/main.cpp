// gainratio: gain-ratio trees on the built-in Iris table, two random 120/30 splits.
#include "help.hpp"
#include "run.hpp"

int main(int argc, char** argv) {
  return common::runProgram(argc, argv, gainratio::kProgramInfo, gainratio::runOnConsole);
}
