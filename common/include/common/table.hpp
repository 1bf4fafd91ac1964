// A learner's own table, read from a CSV or an ARFF file: named columns and rows of cells, for every
// program that takes a table. The reader checks the file at the edge; the programs then work on
// cells that are known to be there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace common {

/// A file that cannot be read as a table, or a table that cannot be used: one line naming the file,
/// the line (and cell where it helps) and what was expected, e.g.
/// "vote.arff, line 21: 17 values expected, 16 found".
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class TableFormat { kCsv, kArff };

/// What a column holds. ARFF declares it (`date` is read as text, like `string`); a CSV column is
/// numeric when every cell that is not missing is a number (and there is at least one), nominal
/// otherwise.
enum class ColumnType { kNominal, kNumeric, kString };

struct TableColumn {
  std::string name;
  ColumnType type = ColumnType::kNominal;
  std::vector<std::string> declaredValues;  // an ARFF nominal attribute's {v1,v2,...}, in order
};

/// A column as nominal values: the distinct values in order of first appearance (top to bottom)
/// and each row's index into them. A missing value `?` is a value like any other here.
struct NominalColumn {
  std::vector<std::string> values;
  std::vector<std::uint32_t> rows;
};

/// The cells of a table, as written (unquoted), compared byte by byte. Text is GBK, as everywhere
/// in the programs.
class Table {
 public:
  /// The file as named in messages (as the user gave it), its format and ARFF's @relation name.
  std::string name;
  TableFormat format = TableFormat::kCsv;
  std::string relation;
  std::vector<TableColumn> columns;

  std::size_t rowCount() const { return rowLines.size(); }
  std::size_t columnCount() const { return columns.size(); }

  /// A cell's text, without its quotes; "?" for a missing value.
  std::string_view cell(std::size_t row, std::size_t column) const {
    const Stored& stored = storage[column];
    if (!stored.codes.empty()) {
      const std::uint32_t code = stored.codes[row];
      const std::vector<std::string>& values = columns[column].declaredValues;
      return code < values.size() ? std::string_view(values[code]) : std::string_view("?");
    }
    const Span span = stored.spans[row];
    return std::string_view(text).substr(span.start, span.length & kLengthMask);
  }
  /// Whether the cell is a missing value: an unquoted `?`.
  bool isMissing(std::size_t row, std::size_t column) const {
    const Stored& stored = storage[column];
    if (!stored.codes.empty()) return stored.codes[row] == columns[column].declaredValues.size();
    return (stored.spans[row].length & kMissingBit) != 0;
  }
  /// The line of the file on which a row starts (1-based).
  std::uint64_t lineOf(std::size_t row) const { return rowLines[row]; }

  /// The first column of that name.
  std::optional<std::size_t> find(std::string_view columnName) const;

  /// The column's values in order of first appearance and each row's value.
  NominalColumn nominal(std::size_t column) const;

  /// Each row's cell as a number (blanks around it allowed), NaN for a missing value. Throws
  /// TableError naming the line and the column at the first cell that is no number.
  std::vector<double> numbers(std::size_t column) const;

  /// "NAME, line L: what" for a message about a row or a line of this table.
  std::string where(std::uint64_t line) const;

 private:
  friend class TableBuilder;
  friend Table parseTable(std::string bytes, std::string_view name, std::size_t minColumns);
  static constexpr std::uint32_t kMissingBit = 0x80000000u;
  static constexpr std::uint32_t kLengthMask = 0x7fffffffu;
  struct Span {
    std::uint32_t start;
    std::uint32_t length;  // with kMissingBit for an unquoted `?`
  };
  // A column's cells: spans of the text, or for an ARFF nominal attribute each row's declared
  // index (the number of declared values for a missing one), which is all its cells can be.
  struct Stored {
    std::vector<Span> spans;
    std::vector<std::uint32_t> codes;
  };

  std::string text;                     // the file's text as GBK; cells unquoted in place
  std::vector<Stored> storage;          // column by column
  std::vector<std::uint32_t> rowLines;  // the line each row starts on
};

/// Reads a table: ARFF when the name ends in `.arff` (any case) or its first line that is neither
/// blank nor a `%` comment is an `@relation` line; CSV otherwise. The text is taken as the suite's
/// text layer takes a data file (a UTF-8 byte-order mark makes it UTF-8; in UTF-8 mode so does
/// being UTF-8 all through; anything else is GBK bytes) and held as GBK. Refuses (TableError) a file
/// that cannot be read, a malformed one, fewer than `minColumns` columns and a table without rows.
/// `minColumns` is the fewest columns a use of the table can work with (2 for a classifier: the
/// attributes and the class; 1 for points to cluster).
Table readTable(const std::filesystem::path& path, std::size_t minColumns = 2);

/// The same on bytes already read: `name` is the file's name for messages and for the choice of
/// format.
Table parseTable(std::string bytes, std::string_view name, std::size_t minColumns = 2);

/// Whether a file of this name whose bytes start with `bytes` (all of them when `complete`) is an
/// ARFF table: by its `.arff` name, or by its first line that is neither blank nor a `%` comment being
/// an `@relation` line; CSV otherwise. Nothing when that line has not come yet.
std::optional<TableFormat> tableFormat(std::string_view bytes, std::string_view name, bool complete);

/// A cell as a number, as numbers() takes it: blanks around it and one leading + allowed; nothing
/// for any other text, inf or nan.
std::optional<double> cellNumber(std::string_view cell);

/// The first column called `columnName`; TableError naming the columns there are otherwise.
std::size_t requireColumn(const Table& table, std::string_view columnName);

/// The columns of a comma-separated list of names ("Day,Id", as --ignore takes it), each of which
/// must exist; in the order given, without repeats.
std::vector<std::size_t> requireColumns(const Table& table, std::string_view names);

/// Refuses (TableError) a class column whose rows hold one value only.
void requireTwoClasses(const Table& table, std::size_t classColumn);

}  // namespace common
