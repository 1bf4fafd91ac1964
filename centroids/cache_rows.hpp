// Rows of scratch that different threads write, padded so that no two rows share a cache line.
#pragma once

#include <cstddef>

namespace centroids {

/// The length of a row of `n` values of T: whole 64-byte cache lines and one line more, so that
/// rows laid one after the other never share a line, however the vector is aligned.
template <typename T>
constexpr std::size_t paddedRow(std::size_t n) {
  constexpr std::size_t perLine = 64 / sizeof(T);
  return (n + perLine - 1) / perLine * perLine + perLine;
}

}  // namespace centroids
