// Counting the candidates of a level with bitsets: the engine for dense data, where an itemset is
// held by a good share of the transactions. It must give what plainLevel gives; the level loop is
// tested against it with this engine alone (itemset_miner_test.cpp).
#pragma once

#include <cstdint>
#include <vector>

#include "level_entries.hpp"

namespace itemsets {

/// Counts every candidate joined from `level`, whose entries list their holdings or bits, over
/// `transactionCount` transactions, as every engine does (level_entries.hpp). Kept children carry
/// their holdings, as bits where no transaction holds them more than once.
void countByBitsets(const std::vector<LevelEntry>& level, std::uint32_t transactionCount,
                    std::uint32_t threshold, bool everyCandidate, const CandidateVisit& visit);

/// How many layers of bits an entry needs: its largest count in one transaction. An entry whose
/// holdings are not listed yet is taken as one layer.
std::uint32_t layersOf(const LevelEntry& entry);

/// The 64-bit words of a bitset over `transactionCount` transactions.
std::uint64_t wordsFor(std::uint32_t transactionCount);

}  // namespace itemsets
