// infogain's picture: the ID3 tree as a graph.
#pragma once

#include "dot_graph.hpp"
#include "infogain_report.hpp"

namespace plots {

/// Attribute nodes as boxes, branch values on the edges, leaves coloured by class. Only as many
/// whole levels as keep the picture within 150 nodes are drawn (the root's branches always);
/// the title then says how many, and an inner node at the last drawn level says how many branches
/// it hides. A tree with a wide level is drawn from left to right, in a taller box.
Graph treeGraph(const InfogainReport& tree);

}  // namespace plots
