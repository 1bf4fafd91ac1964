// A tiny program for testing the golden runner: greets in GBK, echoes its standard input and
// writes one result file through the suite's number format.
#include <iostream>
#include <string>

#include "common/files.hpp"
#include "common/number_format.hpp"

extern const char kFixtureGreeting[];
extern const char kFixtureLabel[];

int main() {
  std::cout << kFixtureGreeting << '\n';
  for (std::string line; std::getline(std::cin, line);) std::cout << line << '\n';
  auto made = common::openOutputFile(common::dataPath({u8"made.txt"}));
  made << kFixtureLabel << 1e6 << '\n';
  return 0;
}
