// The printed blocks of itemsets: a heading, the column header and a row per itemset. The level
// loop writes one per level; any other report of itemsets can write them the same way.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "common/steps.hpp"
#include "itemset.hpp"

namespace itemsets {

/// The heading of the final list.
inline constexpr std::int32_t kFinalMark = -1;

/// One block: the heading (an empty line and the numbered level, or the final list for
/// kFinalMark), the column header and a row per itemset with its support count, in map order.
void printLevel(std::int32_t heading, const SupportMap& itemsets, std::ostream& out);

/// The steps' last line of the levels: how many frequent itemsets the final list (or the last
/// level) holds, of how many items, or that none was found.
void showRunEnding(common::Steps steps, const SupportMap& frequent);

}  // namespace itemsets
