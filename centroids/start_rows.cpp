// Drawing the starting rows: numbers from the generator, and the rows not drawn yet counted in file
// order through a binary indexed tree.
#include "start_rows.hpp"

#include <bit>
#include <cassert>
#include <cstddef>

namespace centroids {

namespace {

constexpr std::uint64_t kRandValues = common::RuntimeRandom::kRandMax + 1;  // 32,768

// The rows not drawn yet: a binary indexed tree of one count per row, so that the r-th row left
// is found, and a row taken out, in O(log n).
class RowsLeft {
 public:
  explicit RowsLeft(int n) : counts(static_cast<std::size_t>(n) + 1, 0) {
    // Every row once: node i counts the rows i - lowbit(i) + 1 to i (from 1).
    for (std::size_t i = 1; i < counts.size(); ++i) counts[i] = static_cast<int>(i & (~i + 1));
  }

  /// The r-th row left (r from 0), taken out.
  int take(int r) {
    // Descend from the highest power of two: the largest prefix holding at most r rows left.
    std::size_t at = 0;
    int before = r;
    for (std::size_t step = std::bit_floor(counts.size() - 1); step > 0; step /= 2) {
      if (at + step < counts.size() && counts[at + step] <= before) {
        at += step;
        before -= counts[at];
      }
    }
    for (std::size_t i = at + 1; i < counts.size(); i += i & (~i + 1)) --counts[i];
    return static_cast<int>(at);  // row at + 1 counted from 1
  }

 private:
  std::vector<int> counts;  // from index 1
};

}  // namespace

std::vector<StartDraw> drawStartRows(int k, int n, common::RuntimeRandom& random) {
  assert(k >= 1 && k <= n);
  RowsLeft left(n);
  std::vector<StartDraw> draws;
  draws.reserve(static_cast<std::size_t>(k));
  for (int j = 0; j < k; ++j) {
    StartDraw draw{{}, 0, n - j, 0};
    std::uint64_t reach = 1;
    do {
      const int value = random.rand();
      draw.values.push_back(value);
      draw.number = draw.number * kRandValues + static_cast<std::uint64_t>(value);
      reach *= kRandValues;
    } while (reach < static_cast<std::uint64_t>(draw.left));
    draw.row = left.take(static_cast<int>(draw.number % static_cast<std::uint64_t>(draw.left)));
    draws.push_back(std::move(draw));
  }
  return draws;
}

}  // namespace centroids
