// probtally: naive Bayes over weather.csv in the working folder (or -C DIR), every step printed.
#include "help.hpp"
#include "run.hpp"

int main(int argc, char** argv) {
  return common::runProgram(argc, argv, probtally::kProgramInfo, probtally::runOnConsole);
}
