// itemsets' picture: the lattice of frequent itemsets as a graph.
#pragma once

#include "dot_graph.hpp"
#include "itemsets_report.hpp"

namespace plots {

/// One row per level, an edge from each itemset to each superset one item larger, the support
/// count in each node and its colour darker for a higher count. The picture grows with the result
/// up to 2400 x 1800 pixels at full text size; a larger result keeps the most frequent itemsets of
/// each level, as many as fit the width (16 at most), and the levels that fit the height, and the
/// title says how many of how many are shown.
Graph latticeGraph(const ItemsetsReport& report);

}  // namespace plots
