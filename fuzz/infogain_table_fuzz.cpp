// infogain's table mode on any bytes, read as CSV and as ARFF: the table coded with each choice of
// class column, the tree grown with its steps (up to 2,000 nodes), printed, and every row
// classified by it, all output going to a sink.
#include <optional>
#include <string>

#include "coded_table.hpp"
#include "common/steps.hpp"
#include "common/table.hpp"
#include "fuzz_support.hpp"
#include "table_tree.hpp"
#include "tree_printer.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(fuzz::bytes(data, size));
  for (const char* name : {"t.csv", "t.arff"}) {
    std::optional<common::Table> table;
    try {
      table.emplace(common::parseTable(bytes, name));
    } catch (const common::TableError&) {
      continue;
    }
    for (int choice = 0; choice < 3; ++choice) {
      try {
        infogain::ColumnChoice columns;
        if (choice == 1) columns.className = table->columns.front().name;
        if (choice == 2 && table->columnCount() > 2) columns.ignored = table->columns[1].name;
        const infogain::CodedTable coded = infogain::codeTrainingTable(*table, columns);
        fuzz::Sink out;
        const infogain::TableTree tree = infogain::growTableTree(coded, common::Steps(&out), 2000);
        infogain::printTableTree(tree, coded, out);
        const infogain::CodedTestRows rows = infogain::codeTestRows(*table, coded);
        for (std::size_t row = 0; row < rows.rowCount(); ++row) (void)infogain::classifyRow(tree, rows, row);
      } catch (const common::TableError&) {
      } catch (const infogain::TreeTooLarge&) {
      }
    }
  }
  return 0;
}
