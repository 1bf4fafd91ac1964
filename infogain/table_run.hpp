// The table mode of infogain: ID3 on a learner's own CSV or ARFF table, the tree printed as the
// classic run prints it, and the accuracy on the rows of a test table.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

#include "coded_table.hpp"
#include "common/steps.hpp"
#include "id3_tree.hpp"

namespace infogain {

/// What a table-mode run reads: the training table, its columns, and the test table if any.
struct TableRun {
  std::string data;
  ColumnChoice columns;
  std::optional<std::string> test;
};

/// Reads the training table (and the test table), grows the tree and writes it to `out` as
/// "the decision tree is :", the outline, an empty line and "tree_size:" with the node count;
/// with a test table then an empty line and the accuracy, the rows it cannot classify and the
/// confusion matrix. Each node's working, and each test row's path, go to `steps`. A file that
/// cannot be used is named on `err` in one line before anything is computed (status 1); so is a
/// tree past `maxNodes` nodes, which prints no tree (status 1). Returns the exit status.
int runOnTable(const TableRun& run, std::ostream& out, std::ostream& err, const common::Steps& steps = {},
               std::size_t maxNodes = kMaxTreeNodes);

}  // namespace infogain
