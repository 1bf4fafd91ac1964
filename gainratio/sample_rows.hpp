// Sample rows of the experiment, the shape of their columns, and their sort.
#pragma once

#include <span>
#include <stdexcept>
#include <vector>

namespace gainratio {

/// One labelled sample: column 0 the sample number, columns 1 to n the values of the n attributes
/// (attribute a lives in column a + 1), column n + 1 the class code (1 to the number of classes).
using SampleRow = std::vector<double>;

/// The column of attribute `attribute` (0 to n - 1).
constexpr int attributeColumn(int attribute) { return attribute + 1; }

/// How many attributes and classes the rows of one experiment have.
struct RowShape {
  int attributeCount = 0;
  int classCount = 0;

  constexpr int classColumn() const { return attributeCount + 1; }
};

/// Raised by sortRows for a column outside the rows; what() is the console message (GBK), after
/// which the run ends with status 0.
class SortColumnError : public std::runtime_error {
 public:
  SortColumnError();
};

/// Puts `rows` in ascending order of `column` by selection sort: row i is exchanged with the first
/// row from i on that holds the smallest key (also with itself), so equal keys end up in the order
/// this procedure gives, not in a stable one. The draw of the training set depends on that order.
/// Throws SortColumnError, leaving the rows untouched, when `column` is negative or beyond the
/// rows' last column (the class).
void sortRows(std::span<SampleRow> rows, int column);

}  // namespace gainratio
