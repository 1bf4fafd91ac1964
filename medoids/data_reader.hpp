// A learner's objects for PAM, read from a table: points (numeric columns, and a label column) or a
// square matrix of distances with the objects' names in its header. Every refusal is one line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/table.hpp"
#include "distances.hpp"

namespace medoids {

/// The objects of one file and what the report says about where they came from.
struct PamData {
  std::string file;                 // the file as named in messages
  std::vector<std::string> names;   // each object's name: its row number (points) or header name
  std::vector<std::string> labels;  // each object's label; empty without a label column
  DistanceTriangle distances;
  bool points = false;                     // points, or a distance matrix
  Metric metric = Metric::kEuclidean;      // how the points' distances were measured
  std::vector<std::string> coordinates;    // the points' coordinate columns
  std::string labelColumn;                 // empty without one
  std::vector<std::string> unusedColumns;  // the other non-numeric columns of points

  std::size_t size() const { return names.size(); }
};

/// Points: every numeric column is a coordinate, except the label column, which is `labelColumn`
/// when given (any column), else the last column that is not numeric, if there is one; other
/// non-numeric columns are not used. The objects are named by their row number (1 for the first
/// row below the column names). Refuses (common::TableError) a table without a coordinate, a missing
/// coordinate and distances too large to be added up.
PamData readPoints(const common::Table& table, Metric metric, std::optional<std::string_view> labelColumn);

/// A distance matrix: the column names name the objects, and each row holds one object's distances
/// in the columns' order. A first column that holds the names of the other columns, row by row (as
/// R's write.csv writes a matrix), is skipped. Refuses (common::TableError) a matrix that is not
/// square, a cell that is not a number, a negative distance, a diagonal cell other than 0, a cell
/// that differs from its mirror across the diagonal, and distances too large to be added up: the
/// first in the file's order, naming its row, column and line.
PamData readDistanceMatrix(const common::Table& table);

}  // namespace medoids
