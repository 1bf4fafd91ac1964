// The tree's sort by one column: std::sort on the key, checked like sortRows.
#include "key_sort.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace gainratio {

void sortByKey(std::span<SampleRow> rows, int column) {
  if (column < 0 || (!rows.empty() && static_cast<std::size_t>(column) >= rows.front().size())) {
    throw SortColumnError();
  }
  const auto key = static_cast<std::size_t>(column);
  // A strict weak order even with a NaN among the keys: NaNs are equal to each other and last.
  const auto before = [key](const SampleRow& a, const SampleRow& b) {
    return a[key] < b[key] || (std::isnan(b[key]) && !std::isnan(a[key]));
  };
  // The training set is mostly in sample-number order already when a path subset asks for it.
  if (!std::is_sorted(rows.begin(), rows.end(), before)) std::sort(rows.begin(), rows.end(), before);
}

}  // namespace gainratio
