#include <iostream>

#include "run.hpp"

int main() {
  // The streams need not keep step with C stdio; unsynchronised they buffer, which makes reading
  // big pasted inputs several times faster. Reading still flushes the prompts (cin stays tied).
  std::ios::sync_with_stdio(false);
  return itemsets::run(std::cin, std::cout);
}
