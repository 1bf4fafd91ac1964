// medoids: PAM clustering of the five built-in objects, seeded with --seed N or the calendar time.
#include "help.hpp"
#include "run.hpp"

int main(int argc, char** argv) {
  return common::runProgram(argc, argv, medoids::kProgramInfo, medoids::runOnConsole);
}
