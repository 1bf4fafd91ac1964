// The weather file: its line splitter and the table of records read from it.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace probtally {

/// One line of the file split at commas: its cells, verbatim bytes.
using Record = std::vector<std::string>;
/// Record 0 is the header (column titles, the class title last); records 1 onward are the data.
using WeatherRecords = std::vector<Record>;

constexpr std::string_view kCellDelimiter = ",";
/// Separates the two halves of an attribute key, so no cell may hold it.
constexpr char kKeySeparator = '|';

/// Splits `text` at every occurrence of `delimiter`. Pieces of length 0 (adjacent delimiters, one
/// at either end) are no cells; blanks stay in the cells. Throws std::runtime_error carrying
/// "Empty string!" for an empty text, else "Empty delimiter!" for an empty delimiter.
std::vector<std::string> splitLine(std::string_view text, std::string_view delimiter);

/// Reads `file` line by line, echoes every line to `out` (without a carriage return that ends it)
/// and splits it into `records`. Empty lines are echoed and skipped. Returns "" when the records
/// can be counted; otherwise the message naming the first line that cannot be counted (a record
/// whose number of cells differs from the header's, a cell holding "|", a header of no cells) or
/// saying that the file holds no header. The whole file is echoed either way.
std::string readWeatherRecords(std::istream& file, std::ostream& out, WeatherRecords& records);

}  // namespace probtally
