// A learner's own table (CSV or ARFF) made into the experiment's samples, checked at the edge.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "common/table.hpp"
#include "sample_table.hpp"

namespace gainratio {

/// What the command line chose of the table's columns.
struct ColumnChoice {
  std::optional<std::string> classColumn;  // --class NAME; the last column without it
  std::optional<std::string> ignored;      // --ignore NAME[,NAME...]
};

/// The samples of `table`: every column but the class column and the ignored ones is an attribute,
/// in the file's order; rows numbered 1, 2, ... in file order, not yet ordered for the draws.
/// A numeric column's values are its numbers, each distinct number a value (a missing `?` is a
/// value of its own, kMissingNumber, after every number); any other column's values are its cells
/// as written, in order of first appearance (`?` among them like any other). Classes are the class
/// column's cells in order of first appearance. Refuses (common::TableError) a class column that is
/// ignored or has one class only, a row without a class (`?`), a table with no attribute left, and
/// one of more than kMostSampleRows rows.
SampleTable sampleTableOf(const common::Table& table, const ColumnChoice& choice);

/// The training rows of one repetition on a table of `rows` rows: share x rows, rounded to the
/// nearest whole row (halves up). Refuses (common::TableError, naming `tableName`) a share that
/// leaves no row on one side.
std::size_t trainingRowsFor(double share, std::size_t rows, const std::string& tableName);

}  // namespace gainratio
