// Sample rows of the Iris experiment, their sort and their printing.
#pragma once

#include <array>
#include <ostream>
#include <span>
#include <stdexcept>

namespace gainratio {

/// One labelled sample: column 0 the sample number, columns 1 to 4 the attribute values (attribute a
/// lives in column a + 1), column 5 the class code (1.0, 2.0 or 3.0).
using SampleRow = std::array<double, 6>;

constexpr int kColumnCount = 6;
constexpr int kAttributeCount = 4;
constexpr int kClassColumn = 5;

/// The column of attribute `attribute` (0 to 3).
constexpr int attributeColumn(int attribute) { return attribute + 1; }

/// Raised by sortRows for a column outside 0 to 5; what() is the console message (GBK), after
/// which the run ends with status 0.
class SortColumnError : public std::runtime_error {
 public:
  SortColumnError();
};

/// Puts `rows` in ascending order of `column` by selection sort: row i is exchanged with the first
/// row from i on that holds the smallest key (also with itself), so equal keys end up in the order
/// this procedure gives, not in a stable one. The draw of the training set depends on that order.
/// Throws SortColumnError, leaving the rows untouched, when `column` is not 0 to 5.
void sortRows(std::span<SampleRow> rows, int column);

/// Writes each row as its six values, each followed by a comma, one line per row (flushed).
void printRows(std::ostream& out, std::span<const SampleRow> rows);

}  // namespace gainratio
