// probtally: naive Bayes over weather.csv in the working folder, every step printed.
#include <iostream>

#include "run.hpp"

int main() {
  std::ios::sync_with_stdio(false);  // the report of a large file is long; let the stream buffer it
  // The home platform names the file .\weather.csv: weather.csv in the working folder.
  const probtally::Settings settings{.fileName = u8"weather.csv", .waitsForCharacter = false};
  return probtally::run(settings, std::cin, std::cout, {});
}
