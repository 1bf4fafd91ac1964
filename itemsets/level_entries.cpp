// The number of candidates a level's join groups give.
#include "level_entries.hpp"

namespace itemsets {

std::uint64_t candidateCount(const std::vector<LevelEntry>& level) {
  std::uint64_t count = 0;
  forEachJoinGroup(
      level, [&](std::size_t first, std::size_t last) { count += (last - first) * (last - first - 1) / 2; });
  return count;
}

}  // namespace itemsets
