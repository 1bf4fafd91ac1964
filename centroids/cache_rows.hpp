// Rows of scratch that different threads write, padded so that no two rows share a cache line,
// and the chunks of points the threaded steps hand out.
#pragma once

#include <algorithm>
#include <cstddef>

namespace centroids {

/// The length of a row of `n` values of T: whole 64-byte cache lines and one line more, so that
/// rows laid one after the other never share a line, however the vector is aligned.
template <typename T>
constexpr std::size_t paddedRow(std::size_t n) {
  constexpr std::size_t perLine = 64 / sizeof(T);
  return (n + perLine - 1) / perLine * perLine + perLine;
}

/// Blocks in a chunk of the threaded steps, at least: 1,024 points, whose coordinates (32 KiB in
/// four dimensions) are still in cache when the step comes back to them just after.
inline constexpr int kChunkBlocks = 128;

/// The blocks (of `lanes` points) in a chunk for `k` clusters: kChunkBlocks, or a quarter of k
/// points when that is more, so that what a step keeps per chunk and cluster takes no more room
/// than a few values per point, however many clusters there are.
constexpr int chunkBlocksFor(std::size_t k, int lanes) {
  const auto four = static_cast<std::size_t>(4 * lanes);
  return static_cast<int>(std::max<std::size_t>(kChunkBlocks, (k + four - 1) / four));
}

}  // namespace centroids
