// Coding a learner's table for the table mode's tree: the class column, the attributes, the test rows.
#include "coded_table.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "common/text_template.hpp"
#include "texts.hpp"

namespace infogain {

namespace {

// Writes every text of `texts` as outlineText does.
void toOutlineText(std::vector<std::string>& texts) {
  for (std::string& text : texts) {
    // Texts without these characters are left in place, which spares a new string for each of
    // them.
    if (text.find_first_of("\t\r\n") != std::string::npos) text = outlineText(text);
  }
}

// A column's values by text, in order of first appearance.
CodedColumn nominalColumn(const common::Table& table, std::size_t column) {
  common::NominalColumn nominal = table.nominal(column);
  toOutlineText(nominal.values);
  const std::string& name = table.columns[column].name;
  // The raw name is kept beside the outline form because codeTestRows looks the column up in the
  // test file by it. The numbers stay empty for a nominal column.
  return CodedColumn{outlineText(name), name, false, std::move(nominal.values), {}, std::move(nominal.rows)};
}

// A column's values by number, in order of first appearance, each written as it first appears;
// every missing value is the one value "?".
CodedColumn numericColumn(const common::Table& table, std::size_t column) {
  const std::string& name = table.columns[column].name;
  CodedColumn coded{outlineText(name), name, true, {}, {}, {}};
  const std::vector<double> numbers = table.numbers(column);
  coded.codes.resize(numbers.size());
  std::unordered_map<double, std::uint32_t> known;
  std::optional<std::uint32_t> missing;
  for (std::size_t row = 0; row < numbers.size(); ++row) {
    // NaN compares unequal to 0.0, so a missing value passes through unchanged to the test below.
    const double number = numbers[row] == 0.0 ? 0.0 : numbers[row];  // -0 is 0
    // NaN has to be caught before the map: it never equals itself, so as a key it would add a new
    // value for every missing cell.
    if (std::isnan(number)) {
      if (!missing) {
        // A code is the index its value is about to get, so values and numbers must grow together,
        // one push each.
        missing = static_cast<std::uint32_t>(coded.values.size());
        coded.values.emplace_back("?");
        coded.numbers.push_back(number);
      }
      coded.codes[row] = *missing;
      continue;
    }
    // Cells 1.50, 2 and 1.5 get the codes 0, 1 and 0, and the values kept are "1.50" and "2".
    const auto [found, added] = known.try_emplace(number, static_cast<std::uint32_t>(coded.values.size()));
    if (added) {
      coded.values.push_back(outlineText(table.cell(row, column)));
      coded.numbers.push_back(number);
    }
    coded.codes[row] = found->second;
  }
  return coded;
}

CodedColumn codedColumn(const common::Table& table, std::size_t column) {
  return table.columns[column].type == common::ColumnType::kNumeric ? numericColumn(table, column)
                                                                    : nominalColumn(table, column);
}

// The training code of each distinct value of a test column; kUnknownValue where there is none.
std::vector<std::uint32_t> trainingCodes(const CodedColumn& training,
                                         const std::vector<std::string>& testValues) {
  std::vector<std::uint32_t> codes(testValues.size(), kUnknownValue);
  if (training.numeric) {
    std::unordered_map<double, std::uint32_t> known;
    // Stays unknown when the training column had no missing value, so a "?" in the test column
    // then has no code either.
    std::uint32_t missing = kUnknownValue;
    for (std::size_t v = 0; v < training.values.size(); ++v) {
      if (std::isnan(training.numbers[v])) {
        missing = static_cast<std::uint32_t>(v);
      } else {
        known.emplace(training.numbers[v], static_cast<std::uint32_t>(v));
      }
    }
    for (std::size_t t = 0; t < testValues.size(); ++t) {
      // Test values arrive as distinct texts, so "1.5" and "1.50" are separate entries here that
      // reach the same training code through their number. Text that is no number keeps
      // kUnknownValue.
      if (testValues[t] == "?") {
        codes[t] = missing;
      } else if (const std::optional<double> number = common::cellNumber(testValues[t])) {
        const auto found = known.find(*number == 0.0 ? 0.0 : *number);
        if (found != known.end()) codes[t] = found->second;
      }
    }
    return codes;
  }
  // The keys are views into training.values, which must not change while the map is in use. Test
  // texts match only because both sides went through toOutlineText.
  std::unordered_map<std::string_view, std::uint32_t> known;
  for (std::size_t v = 0; v < training.values.size(); ++v) {
    known.emplace(training.values[v], static_cast<std::uint32_t>(v));
  }
  for (std::size_t t = 0; t < testValues.size(); ++t) {
    const auto found = known.find(testValues[t]);
    if (found != known.end()) codes[t] = found->second;
  }
  return codes;
}

}  // namespace

// Settles and checks the column choice before coding anything, so a refused table throws with no
// coding work done. Attributes keep the table's column order.
CodedTable codeTrainingTable(const common::Table& table, const ColumnChoice& choice) {
  const std::size_t classColumn =
      choice.className ? common::requireColumn(table, *choice.className) : table.columnCount() - 1;
  std::vector<std::size_t> ignored;
  if (choice.ignored) ignored = common::requireColumns(table, *choice.ignored);
  // Without this check the loop below would still use the column as the class, and the wish to
  // ignore it would pass unnoticed.
  if (std::find(ignored.begin(), ignored.end(), classColumn) != ignored.end()) {
    throw common::TableError(
        common::fillFields(text::kIgnoredClass, {table.name, table.columns[classColumn].name}));
  }
  common::requireTwoClasses(table, classColumn);

  CodedTable coded;
  // The class is coded by text even if its column is numeric, so 1 and 1.0 would be two classes.
  coded.classes = nominalColumn(table, classColumn);
  for (std::size_t column = 0; column < table.columnCount(); ++column) {
    if (column == classColumn || std::find(ignored.begin(), ignored.end(), column) != ignored.end()) continue;
    coded.attributes.push_back(codedColumn(table, column));
  }
  return coded;
}

// Matches columns by name, so the test file may order them differently or hold extra ones;
// columns[a] belongs to training.attributes[a].
CodedTestRows codeTestRows(const common::Table& test, const CodedTable& training) {
  // Every column is found before any is read: a missing one refuses the file at once.
  std::vector<std::size_t> columns;
  for (const CodedColumn& attribute : training.attributes) {
    columns.push_back(common::requireColumn(test, attribute.fileName));
  }
  const std::size_t classColumn = common::requireColumn(test, training.classes.fileName);

  const auto testColumn = [&test](std::size_t column, const CodedColumn& trainingColumn) {
    common::NominalColumn nominal = test.nominal(column);
    toOutlineText(nominal.values);
    // Codes are worked out once per distinct text, not per row: a row leads to its text, and the
    // text's index leads to the training code. This must come before nominal.values is moved away.
    std::vector<std::uint32_t> codes = trainingCodes(trainingColumn, nominal.values);
    return TestColumn{std::move(nominal.values), std::move(codes), std::move(nominal.rows)};
  };
  CodedTestRows rows;
  for (std::size_t a = 0; a < training.attributes.size(); ++a) {
    rows.attributes.push_back(testColumn(columns[a], training.attributes[a]));
  }
  rows.classes = testColumn(classColumn, training.classes);
  return rows;
}

// Keeps a text on one line and within one tab-separated field by spelling out tab, CR and LF, each
// of which grows from one byte to two. Working by bytes leaves UTF-8 characters whole, since the
// bytes of a multi-byte character are never in the ASCII range.
std::string outlineText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\t': shown += "\\t"; break;
      case '\r': shown += "\\r"; break;
      case '\n': shown += "\\n"; break;
      default: shown += c;
    }
  }
  return shown;
}

}  // namespace infogain
