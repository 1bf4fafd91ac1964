// Reading a learner's table (CSV or ARFF) as points: the numeric columns are the coordinates, a
// column that is not numeric the label of each row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/table.hpp"
#include "observation_table.hpp"
#include "worker_pool.hpp"

namespace centroids {

/// Which column labels the rows and which columns are left out, as the command line names them.
struct ColumnChoice {
  std::optional<std::string> label;  // --label NAME; none: the last column that is not numeric
  std::string ignored;               // --ignore NAME[,NAME...]; "" for none
};

/// Each row's label: the label column's distinct cells in order of first appearance, and each
/// row's index into them. A missing cell is the value "?" like any other.
struct RowLabels {
  std::string column;
  std::vector<std::string> values;
  std::vector<std::uint32_t> rows;
};

/// A table read as points: point i is data row i + 1 of the file.
struct TableObservations {
  std::string file;                          // as the messages name it
  std::vector<std::string> coordinateNames;  // the columns of the coordinates, in file order
  std::vector<std::string> unusedNames;      // columns neither coordinate nor label, nor ignored
  ObservationTable points;
  std::optional<RowLabels> labels;
};

/// The points of `table`: every numeric column that is neither the label nor ignored is a
/// coordinate, in file order; the label is the column `choice` names (of any type; it is then no
/// coordinate), else the last column that is neither numeric nor ignored, if any. Throws
/// common::TableError for an unknown column, no coordinate column, a coordinate that is no number
/// or is missing (naming its line and column). With `pool`, the columns are converted on its
/// threads, with the same result.
TableObservations readTableObservations(const common::Table& table, const ColumnChoice& choice,
                                        WorkerPool* pool = nullptr);

}  // namespace centroids
