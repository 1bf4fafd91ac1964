// Reading points or a distance matrix from a learner's table, checked at the edge.
#include "data_reader.hpp"

#include <cmath>
#include <cstddef>
#include <limits>

#include "common/near_tie.hpp"
#include "common/program.hpp"
#include "common/text_template.hpp"
#include "texts.hpp"

namespace medoids {
namespace {

using common::TableError;

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

/// Every total, and every difference of two, must stay finite: n times the largest distance,
/// with room to spare.
void requireSummable(const PamData& data) {
  const double largest = data.distances.largest();
  const double objects = static_cast<double>(data.size());
  if (!std::isfinite(largest * 4.0 * objects)) {
    throw TableError(common::fillFields(
        text::kTooLarge, {data.file, common::significantDigits(largest, 6), std::to_string(data.size())}));
  }
}

}  // namespace

PamData readPoints(const common::Table& table, Metric metric, std::optional<std::string_view> labelColumn) {
  PamData data;
  data.file = table.name;
  data.points = true;
  data.metric = metric;

  // The label column, then the coordinates: every other numeric column.
  std::optional<std::size_t> label;
  if (labelColumn) {
    label = common::requireColumn(table, *labelColumn);
  } else {
    for (std::size_t c = 0; c < table.columnCount(); ++c) {
      if (table.columns[c].type != common::ColumnType::kNumeric) label = c;
    }
  }
  std::vector<std::size_t> coordinates;
  for (std::size_t c = 0; c < table.columnCount(); ++c) {
    if (c == label) continue;
    if (table.columns[c].type == common::ColumnType::kNumeric) {
      coordinates.push_back(c);
      data.coordinates.push_back(table.columns[c].name);
    } else {
      data.unusedColumns.push_back(table.columns[c].name);
    }
  }
  if (coordinates.empty()) throw TableError(common::fillFields(text::kNoCoordinate, {table.name}));

  // The points, one after another; a missing coordinate is refused rather than guessed.
  const std::size_t n = table.rowCount();
  const std::size_t dimensions = coordinates.size();
  std::vector<double> points(n * dimensions);
  for (std::size_t d = 0; d < dimensions; ++d) {
    const std::vector<double> values = table.numbers(coordinates[d]);
    for (std::size_t row = 0; row < n; ++row) {
      if (std::isnan(values[row])) {
        throw TableError(common::fillFields(
            text::kMissingCoordinate,
            {table.where(table.lineOf(row)), std::to_string(row + 1), table.columns[coordinates[d]].name}));
      }
      points[row * dimensions + d] = values[row];
    }
  }
  for (std::size_t row = 0; row < n; ++row) data.names.push_back(std::to_string(row + 1));
  if (label) {
    data.labelColumn = table.columns[*label].name;
    for (std::size_t row = 0; row < n; ++row) data.labels.emplace_back(table.cell(row, *label));
  }
  data.distances = pointDistances(points, dimensions, metric);
  requireSummable(data);
  return data;
}

PamData readDistanceMatrix(const common::Table& table) {
  PamData data;
  data.file = table.name;
  const std::size_t rows = table.rowCount();
  const std::size_t columns = table.columnCount();

  // A first column of names is skipped when it names the rows as the header names the columns.
  std::size_t skip = 0;
  if (columns == rows + 1) {
    std::size_t row = 0;
    while (row < rows && table.cell(row, 0) == table.columns[row + 1].name) ++row;
    if (row == rows) {
      skip = 1;
    } else if (table.columns[0].type != common::ColumnType::kNumeric) {
      throw TableError(common::fillFields(
          text::kRowName, {table.where(table.lineOf(row)), table.cell(row, 0), table.columns[row + 1].name}));
    }
  }
  if (columns - skip != rows) {
    throw TableError(common::fillFields(text::kNotSquare,
                                        {table.name, std::to_string(columns - skip), std::to_string(rows)}));
  }
  for (std::size_t c = skip; c < columns; ++c) data.names.push_back(table.columns[c].name);

  // The cells in the file's order: each a number, not negative, 0 on the diagonal, and below the
  // diagonal equal to its mirror above it (read before it).
  data.distances = DistanceTriangle(rows);
  for (std::size_t i = 0; i < rows; ++i) {
    const std::string where = table.where(table.lineOf(i));
    const std::string_view row = data.names[i];
    for (std::size_t j = 0; j < rows; ++j) {
      const std::string_view column = data.names[j];
      const std::string_view cell = trimmed(table.cell(i, j + skip));
      const std::optional<double> read = common::cellNumber(cell);  // a missing ? is no number
      if (!read) throw TableError(common::fillFields(text::kNotADistance, {where, row, column, cell}));
      const double distance = *read + 0.0;  // -0 read as 0
      if (distance < 0)
        throw TableError(common::fillFields(text::kNegativeDistance, {where, row, column, cell}));
      if (i == j) {
        if (distance != 0) throw TableError(common::fillFields(text::kDiagonal, {where, row, column, cell}));
      } else if (j > i) {
        data.distances.set(i, j, distance);
      } else if (distance != data.distances(i, j)) {
        throw TableError(common::fillFields(
            text::kAsymmetric, {where, row, column, cell, column, row, std::to_string(table.lineOf(j)),
                                trimmed(table.cell(j, i + skip))}));
      }
    }
  }
  requireSummable(data);
  return data;
}

}  // namespace medoids
