// Itemsets and their support counts: the types every step of the Apriori method shares.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace itemsets {

/// Items in ascending byte order (a proper prefix first); a transaction's item list has this form too.
using Itemset = std::vector<std::string>;

/// Itemsets with their support counts, in lexicographic order of their items: the printed order.
using SupportMap = std::map<Itemset, std::uint32_t>;

}  // namespace itemsets
