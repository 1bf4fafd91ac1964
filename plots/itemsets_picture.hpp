// itemsets' picture: the lattice of frequent itemsets as a graph.
#pragma once

#include "dot_graph.hpp"
#include "itemsets_report.hpp"

namespace plots {

/// One row per level, an edge from each itemset to each superset one item larger, the support
/// count in each node and its colour darker for a higher count. Large results keep only the first
/// levels and the most frequent itemsets of a level, and the title says so.
Graph latticeGraph(const ItemsetsReport& report);

}  // namespace plots
