// The table reader on any bytes: as CSV or ARFF (the first byte chooses, and the text mode), then
// every column taken as nominal values and as numbers, each cell read back. A refusal is a
// TableError; anything else (a crash, a sanitizer report, a cell outside the text) is a finding.
// The seeds start with their choice byte: "0" for CSV, "1" for ARFF.
#include <cstdlib>
#include <string>

#include "common/run_state.hpp"
#include "common/table.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return -1;
  const unsigned choice = data[0];
  common::setTextMode((choice & 2) != 0 ? common::TextMode::kUtf8 : common::TextMode::kGbk);
  static fuzz::Sink notes;  // the note on a file that reads both ways
  common::setFileErrorStream(&notes);
  const std::string bytes(fuzz::bytes(data + 1, size - 1));
  try {
    const common::Table table = common::parseTable(bytes, (choice & 1) != 0 ? "fuzz.arff" : "fuzz.csv");
    std::size_t total = 0;
    for (std::size_t column = 0; column < table.columnCount(); ++column) {
      const common::NominalColumn nominal = table.nominal(column);
      for (std::size_t row = 0; row < table.rowCount(); ++row) {
        if (nominal.rows[row] >= nominal.values.size()) std::abort();
        if (nominal.values[nominal.rows[row]] != table.cell(row, column)) std::abort();
        total += table.cell(row, column).size() + (table.isMissing(row, column) ? 1 : 0);
      }
      try {
        total += table.numbers(column).size();
      } catch (const common::TableError&) {
      }
    }
    if (total == 0 && table.rowCount() == 0) std::abort();  // a table without rows is refused
  } catch (const common::TableError&) {
  }
  return 0;
}
