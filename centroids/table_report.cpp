// A table's run around the classic report: its heading, the labels per cluster, and the steps of
// standardising and of drawing the starting rows.
#include "table_report.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/text_template.hpp"
#include "report.hpp"
#include "texts.hpp"

namespace centroids {

namespace {

// The names separated by ", ".
std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

// A cell of a CSV line: as it is, or quoted (inner quotes doubled) when it holds a comma, a quote
// or a line end, or starts or ends with a blank, so that a CSV reader gets it back whole.
std::string csvCell(std::string_view cell) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  // An empty cell stays bare, and the test for it must come before front() and back(), which are
  // undefined on an empty view. The cell a "b" has inner quotes, so it becomes "a ""b""".
  const bool quoted = cell.find_first_of(",\"\r\n") != std::string_view::npos ||
                      (!cell.empty() && (blank(cell.front()) || blank(cell.back())));
  if (!quoted) return std::string(cell);
  std::string text = "\"";
  for (const char c : cell) {
    if (c == '"') text += '"';
    text += c;
  }
  return text + '"';
}

// "37 x 32768 + 21015", "(1 x 32768 + 2) x 32768 + 3": how a draw's values make its number.
std::string numberMade(const std::vector<int>& values) {
  // Needs at least one value; a single value is returned as it is, with no multiplication.
  std::string text = std::to_string(values[0]);
  for (std::size_t v = 1; v < values.size(); ++v) {
    // Each step multiplies all that came before by 32768, so from the second step on the text so
    // far needs brackets; without them the product would seem to cover the last value alone.
    if (v > 1) text = '(' + text + ')';
    text += " x 32768 + " + std::to_string(values[v]);
  }
  return text;
}

}  // namespace

void printTableHeading(std::ostream& out, const TableObservations& observations, int clusterCount,
                       bool standardised) {
  common::writeFields(out, text::kTablePoints, observations.points.size(), observations.file, clusterCount);
  out << '\n';
  common::writeFields(out, text::kCoordinates, joined(observations.coordinateNames));
  // Joins the line of the coordinate names, whose line end is written after it.
  if (standardised) out << text::kStandardised;
  out << '\n';
  if (observations.labels) {
    common::writeFields(out, text::kLabelColumn, observations.labels->column);
    out << '\n';
  }
  if (!observations.unusedNames.empty()) {
    common::writeFields(out, text::kUnusedColumns, joined(observations.unusedNames));
    out << '\n';
  }
  out << '\n';
}

void printLabelTable(std::ostream& out, const KMeans& kMeans, int clusterCount, const RowLabels& labels) {
  common::writeFields(out, text::kLabelTable, labels.column);
  out << '\n' << text::kClusterColumn;
  for (const std::string& value : labels.values) out << ',' << csvCell(value);
  out << '\n';
  // One counter per label, in the order of the header, so each count lands under its own label.
  std::vector<std::size_t> counts(labels.values.size());
  for (int c = 0; c < clusterCount; ++c) {
    // The counters are reused, so without this each cluster would also count the members of those
    // before it.
    std::fill(counts.begin(), counts.end(), 0);
    // A member x is a row counted from 0, and labels.rows[x] is the position of its label in
    // labels.values. With rows 0, 1, 0 and members 0 and 2, the first cluster's line is 1,2,0.
    for (const int x : kMeans.cluster(c).members) ++counts[labels.rows[static_cast<std::size_t>(x)]];
    out << c + 1;
    for (const std::size_t count : counts) out << ',' << count;
    out << '\n';
  }
  out.flush();
}

void printSpreadSteps(const common::Steps& steps, const std::vector<std::string>& names, const Spread& spread,
                      int rows) {
  if (!steps) return;
  steps.line() << "standardise: x becomes (x - mean) / standard deviation, both over all " << rows
               << " rows (the deviation: the square root of the sum of (x - mean)^2 divided by " << rows
               << ")\n";
  // names, means and deviations run in parallel, one entry per coordinate.
  for (std::size_t j = 0; j < names.size(); ++j) {
    steps.line() << "  " << names[j] << ": mean " << spread.means[j] << ", standard deviation "
                 << spread.deviations[j] << (spread.deviations[j] == 0.0 ? ": 0 in every row" : "") << '\n';
  }
  steps.line()
      << "the centres below are in standardised units; the report gives them in the original units\n";
}

// Call it after kMeans has been initialised with the drawn rows, because its last lines show the
// centres held there.
void printDrawSteps(const common::Steps& steps, std::uint32_t seed, const std::vector<StartDraw>& draws,
                    const KMeans& kMeans, int clusterCount) {
  if (!steps) return;
  steps.line() << "start: centre j is the row of draw j, for j = 1 to " << clusterCount << ", seed " << seed
               << "; a draw r picks r % m, counted from 0, of the m rows not drawn yet, in file order\n";
  for (std::size_t j = 0; j < draws.size(); ++j) {
    const StartDraw& draw = draws[j];
    std::ostream& line = steps.line();
    line << "  draw " << j + 1 << ": rand() = ";
    for (std::size_t v = 0; v < draw.values.size(); ++v) line << (v > 0 ? ", " : "") << draw.values[v];
    // A single value is already the number, so r is spelled out only for several: 37 and 21015
    // give 37 x 32768 + 21015 = 1233431.
    if (draw.values.size() > 1) line << ", r = " << numberMade(draw.values) << " = " << draw.number;
    // With 150 rows left, 1233431 % 150 = 131. The remainder counts only rows not drawn yet, so
    // the row can lie further on: once the first of 5 rows is taken, remainder 0 of 4 picks row 2.
    line << ", " << draw.number << " % " << draw.left << " = "
         << draw.number % static_cast<std::uint64_t>(draw.left) << ": row " << draw.row + 1 << '\n';
  }
  printStartCentres(steps, kMeans, clusterCount);
}

}  // namespace centroids
