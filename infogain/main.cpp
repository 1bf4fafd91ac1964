// infogain: grows an ID3 decision tree from the weather rows on standard input and prints it.
#include "help.hpp"
#include "run.hpp"

int main(int argc, char** argv) {
  return common::runProgram(argc, argv, infogain::kProgramInfo, infogain::runOnConsole);
}
