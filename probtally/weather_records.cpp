// Splitting and reading the weather file.
#include "weather_records.hpp"

#include <istream>
#include <ostream>
#include <stdexcept>

#include "common/text_template.hpp"
#include "texts.hpp"

namespace probtally {

std::vector<std::string> splitLine(std::string_view text, std::string_view delimiter) {
  if (text.empty()) throw std::runtime_error(text::kEmptyString);
  if (delimiter.empty()) throw std::runtime_error(text::kEmptyDelimiter);
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (std::size_t p = text.find(delimiter); p != std::string_view::npos; p = text.find(delimiter, start)) {
    if (p != start) cells.emplace_back(text.substr(start, p - start));
    start = p + delimiter.size();  // past the whole delimiter, so none of it joins the next cell
  }
  if (start != text.size()) cells.emplace_back(text.substr(start));
  return cells;
}

namespace {

/// Why the record of line `lineNumber` cannot be counted below `header` (null: it is the header),
/// or "".
std::string recordProblem(const Record& record, const Record* header, std::string_view line,
                          std::size_t lineNumber) {
  // Cells hold no commas, so a separator anywhere in the line lies in a cell.
  if (line.find(kKeySeparator) != std::string_view::npos) {
    return common::fillFields(text::kBarInCell, {std::to_string(lineNumber)});
  }
  if (header == nullptr) {
    return record.empty() ? common::fillFields(text::kHeaderWithoutCells, {std::to_string(lineNumber)})
                          : std::string();
  }
  if (record.size() != header->size()) {
    return common::fillFields(
        text::kWrongCellCount,
        {std::to_string(lineNumber), std::to_string(record.size()), std::to_string(header->size())});
  }
  return {};
}

}  // namespace

std::string readWeatherRecords(std::istream& file, std::ostream& out, WeatherRecords& records) {
  std::string problem;
  std::string line;
  std::size_t lineNumber = 0;
  while (std::getline(file, line)) {
    ++lineNumber;
    // A carriage return before the line feed belongs to the line end (a file saved with CR LF).
    if (!file.eof() && !line.empty() && line.back() == '\r') line.pop_back();
    out << line << std::endl;
    if (line.empty() || !problem.empty()) continue;  // an empty line is no record

    Record record = splitLine(line, kCellDelimiter);
    problem = recordProblem(record, records.empty() ? nullptr : &records.front(), line, lineNumber);
    if (problem.empty()) records.push_back(std::move(record));
  }
  if (problem.empty() && records.empty()) problem = text::kNoHeader;
  if (!problem.empty()) records.clear();
  return problem;
}

}  // namespace probtally
