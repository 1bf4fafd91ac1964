// The tree's sort: rows in ascending order of one column, as sortRows leaves the keys, in n log n.
#pragma once

#include <span>

#include "sample_rows.hpp"

namespace gainratio {

/// Puts `rows` in ascending order of `column`, the keys in the order sortRows gives them, but in
/// O(n log n) and with the rows of equal keys in an order of its own. The tree's figures depend
/// only on the order of the keys (sample numbers are unique; groups and runs are counted, not
/// walked in order), so the tree grown with it is the one sortRows grows; the draws, which depend
/// on the order of equal keys, keep sortRows. A NaN, which no table gives, sorts after every
/// number. Throws SortColumnError, leaving the rows untouched, as sortRows does.
void sortByKey(std::span<SampleRow> rows, int column);

}  // namespace gainratio
