// Selection sort with its exact swaps, its column guard, and the row listing.
#include "sample_rows.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "common/number_format.hpp"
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
  for (int column : {6, -1}) {
    SCOPED_TRACE(column);
    std::vector<SampleRow> rows = {{1, 2, 0, 0, 0, 1}, {2, 1, 0, 0, 0, 1}};
    try {
      sortRows(rows, column);
      ADD_FAILURE() << "no error";
    } catch (const SortColumnError& error) {
      EXPECT_EQ(gbkToUtf8(error.what()), "依据错误的属性序号进行排序！");
    }
    EXPECT_EQ(column0(rows), (std::vector<double>{1, 2})) << "rows must stay untouched";
  }
}

TEST(SortRows, BadColumnEndsTheRunWithItsMessageAndStatusZero) {
  std::ostringstream out;
  const int status = runGuarded(out, [&out] {
    out << "before" << std::endl;
    std::vector<SampleRow> rows(2);
    sortRows(rows, 6);
    out << "after" << std::endl;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(gbkToUtf8(out.str()), "before\n依据错误的属性序号进行排序！\n");
}

TEST(PrintRows, WritesSixShortestValuesEachFollowedByAComma) {
  std::ostringstream out;
  common::useDefaultNumberFormat(out);
  const std::vector<SampleRow> rows = {
      {1, 5, 3.4, 1.6, 0.4, 1}, {120, 7.9, 3.8, 6.4, 2, 3}, {2, 2.0 / 3, 1e-5, 1e6, 6.3, 2}};
  printRows(out, rows);
  EXPECT_EQ(out.str(),
            "1,5,3.4,1.6,0.4,1,\n"
            "120,7.9,3.8,6.4,2,3,\n"
            "2,0.666667,1e-005,1e+006,6.3,2,\n");
}

}  // namespace
}  // namespace gainratio
