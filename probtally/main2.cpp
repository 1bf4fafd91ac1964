// probtally2: naive Bayes over weather.txt in the working folder, every step printed, then a wait
// for one character whose code it writes.
#include <iostream>

#include "run.hpp"

int main() {
  std::ios::sync_with_stdio(false);  // the report of a large file is long; let the stream buffer it
  const probtally::Settings settings{.fileName = u8"weather.txt", .waitsForCharacter = true};
  return probtally::run(settings, std::cin, std::cout, {});
}
