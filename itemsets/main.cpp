// itemsets: Apriori frequent itemsets from a console dialogue.
#include "common/program.hpp"
#include "help.hpp"
#include "run.hpp"

int main(int argc, char** argv) {
  return common::runProgram(argc, argv, itemsets::kProgramInfo, itemsets::runOnConsole);
}
