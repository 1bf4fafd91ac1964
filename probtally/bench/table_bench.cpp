// table_bench FILE [REPEATS]: naive Bayes on a table, part by part (read, count, echo, tables, the
// rows classified with the evaluation), the report written to a stream that keeps nothing; prints
// the best time of each part over REPEATS runs (default 5) and the report's size.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <streambuf>

#include "common/evaluation.hpp"
#include "common/number_format.hpp"
#include "run.hpp"
#include "table_report.hpp"
#include "texts.hpp"

namespace {

/// Counts the bytes written and keeps none.
class NullBuffer : public std::streambuf {
 public:
  std::uint64_t written = 0;

 protected:
  int_type overflow(int_type c) override {
    ++written;
    return c;
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    written += static_cast<std::uint64_t>(n);
    return n;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: table_bench FILE [REPEATS]\n";
    return 2;
  }
  const int repeats = argc > 2 ? std::atoi(argv[2]) : 5;
  using Clock = std::chrono::steady_clock;
  const auto seconds = [](Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
  };
  double best[5] = {1e9, 1e9, 1e9, 1e9, 1e9};
  std::uint64_t bytes = 0;
  for (int r = 0; r < repeats; ++r) {
    NullBuffer sink;
    std::ostream out(&sink);
    common::useDefaultNumberFormat(out);
    const auto start = Clock::now();
    common::Table table = common::readTable(argv[1]);
    const auto read = Clock::now();
    const probtally::TableRun run = probtally::prepareTableRun(std::move(table), std::nullopt, {});
    const auto counted = Clock::now();
    probtally::printTableEcho(run.training, out);
    const auto echoed = Clock::now();
    probtally::printModelTables(run.model, out);
    const auto tables = Clock::now();
    common::ConfusionMatrix matrix(run.model.classes);
    probtally::classifyTableRows(run.model, run.training, run.layout, run.rows,
                                 probtally::text::kReclassifyHeading, "record", matrix, out, {});
    matrix.print(out);
    out.flush();
    const auto classified = Clock::now();
    const double parts[5] = {seconds(start, read), seconds(read, counted), seconds(counted, echoed),
                             seconds(echoed, tables), seconds(tables, classified)};
    for (int p = 0; p < 5; ++p) best[p] = std::min(best[p], parts[p]);
    bytes = sink.written;
  }
  double total = 0;
  for (const double part : best) total += part;
  std::printf(
      "read %.0f ms, code and count %.0f ms, echo %.0f ms, tables %.1f ms, rows classified %.0f ms;"
      " %.0f ms in all, a report of %llu bytes\n",
      best[0] * 1e3, best[1] * 1e3, best[2] * 1e3, best[3] * 1e3, best[4] * 1e3, total * 1e3,
      static_cast<unsigned long long>(bytes));
  return 0;
}
