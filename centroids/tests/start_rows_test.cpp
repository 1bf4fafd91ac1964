// The drawn starting rows: the draws worked by hand from the generator's first values, and k
// different rows however many are drawn.
#include "start_rows.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The rows of `draws`, from 0.
std::vector<int> rowsOf(const std::vector<centroids::StartDraw>& draws) {
  std::vector<int> rows;
  for (const centroids::StartDraw& draw : draws) rows.push_back(draw.row);
  return rows;
}

}  // namespace

TEST(DrawStartRows, PickAmongTheRowsNotDrawnYetInFileOrder) {
  // A fresh generator (seed 1) gives 41, 18467, 6334, 26500 first.
  const struct {
    const char* what;
    int k, n;
    std::vector<int> rows;
  } cases[] = {
      // 41 % 10 = 1: row 1 of 0..9. 18467 % 9 = 8: the ninth left of 0, 2..9, row 9. 6334 % 8 = 6:
      // of 0, 2..8, row 7.
      {"three of ten", 3, 10, {1, 9, 7}},
      // 41 % 4 = 1: row 1; 18467 % 3 = 2: of 0, 2, 3, row 3; 6334 % 2 = 0: row 0; then the one left.
      {"every row of four", 4, 4, {1, 3, 0, 2}},
      {"one of one", 1, 1, {0}},
      // 32,768 rows left: one value reaches them all. 41, then 18467 % 32767 = 18467, which is
      // row 18468 since row 41 is gone.
      {"32,768 rows: one value a draw", 2, 32768, {41, 18468}},
      // 32,769 rows: two values, 41 x 32768 + 18467 = 1361955, % 32769 = 18426; then 32,768 rows
      // left, one value: 6334, before row 18426.
      {"32,769 rows: two values for the first draw", 2, 32769, {18426, 6334}},
      // 41 x 32768 + 18467 = 1361955, % 1000000 = 361955.
      {"a million rows", 1, 1000000, {361955}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    common::RuntimeRandom random;
    EXPECT_EQ(rowsOf(centroids::drawStartRows(c.k, c.n, random)), c.rows);
  }
}

TEST(DrawStartRows, RecordTheValuesAndTheNumberOfEachDraw) {
  common::RuntimeRandom random;
  const std::vector<centroids::StartDraw> draws = centroids::drawStartRows(2, 40000, random);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].values, (std::vector<int>{41, 18467}));
  EXPECT_EQ(draws[0].number, 1361955u);
  EXPECT_EQ(draws[0].left, 40000);
  EXPECT_EQ(draws[0].row, 1361955 % 40000);
  EXPECT_EQ(draws[1].values, (std::vector<int>{6334, 26500}));
  EXPECT_EQ(draws[1].left, 39999);
}

TEST(DrawStartRows, DrawEveryRowOnceWhenKIsN) {
  for (const int n : {7, 1000, 40000}) {
    SCOPED_TRACE(n);
    common::RuntimeRandom random;
    random.srand(static_cast<std::uint32_t>(n));
    std::vector<int> rows = rowsOf(centroids::drawStartRows(n, n, random));
    std::sort(rows.begin(), rows.end());
    for (int i = 0; i < n; ++i) ASSERT_EQ(rows[static_cast<std::size_t>(i)], i);
  }
}
