// Writing a table run's report. Its lines are gathered in a large buffer and written in blocks, and
// numbers go through the report's one number format core: a table of a million rows has a report of
// two million lines.
#include "table_report.hpp"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "common/number_format.hpp"
#include "texts.hpp"

namespace probtally {

namespace {

/// Lines gathered for `out`, written whenever a block is full and at the end.
class ReportBuffer {
 public:
  explicit ReportBuffer(std::ostream& out) : out(out) { text.reserve(kBlock + 4096); }
  ReportBuffer(const ReportBuffer&) = delete;
  ReportBuffer& operator=(const ReportBuffer&) = delete;
  ~ReportBuffer() { flush(); }

  std::string& line() { return text; }
  /// After a line: writes the block when it is full.
  void lineDone() {
    if (text.size() >= kBlock) flush();
  }
  void flush() {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    text.clear();
  }
  void appendNumber(double value) { common::appendGeneral(text, value, 6); }

 private:
  static constexpr std::size_t kBlock = std::size_t{1} << 20;
  std::ostream& out;
  std::string text;
};

/// A cell or name as a CSV cell: in double quotes (each quote doubled) where it would not read back
/// as itself.
void appendCsvCell(std::string& line, std::string_view cell, bool missing) {
  bool quoted = cell == "?" && !missing;
  for (const char c : cell) quoted = quoted || c == ',' || c == '"' || c == '\r' || c == '\n';
  if (!quoted) {
    line += cell;
    return;
  }
  line += '"';
  for (const char c : cell) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

/// A key of the two tables, its count, and its probability (none for a count of missing values).
struct TableEntry {
  std::string key;
  std::uint64_t count = 0;
  std::optional<double> probability;
};

std::vector<TableEntry> tableEntries(const TableModel& model) {
  std::vector<TableEntry> entries;
  const std::size_t classCount = model.classes.size();
  for (std::size_t c = 0; c < classCount; ++c) {
    entries.push_back({classKey(model, c), model.classRows[c], model.priors[c]});
  }
  for (std::size_t j = 0; j < model.values.size(); ++j) {
    for (std::size_t c = 0; c < classCount; ++c) {
      if (model.missing[j][c] > 0)
        entries.push_back({attributeKey(model, j, "?", c), model.missing[j][c], {}});
      for (std::size_t v = 0; v < model.values[j].size(); ++v) {
        const std::uint64_t count = model.counts[j][v * classCount + c];
        // Without smoothing a value never seen with the class has no key (its probability is 0).
        if (count == 0 && !model.laplace) continue;
        entries.push_back({attributeKey(model, j, model.values[j][v], c), count,
                           model.conditionals[j][v * classCount + c]});
      }
    }
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const TableEntry& a, const TableEntry& b) { return a.key < b.key; });
  return entries;
}

}  // namespace

void printTableEcho(const common::Table& table, std::ostream& out) {
  ReportBuffer buffer(out);
  std::string& line = buffer.line();
  line.append(text::kRawDataHeading).append("\n");
  for (std::size_t column = 0; column < table.columnCount(); ++column) {
    if (column > 0) line += ',';
    appendCsvCell(line, table.columns[column].name, false);
  }
  line += '\n';
  for (std::size_t row = 0; row < table.rowCount(); ++row) {
    for (std::size_t column = 0; column < table.columnCount(); ++column) {
      if (column > 0) line += ',';
      appendCsvCell(line, table.cell(row, column), table.isMissing(row, column));
    }
    line += '\n';
    buffer.lineDone();
  }
}

void printModelTables(const TableModel& model, std::ostream& out) {
  const std::vector<TableEntry> entries = tableEntries(model);
  ReportBuffer buffer(out);
  std::string& line = buffer.line();
  line.append(text::kCountsHeading).append("\n");
  for (const TableEntry& entry : entries)
    line.append(entry.key).append(":").append(std::to_string(entry.count)) += '\n';
  line.append(text::kProbabilitiesHeading).append("\n");
  for (const TableEntry& entry : entries) {
    if (!entry.probability) continue;
    line.append(entry.key) += ':';
    buffer.appendNumber(*entry.probability);
    line += '\n';
  }
}

void classifyTableRows(const TableModel& model, const common::Table& table, const TableLayout& layout,
                       const CodedRows& rows, std::string_view heading, std::string_view rowName,
                       common::ConfusionMatrix& matrix, std::ostream& out, const common::Steps& steps) {
  ReportBuffer buffer(out);
  std::string& line = buffer.line();
  line.append(heading) += '\n';

  // The pieces of every line that depend on the class only, made once.
  std::vector<std::string> posteriorLabels(model.classes.size());
  std::vector<std::string> choiceEnds(model.classes.size());
  for (std::size_t c = 0; c < model.classes.size(); ++c) {
    posteriorLabels[c] = model.classes[c] + ":";
    choiceEnds[c] = std::string(text::kChosenClass) + model.classTitle + "=" + model.classes[c] + "\n";
  }
  const std::string noChoice = std::string(text::kChosenClass) + model.classTitle + "=\n";
  std::vector<std::string_view> classNames;  // in byte order, for the steps' choice line
  for (const std::size_t c : model.classesByName) classNames.emplace_back(model.classes[c]);

  std::vector<double> products;
  std::vector<double> productsByName;
  std::vector<std::string_view> cells(layout.attributeColumns.size());
  for (std::size_t row = 0; row < table.rowCount(); ++row) {
    const std::optional<std::size_t> chosen = classifyRow(model, rows, row, products);
    for (std::size_t j = 0; j < cells.size(); ++j) cells[j] = table.cell(row, layout.attributeColumns[j]);

    if (steps) {
      // The steps go straight to `out`: what is gathered goes first.
      buffer.flush();
      std::ostream& record = steps.line() << rowName << ' ' << row + 1 << ':';
      for (const std::string_view cell : cells) record << ' ' << cell;
      record << '\n';
      productsByName.clear();
      for (const std::size_t c : model.classesByName) {
        showProduct(steps, model.classes[c], rowFactors(model, rows, row, c, cells), products[c]);
        productsByName.push_back(products[c]);
      }
      std::optional<std::size_t> chosenByName;
      if (chosen) {
        chosenByName = static_cast<std::size_t>(
            std::find(model.classesByName.begin(), model.classesByName.end(), *chosen) -
            model.classesByName.begin());
      }
      showChoice(steps, classNames, productsByName, chosenByName);
    }

    // The row's line: its attribute cells, each class's product, the class chosen.
    for (const std::string_view cell : cells) line.append(cell) += ' ';
    line.append(text::kPosteriors);
    for (const std::size_t c : model.classesByName) {
      line.append(posteriorLabels[c]);
      buffer.appendNumber(products[c]);
      line += ' ';
    }
    line.append(chosen ? choiceEnds[*chosen] : noChoice);
    buffer.lineDone();

    // The row's own class, where it is known, against the choice.
    const std::uint32_t actual = rows.classes.rows[row];
    if (actual == kMissingCode) continue;
    matrix.add(actual == kUnseenCode ? matrix.classIndex(table.cell(row, layout.classColumn)) : actual,
               chosen);
  }
}

}  // namespace probtally
