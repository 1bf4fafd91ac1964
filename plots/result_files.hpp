// Readers for the plain-text result files the programs leave behind. They only read: the plots
// never change what a program wrote.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plots {

/// Every number of a comma-terminated list, in order, over any number of lines: "1000,2000," and
/// the unterminated one-line trace files of neuronet alike. Empty cells are skipped.
std::vector<double> readCommaList(std::string_view text);

/// One sample of neuronet's Array.txt: inputs, exact value, network estimate.
struct SurfacePoint {
  double x1 = 0, x2 = 0, exact = 0, estimate = 0;
};

/// Array.txt: one sample per line, four numbers separated by blanks. Lines that do not hold four
/// numbers are skipped.
std::vector<SurfacePoint> readSurface(std::string_view text);

/// Splits a file's text into lines; "\r\n", "\n" and a last line without an end all count.
std::vector<std::string_view> splitLines(std::string_view text);

/// Parses all numbers of `text` separated by any of `separators`; false when a cell is not one.
bool parseNumbers(std::string_view text, std::string_view separators, std::vector<double>& out);

}  // namespace plots
