// Naive Bayes on a learner's table (common::Table): the columns chosen, every cell as an integer
// code, and the counts, priors and conditionals over those codes.
//
// With N the training rows of a known class, n(c) those of class c, n(j, c) those of them whose
// attribute j is known, k(j, v, c) those with the value v, and V(j) the number of values that
// attribute j takes in those rows:
//   prior         P(c) = n(c) / N
//   conditional   P(Aj = v | c) = k(j, v, c) / n(j, c)          (0 when n(j, c) is 0)
//     --laplace   P(Aj = v | c) = (k(j, v, c) + 1) / (n(j, c) + V(j))
//   a value the training never saw: 0, with --laplace 1 / (n(j, c) + V(j) + 1): one value more.
// A missing value (`?`) is counted apart and left out of the product; a row whose class is missing
// is not counted. Without missing values n(j, c) is n(c), as in the weather file's tables
// (probability_table.hpp), which this model equals on such a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/table.hpp"
#include "product_steps.hpp"

namespace probtally {

/// The code of a missing value, and of a value that is none of the model's.
inline constexpr std::uint32_t kMissingCode = 0xffffffffu;
inline constexpr std::uint32_t kUnseenCode = 0xfffffffeu;

/// The columns of a table that the method uses.
struct TableLayout {
  std::size_t classColumn = 0;
  std::vector<std::size_t> attributeColumns;  // every other column not left out, in column order
};

/// The class column (`className`, else the last) and the attributes: every other column but those
/// named in `ignored` ("Day,Id"). Throws common::TableError for a name the table lacks or a class
/// column that is to be left out.
TableLayout chooseColumns(const common::Table& table, std::optional<std::string_view> className,
                          std::optional<std::string_view> ignored);

/// A column as codes: its values in order of first appearance, and each row's index into them or
/// kMissingCode (or kUnseenCode, coded against another table's values).
struct CodedColumn {
  std::vector<std::string> values;
  std::vector<std::uint32_t> rows;
};

/// The rows of a table as the model sees them: the class column and each attribute, coded.
struct CodedRows {
  CodedColumn classes;
  std::vector<CodedColumn> attributes;  // in the layout's order
};

/// Codes the training table's columns, each by its own values in order of first appearance.
CodedRows codeTrainingRows(const common::Table& table, const TableLayout& layout);

/// The counts of the training rows and the probabilities made from them.
struct TableModel {
  std::string classTitle;
  std::vector<std::string> classes;        // in order of first appearance
  std::vector<std::size_t> classesByName;  // class indexes in byte order of their names
  std::vector<std::string> attributeTitles;
  std::vector<std::vector<std::string>> values;  // each attribute's V(j) values
  bool laplace = false;

  std::uint64_t rows = 0;                           // N
  std::vector<std::uint64_t> classRows;             // n(c)
  std::vector<std::vector<std::uint64_t>> counts;   // [j][v * classes + c]: k(j, v, c)
  std::vector<std::vector<std::uint64_t>> missing;  // [j][c]: n(c) - n(j, c)

  std::vector<double> priors;                           // [c]
  std::vector<std::vector<double>> conditionals;        // [j][v * classes + c]
  std::vector<std::vector<double>> unseenConditionals;  // [j][c]

  /// The factor of attribute j's code `code` (kUnseenCode included) for class c.
  double conditional(std::size_t j, std::uint32_t code, std::size_t c) const {
    return code == kUnseenCode ? unseenConditionals[j][c] : conditionals[j][code * classes.size() + c];
  }
};

/// Counts the training rows (their class known) and makes the probabilities. Attribute values that
/// only rows of a missing class hold are no values of the model: their codes in `rows` become
/// kUnseenCode. Throws common::TableError when fewer than two classes are known.
TableModel trainModel(const common::Table& table, const TableLayout& layout, CodedRows& rows, bool laplace);

/// The layout of a test table: the model's class column and attributes found by their names.
/// Throws common::TableError for a column it lacks.
TableLayout matchColumns(const common::Table& test, const TableModel& model);

/// Codes a test table's columns against the model's values: a value the model lacks is
/// kUnseenCode (a class too).
CodedRows codeTestRows(const common::Table& test, const TableLayout& layout, const TableModel& model);

/// Every class's product P(c) x the conditionals of the row's known values, in attribute order,
/// into `products` (by class index), and the class chosen: the greatest product, the first in byte
/// order of the names among equal ones, none when every product is 0.
std::optional<std::size_t> classifyRow(const TableModel& model, const CodedRows& rows, std::size_t row,
                                       std::vector<double>& products);

/// The factors of class c's product for the row, as --steps shows them; `cells` holds the row's
/// cell of each attribute (the key of a value the model lacks).
std::vector<StepFactor> rowFactors(const TableModel& model, const CodedRows& rows, std::size_t row,
                                   std::size_t c, const std::vector<std::string_view>& cells);

/// The key of the prior (T=c) and of a conditional (Aj=v|T=c), as the weather file's tables write
/// them.
std::string classKey(const TableModel& model, std::size_t c);
std::string attributeKey(const TableModel& model, std::size_t j, std::string_view value, std::size_t c);

}  // namespace probtally
