// Helpers of the centroids tests: tables from literal rows, and the bits of a point.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "observation_table.hpp"
#include "point_vector.hpp"

namespace centroids::testing {

/// A table of the points `rows`, each of `d` coordinates.
inline ObservationTable makeTable(int d, const std::vector<std::vector<double>>& rows) {
  ObservationTable table(d, static_cast<int>(rows.size()));
  for (const auto& row : rows) {
    const int i = table.addPoint();
    for (int j = 0; j < d; ++j) table.set(i, j, row[static_cast<std::size_t>(j)]);
  }
  return table;
}

/// The coordinates of `p`, as they are stored: two equal bit patterns are the same number.
inline std::vector<std::uint64_t> bits(const PointVector& p) {
  std::vector<std::uint64_t> out;
  for (int j = 0; j < p.dimension; ++j) out.push_back(std::bit_cast<std::uint64_t>(p.values[j]));
  return out;
}

}  // namespace centroids::testing
