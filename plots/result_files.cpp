/*
 * Turns the text of a result file into numbers. splitLines cuts the text into lines, parseNumbers
 * converts the cells of one line, and the two readers decide which lines count: readCommaList
 * joins the rows that parse, readSurface keeps those of exactly four numbers. The lines are views
 * into the caller's text, which must outlive them.
 */
#include "result_files.hpp"

#include <cstdlib>
#include <string>

namespace plots {

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool parseNumbers(std::string_view text, std::string_view separators, std::vector<double>& out) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find_first_of(separators, pos);
    if (end == std::string_view::npos) end = text.size();
    if (end > pos) {
      // strtod reads the three-digit exponents ("5e-005") as they are written.
      std::string cell(text.substr(pos, end - pos));
      char* stop = nullptr;
      double value = std::strtod(cell.c_str(), &stop);
      if (stop != cell.c_str() + cell.size()) return false;
      out.push_back(value);
    }
    pos = end + 1;
  }
  return true;
}

std::vector<double> readCommaList(std::string_view text) {
  std::vector<double> values;
  for (std::string_view line : splitLines(text)) {
    // Each line gets its own row because parseNumbers appends as it goes: "1,2,x" fails after
    // storing 1 and 2, and the list must not keep them.
    std::vector<double> row;
    if (parseNumbers(line, ", \t", row)) values.insert(values.end(), row.begin(), row.end());
  }
  return values;
}

std::vector<SurfacePoint> readSurface(std::string_view text) {
  std::vector<SurfacePoint> points;
  for (std::string_view line : splitLines(text)) {
    std::vector<double> row;
    if (parseNumbers(line, " \t", row) && row.size() == 4) points.push_back({row[0], row[1], row[2], row[3]});
  }
  return points;
}

}  // namespace plots
