// Selection sort with its exact swaps and its column guard.
#include "sample_rows.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "common/testing/support.hpp"
#include "run.hpp"

namespace gainratio {
namespace {

using common::testing::gbkToUtf8;

std::vector<double> column0(const std::vector<SampleRow>& rows) {
  std::vector<double> numbers;
  for (const SampleRow& row : rows) numbers.push_back(row[0]);
  return numbers;
}

TEST(SortRows, ExchangesWithTheFirstSmallestKeySoEqualKeysCanSwapPlaces) {
  // Rows p, q, r (numbers 1, 2, 3) with keys 2, 2, 1 come back r, q, p.
  std::vector<SampleRow> rows = {{1, 2, 0, 0, 0, 1}, {2, 2, 0, 0, 0, 1}, {3, 1, 0, 0, 0, 1}};
  sortRows(rows, 1);
  EXPECT_EQ(column0(rows), (std::vector<double>{3, 2, 1}));

  // Keys 3, 1, 1, 2: step 0 takes the first 1; the 3 then travels right.
  rows = {{1, 3, 0, 0, 0, 1}, {2, 1, 0, 0, 0, 1}, {3, 1, 0, 0, 0, 1}, {4, 2, 0, 0, 0, 1}};
  sortRows(rows, 1);
  EXPECT_EQ(column0(rows), (std::vector<double>{2, 3, 4, 1}));

  // Any column 0 to 5 is a key; all six values move with their row.
  rows = {{1, 9, 8, 7, 6, 3}, {2, 1, 2, 3, 4, 1}};
  sortRows(rows, 5);
  EXPECT_EQ(rows[0], (SampleRow{2, 1, 2, 3, 4, 1}));
  EXPECT_EQ(rows[1], (SampleRow{1, 9, 8, 7, 6, 3}));
}

TEST(SortRows, RejectsColumnsOutsideTheRowWithTheConsoleMessage) {
  // Rows of four attributes end with the class in column 5; rows of one attribute in column 2.
  struct {
    int column;
    std::size_t width;
  } cases[] = {{6, 6}, {-1, 6}, {3, 3}, {-1, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "column " << c.column << " of " << c.width);
    std::vector<SampleRow> rows = {SampleRow(c.width, 2.0), SampleRow(c.width, 1.0)};
    rows[0][0] = 1;
    rows[1][0] = 2;
    try {
      sortRows(rows, c.column);
      ADD_FAILURE() << "no error";
    } catch (const SortColumnError& error) {
      EXPECT_EQ(gbkToUtf8(error.what()), "依据错误的属性序号进行排序！");
    }
    EXPECT_EQ(column0(rows), (std::vector<double>{1, 2})) << "rows must stay untouched";
  }
  // No rows: nothing to sort by any column of theirs; a negative column is still refused.
  std::vector<SampleRow> none;
  EXPECT_NO_THROW(sortRows(none, 9));
  EXPECT_THROW(sortRows(none, -1), SortColumnError);
}

TEST(SortRows, BadColumnEndsTheRunWithItsMessageAndStatusZero) {
  std::ostringstream out;
  const int status = runGuarded(out, [&out] {
    out << "before" << std::endl;
    std::vector<SampleRow> rows(2, SampleRow(6));
    sortRows(rows, 6);
    out << "after" << std::endl;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(gbkToUtf8(out.str()), "before\n依据错误的属性序号进行排序！\n");
}

}  // namespace
}  // namespace gainratio
