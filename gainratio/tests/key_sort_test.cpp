// The tree's sort against the selection sort it stands in for: the same keys in the same order.
#include "key_sort.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "common/random.hpp"
#include "sample_table.hpp"

namespace gainratio {
namespace {

// Sorts copies of the same random rows with sortRows and with sortByKey and requires the same
// sequence of keys from both. columnOf takes one column out of the rows, so that the keys can be
// compared in their sorted order. The second test pins the refused columns and the place of NaN
// keys.
std::vector<double> columnOf(const std::vector<SampleRow>& rows, std::size_t column) {
  std::vector<double> values;
  for (const SampleRow& row : rows) values.push_back(row[column]);
  return values;
}

TEST(SortByKey, LeavesTheKeysInTheSelectionSortsOrderWithTheSameRows) {
  // Tables of 1 to 60 rows, keys of few values (many ties) and some missing numbers, every column.
  common::RuntimeRandom rng;
  for (int size = 1; size <= 60; ++size) {
    std::vector<SampleRow> rows;
    for (int i = 0; i < size; ++i) {
      // One draw in seven on average gives a missing number, the others 0, 0.5, 1, 1.5 or 2. With
      // six possible keys, a table of seven rows or more must hold a tie.
      const double key = rng.rand() % 7 == 0 ? kMissingNumber : rng.rand() % 5 * 0.5;
      rows.push_back({i + 1.0, key, static_cast<double>(rng.rand() % 3 + 1)});
    }
    for (int column = 0; column < 3; ++column) {
      SCOPED_TRACE(testing::Message() << size << " rows, column " << column);
      std::vector<SampleRow> plain = rows;
      std::vector<SampleRow> fast = rows;
      sortRows(plain, column);
      sortByKey(fast, column);
      EXPECT_EQ(columnOf(fast, static_cast<std::size_t>(column)),
                columnOf(plain, static_cast<std::size_t>(column)));
      // Rows with equal keys may stand in different places in the two results, so both are brought
      // into one full order before whole rows are compared.
      std::sort(plain.begin(), plain.end());
      std::sort(fast.begin(), fast.end());
      EXPECT_EQ(fast, plain) << "the same rows";
    }
  }
}

TEST(SortByKey, RefusesAColumnOutsideTheRowsAndPutsANanLast) {
  std::vector<SampleRow> rows = {{1, 2, 1}, {2, 1, 1}};
  EXPECT_THROW(sortByKey(rows, 3), SortColumnError);
  EXPECT_THROW(sortByKey(rows, -1), SortColumnError);
  EXPECT_EQ(columnOf(rows, 0), (std::vector<double>{1, 2})) << "untouched";

  rows = {{1, std::nan(""), 1}, {2, 3, 1}, {3, std::nan(""), 1}, {4, 1, 1}};
  sortByKey(rows, 1);
  EXPECT_EQ(rows[0][1], 1);
  EXPECT_EQ(rows[1][1], 3);
  // NaN equals nothing, itself included, so EXPECT_EQ cannot be used here; which of the two NaN
  // rows comes first is left open.
  EXPECT_TRUE(std::isnan(rows[2][1]) && std::isnan(rows[3][1]));
}

}  // namespace
}  // namespace gainratio
