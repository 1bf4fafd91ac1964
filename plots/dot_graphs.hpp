// Graphviz sources for the pictures that are graphs: the ID3 tree, the itemset lattice and the
// PAM objects. Each source sets its own size, so a test can check the picture it gets.
#pragma once

#include <string>

#include "itemset_report.hpp"
#include "medoid_report.hpp"
#include "picture_font.hpp"
#include "tree_outline.hpp"

namespace plots {

struct Graph {
  std::string name;    // file name without ".png"
  int width, height;   // the PNG fits this box and fills one side of it, in pixels
  std::string source;  // the whole dot file
};

/// infogain: attribute nodes as boxes, branch values on the edges, leaves coloured by class. Only
/// as many whole levels as keep the picture near a hundred nodes are drawn (the root's branches
/// always); the title then says how many, and an inner node at the last drawn level says how many
/// branches it hides. A tree with a wide level is drawn from left to right, in a taller box.
Graph treeGraph(const TreeOutline& tree);

/// itemsets: one row per level, an edge from each itemset to each superset one item larger, the
/// support count in each node and its colour darker for a higher count. Large results keep only the
/// first levels and the most frequent itemsets of a level, and the title says so.
Graph latticeGraph(const ItemsetReport& report);

/// medoids: the objects with their distances on the edges (laid out by neato, edge lengths after the
/// distances), the two clusters in two colours, final medoids with a double ring, initial medoids
/// with a dashed one.
Graph medoidGraph(const MedoidReport& report);

}  // namespace plots
