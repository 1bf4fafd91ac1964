// A learner's own table as the table mode's tree reads it: the class column and every attribute
// coded as integers (each value's index in its column's list of values), checked once at the edge.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/table.hpp"

namespace infogain {

/// A column of the table as ID3 uses it: its distinct values in order of first appearance (top to
/// bottom) and each row's index into them. A missing value `?` is a value like any other. A
/// numeric column has a value per distinct number (1 and 1.0 are one value), written as it first
/// appears; every other column a value per distinct text, compared byte by byte. Names and values
/// are kept as written but for a tab or line end (a quoted CSV cell may hold them), which would
/// break the printed outline and is written \t, \r or \n (see outlineText).
struct CodedColumn {
  std::string name;      // as the outline and the steps show it
  std::string fileName;  // as the file writes it
  bool numeric = false;
  std::vector<std::string> values;
  std::vector<double> numbers;  // a numeric column's value as a number, NaN for a missing one
  std::vector<std::uint32_t> codes;
};

/// The columns of one training table: the candidates of every split, in the file's column order
/// (which settles ties), and the class column, whose values are the classes (always compared as
/// text).
struct CodedTable {
  std::vector<CodedColumn> attributes;
  CodedColumn classes;

  std::size_t rowCount() const { return classes.codes.size(); }
};

/// What the command line says about the columns: the class column by name (the last column when
/// none is given) and the columns to leave out, a comma-separated list of names.
struct ColumnChoice {
  std::optional<std::string> className;
  std::optional<std::string> ignored;
};

/// Codes `table` for ID3: the class column and every other column but the ignored ones as an
/// attribute. Refuses (common::TableError) a name that is no column, an ignored class column and
/// a class column with one class only.
CodedTable codeTrainingTable(const common::Table& table, const ColumnChoice& choice);

/// Marks a test cell whose value the training table does not have, so the tree has no branch for it.
constexpr std::uint32_t kUnknownValue = 0xFFFFFFFFu;

/// A column of a test table: its distinct values (shown as the training table's are), each one's
/// code in the training table's column (kUnknownValue for a value the training table lacks), and
/// each row's index into the values.
struct TestColumn {
  std::vector<std::string> values;
  std::vector<std::uint32_t> trainingCodes;
  std::vector<std::uint32_t> rows;

  std::uint32_t trainingCode(std::size_t row) const { return trainingCodes[rows[row]]; }
};

/// The rows of a test table read by a training table's columns, which it must hold (by name, in
/// any order; it may hold others): a column per attribute of the training table, in its order, and
/// the class column. Refuses (common::TableError) a test table that lacks one of the columns.
struct CodedTestRows {
  std::vector<TestColumn> attributes;
  TestColumn classes;
  std::size_t rowCount() const { return classes.rows.size(); }
};
CodedTestRows codeTestRows(const common::Table& test, const CodedTable& training);

/// `text` with each tab, CR and LF written as \t, \r and \n, so that it stays on its line of the
/// outline; any other text as it is.
std::string outlineText(std::string_view text);

}  // namespace infogain
