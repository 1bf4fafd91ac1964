// Sample rows: the selection sort by one column.
#include "sample_rows.hpp"

#include <cstddef>
#include <utility>

#include "texts.hpp"

namespace gainratio {

SortColumnError::SortColumnError() : std::runtime_error(text::kBadSortColumn) {}

void sortRows(std::span<SampleRow> rows, int column) {
  // The empty check must precede front(), which is undefined on an empty span. Only the first
  // row's width is tested, so all rows must be equally long.
  if (column < 0 || (!rows.empty() && static_cast<std::size_t>(column) >= rows.front().size())) {
    throw SortColumnError();
  }
  const auto key = static_cast<std::size_t>(column);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::size_t smallest = i;
    for (std::size_t j = i; j < rows.size(); ++j) {
      // Strict comparison keeps the first of equal keys; the swap can still reorder ties: 2a, 2b,
      // 1 becomes 1, 2b, 2a.
      if (rows[j][key] < rows[smallest][key]) smallest = j;
    }
    std::swap(rows[i], rows[smallest]);
  }
}

}  // namespace gainratio
