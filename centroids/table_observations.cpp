// Reading a table as points: the choice of the label and coordinate columns, the coordinates
// checked and copied into an ObservationTable, the labels as indexes.
#include "table_observations.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "common/text_template.hpp"
#include "texts.hpp"

namespace centroids {

namespace {

// The label column: the one named, else the last that is neither numeric nor ignored.
std::optional<std::size_t> labelColumn(const common::Table& table, const ColumnChoice& choice,
                                       const std::vector<std::size_t>& ignored) {
  if (choice.label) return common::requireColumn(table, *choice.label);
  for (std::size_t c = table.columnCount(); c-- > 0;) {
    const bool left = std::find(ignored.begin(), ignored.end(), c) != ignored.end();
    if (!left && table.columns[c].type != common::ColumnType::kNumeric) return c;
  }
  return std::nullopt;
}

}  // namespace

TableObservations readTableObservations(const common::Table& table, const ColumnChoice& choice,
                                        WorkerPool* pool) {
  const std::vector<std::size_t> ignored =
      choice.ignored.empty() ? std::vector<std::size_t>{} : common::requireColumns(table, choice.ignored);
  const std::optional<std::size_t> label = labelColumn(table, choice, ignored);

  // The coordinates: the numeric columns left.
  std::vector<std::size_t> coordinates;
  std::vector<std::string> coordinateNames, unusedNames;
  for (std::size_t c = 0; c < table.columnCount(); ++c) {
    if (c == label || std::find(ignored.begin(), ignored.end(), c) != ignored.end()) continue;
    if (table.columns[c].type == common::ColumnType::kNumeric) {
      coordinates.push_back(c);
      coordinateNames.push_back(table.columns[c].name);
    } else {
      unusedNames.push_back(table.columns[c].name);
    }
  }
  if (coordinates.empty()) throw common::TableError(common::fillFields(text::kNoCoordinate, {table.name}));
  // The reader holds fewer than 2^31 rows (its text is below 2 GiB, two bytes a row at least).
  const int n = static_cast<int>(table.rowCount());
  const int d = static_cast<int>(coordinates.size());

  // Every point first, then the coordinates, a column to each task: converted by the table, and
  // each column's first missing row noted. A cell that is no number (which an ARFF numeric
  // attribute may hold) is named for the first such column, a missing coordinate for the earliest
  // row and in it the first column, on any number of threads.
  ObservationTable points(d, n);
  points.addPoints(n);
  std::vector<int> missingRows(static_cast<std::size_t>(d), n);
  std::vector<std::exception_ptr> failures(static_cast<std::size_t>(d));
  const auto convert = [&](int j) {
    const auto sj = static_cast<std::size_t>(j);
    try {
      const std::vector<double> values = table.numbers(coordinates[sj]);
      for (int i = 0; i < n; ++i) {
        const double value = values[static_cast<std::size_t>(i)];
        if (std::isnan(value) && missingRows[sj] == n) missingRows[sj] = i;
        points.set(i, j, value);
      }
    } catch (const common::TableError&) {
      failures[sj] = std::current_exception();
    }
  };
  if (pool != nullptr) {
    pool->run(d, convert);
  } else {
    for (int j = 0; j < d; ++j) convert(j);
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  const auto missing = std::min_element(missingRows.begin(), missingRows.end());
  if (*missing < n) {
    const std::size_t column = coordinates[static_cast<std::size_t>(missing - missingRows.begin())];
    throw common::TableError(common::fillFields(
        text::kMissingCoordinate,
        {table.where(table.lineOf(static_cast<std::size_t>(*missing))), table.columns[column].name}));
  }

  std::optional<RowLabels> labels;
  if (label) {
    common::NominalColumn nominal = table.nominal(*label);
    labels = RowLabels{table.columns[*label].name, std::move(nominal.values), std::move(nominal.rows)};
  }
  return TableObservations{table.name, std::move(coordinateNames), std::move(unusedNames), std::move(points),
                           std::move(labels)};
}

}  // namespace centroids
