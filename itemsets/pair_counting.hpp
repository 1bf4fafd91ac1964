// Counting the candidates of a level with pair counters: the engine for levels with many itemsets
// that few transactions share, where the other engines' counters or bitsets would not fit. It must
// give what plainLevel gives; the level loop is tested against it with this engine alone
// (itemset_miner_test.cpp).
#pragma once

#include <cstdint>
#include <vector>

#include "level_entries.hpp"

namespace itemsets {

/// Counts every candidate joined from `level`, whose entries list their holdings or bits, over
/// `transactionCount` transactions, as every engine does (level_entries.hpp). Kept children carry
/// their holdings. The work follows the pairs of entries that some transaction holds together.
void countByPairCounters(const std::vector<LevelEntry>& level, std::uint32_t transactionCount,
                         std::uint32_t threshold, bool everyCandidate, const CandidateVisit& visit);

}  // namespace itemsets
