// The texts of a table's values, the order of its rows for the draws, and the row listing.
#include "sample_table.hpp"

#include <cstddef>

#include "common/near_tie.hpp"

namespace gainratio {

std::string SampleTable::valueText(int attribute, double value) const {
  const std::vector<std::string>& names = nominalValues.at(static_cast<std::size_t>(attribute));
  if (!names.empty()) return names.at(static_cast<std::size_t>(value) - 1);
  if (value == kMissingNumber) return "?";
  return common::significantDigits(value, 6);
}

const std::string& SampleTable::className(double classCode) const {
  return classNames.at(static_cast<std::size_t>(classCode) - 1);
}

void orderSamples(SampleTable& table) {
  for (int a = 0; a < table.shape().attributeCount; ++a) sortRows(table.rows, attributeColumn(a));
}

void printRows(std::ostream& out, const SampleTable& table, std::span<const SampleRow> rows) {
  const RowShape shape = table.shape();
  for (const SampleRow& row : rows) {
    out << row[0] << ',';
    for (int a = 0; a < shape.attributeCount; ++a) {
      const double value = row[static_cast<std::size_t>(attributeColumn(a))];
      // Numbers go through the stream's own format, as the classic listing writes them.
      if (table.nominalValues[static_cast<std::size_t>(a)].empty() && value != kMissingNumber) {
        out << value << ',';
      } else {
        out << table.valueText(a, value) << ',';
      }
    }
    out << table.className(row[static_cast<std::size_t>(shape.classColumn())]) << ',' << std::endl;
  }
}

}  // namespace gainratio
