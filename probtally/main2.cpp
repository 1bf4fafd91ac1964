// probtally2: naive Bayes over weather.txt in the working folder (or -C DIR), every step printed,
// then a wait for one character whose code it writes.
#include "help.hpp"
#include "run.hpp"

int main(int argc, char** argv) {
  return common::runProgram(argc, argv, probtally::kProgramInfo2, probtally::runOnConsole2);
}
