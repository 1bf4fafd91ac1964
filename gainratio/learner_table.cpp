// Reading the experiment's samples out of a learner's table: columns, values, classes and refusals.
#include "learner_table.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/near_tie.hpp"
#include "experiment.hpp"

namespace gainratio {
namespace {

// Six significant digits, so the share and row figures in the refusals below stay short.
std::string numberText(double value) { return common::significantDigits(value, 6); }

}  // namespace

// The checks on columns, row count and classes come before any sample is built, so a refused table
// costs no conversion. The samples are then filled column by column.
SampleTable sampleTableOf(const common::Table& table, const ColumnChoice& choice) {
  // The class column, and the attributes: every other column that is not ignored.
  const std::size_t classColumn =
      choice.classColumn ? common::requireColumn(table, *choice.classColumn) : table.columnCount() - 1;
  const std::string& className = table.columns[classColumn].name;
  std::vector<std::size_t> ignored;
  if (choice.ignored) ignored = common::requireColumns(table, *choice.ignored);
  // Also catches an ignored last column when no class column was named, as the default is already
  // resolved here.
  if (std::find(ignored.begin(), ignored.end(), classColumn) != ignored.end()) {
    throw common::TableError(table.name + ": " + className + " is the class column and cannot be ignored");
  }
  std::vector<std::size_t> attributes;
  for (std::size_t column = 0; column < table.columnCount(); ++column) {
    if (column != classColumn && std::find(ignored.begin(), ignored.end(), column) == ignored.end()) {
      attributes.push_back(column);
    }
  }
  if (attributes.empty()) {
    throw common::TableError(table.name + ": no attribute column is left beside the class column " +
                             className);
  }
  // A draw reaches positions 0 to 32767 only, so row 32769 could never enter a training set.
  if (table.rowCount() > kMostSampleRows) {
    throw common::TableError(table.name + ": " + std::to_string(table.rowCount()) +
                             " rows; the draws pick row rand() % rows and reach " +
                             std::to_string(kMostSampleRows) + " rows at most");
  }

  // Classes: every row needs one, and there must be two at least.
  for (std::size_t row = 0; row < table.rowCount(); ++row) {
    // Checked before the classes are numbered, where a ? would otherwise count as a class of its
    // own.
    if (table.isMissing(row, classColumn)) {
      throw common::TableError(table.where(table.lineOf(row)) + ": no class (? in column " + className + ")");
    }
  }
  common::requireTwoClasses(table, classColumn);
  const common::NominalColumn classes = table.nominal(classColumn);

  SampleTable samples;
  samples.classNames = classes.values;
  // Two extra columns: with 4 attributes a row has 6, the number in 0, the attributes in 1 to 4
  // and the class in 5.
  samples.rows.assign(table.rowCount(), SampleRow(attributes.size() + 2));
  for (std::size_t row = 0; row < table.rowCount(); ++row) {
    samples.rows[row][0] = row + 1.0;
    // Codes start at 1 because pureClass returns 0 for rows of mixed classes.
    samples.rows[row].back() = classes.rows[row] + 1.0;
  }

  // Attribute values: numbers as they are (a missing one after them all), other cells numbered.
  for (std::size_t a = 0; a < attributes.size(); ++a) {
    const std::size_t column = attributes[a];
    samples.attributeNames.push_back(table.columns[column].name);
    if (table.columns[column].type == common::ColumnType::kNumeric) {
      const std::vector<double> numbers = table.numbers(column);
      for (std::size_t row = 0; row < numbers.size(); ++row) {
        // A NaN equals nothing, itself included, so missing cells could not form one group or
        // match a path value; one ordinary number for them all can.
        samples.rows[row][a + 1] = std::isnan(numbers[row]) ? kMissingNumber : numbers[row];
      }
      // The empty list keeps nominalValues in step with attributeNames, one entry per attribute.
      samples.nominalValues.emplace_back();
    } else {
      common::NominalColumn values = table.nominal(column);
      for (std::size_t row = 0; row < values.rows.size(); ++row)
        samples.rows[row][a + 1] = values.rows[row] + 1.0;
      samples.nominalValues.push_back(std::move(values.values));
    }
  }
  return samples;
}

std::size_t trainingRowsFor(double share, std::size_t rows, const std::string& tableName) {
  const double exact = share * static_cast<double>(rows);
  // For example, 0.75 of 30 rows is 22.5 and gives 23 training rows.
  const double rounded = std::round(exact);  // halves away from 0, here up
  const std::string of =
      " of " + std::to_string(rows) + " (" + numberText(exact) + " rounds to " + numberText(rounded) + ")";
  if (rounded < 1)
    throw common::TableError(tableName + ": --train-share " + numberText(share) + " leaves no training row" +
                             of);
  // The subtraction is done in double, where 0 rows cannot wrap around. With 30 rows, a share of
  // 0.99 gives 29.7, rounds to 30 and is refused; 29 is the most that passes.
  if (rounded > static_cast<double>(rows) - 1) {
    throw common::TableError(tableName + ": --train-share " + numberText(share) + " leaves no test row" + of);
  }
  return static_cast<std::size_t>(rounded);
}

}  // namespace gainratio
