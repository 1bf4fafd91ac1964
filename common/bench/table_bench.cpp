// table_bench FILE [REPEATS]: reads a table REPEATS times (default 5) and takes every column as
// nominal values, as the classifiers do; prints the best time of each part and the reader's speed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "common/table.hpp"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: table_bench FILE [REPEATS]\n";
    return 2;
  }
  const int repeats = argc > 2 ? std::atoi(argv[2]) : 5;
  using Clock = std::chrono::steady_clock;
  double bestRead = 1e9, bestNominal = 1e9;
  std::size_t bytes = 0, rows = 0, values = 0;
  for (int r = 0; r < repeats; ++r) {
    const auto start = Clock::now();
    const common::Table table = common::readTable(argv[1]);
    const auto read = Clock::now();
    values = 0;
    for (std::size_t c = 0; c < table.columnCount(); ++c) values += table.nominal(c).values.size();
    const auto done = Clock::now();
    bestRead = std::min(bestRead, std::chrono::duration<double>(read - start).count());
    bestNominal = std::min(bestNominal, std::chrono::duration<double>(done - read).count());
    rows = table.rowCount();
  }
  std::FILE* file = std::fopen(argv[1], "rb");
  if (file != nullptr) {
    std::fseek(file, 0, SEEK_END);
    bytes = static_cast<std::size_t>(std::ftell(file));
    std::fclose(file);
  }
  std::printf("%s: %zu bytes, %zu rows, %zu distinct values\n", argv[1], bytes, rows, values);
  std::printf("read %.1f ms (%.0f MB/s); nominal columns %.1f ms; both %.0f MB/s\n", bestRead * 1e3,
              static_cast<double>(bytes) / bestRead / 1e6, bestNominal * 1e3,
              static_cast<double>(bytes) / (bestRead + bestNominal) / 1e6);
  return 0;
}
