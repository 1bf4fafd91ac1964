// The starting centres drawn at random: k different rows, drawn with the suite's generator.
#pragma once

#include <cstdint>
#include <vector>

#include "common/random.hpp"

namespace centroids {

/// One draw: `values` are the generator's results it took, `number` the number they make, `left`
/// the rows not drawn yet, and `row` the one drawn (from 0).
struct StartDraw {
  std::vector<int> values;
  std::uint64_t number;
  int left;
  int row;
};

/// Draws k of the n rows (1 <= k <= n), each once. Draw j (from 0) picks among the m = n - j rows
/// not drawn yet: r = rand() when m <= 32,768, else r = r1 * 32768 + r2 (and so on, 15 bits for
/// each further rand(), until 32768^draws reaches m); then the row is the (r % m)-th, counted from 0,
/// of the rows left, in file order. So exactly k draws are made, whatever k.
std::vector<StartDraw> drawStartRows(int k, int n, common::RuntimeRandom& random);

}  // namespace centroids
