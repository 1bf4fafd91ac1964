// infogain's picture: the ID3 tree as a graph, on numbered pages when it is large.
#pragma once

#include <cstddef>
#include <vector>

#include "dot_graph.hpp"
#include "infogain_report.hpp"

namespace plots {

/// A piece of the tree on a page: `root` with its children from `firstChild` to before `endChild`,
/// the inner nodes below it drawn with their branches (`expanded`, root included), and the inner
/// nodes whose branches go on in pieces of their own (`continued`).
struct TreePart {
  int root = 0;
  std::size_t firstChild = 0, endChild = 0;
  std::vector<int> expanded, continued;
  std::size_t items = 0;  // its leaves and continued nodes
};

/// The pieces of one page.
struct TreePage {
  std::vector<TreePart> parts;
};

/// Splits the tree into pieces of at most 36 leaves and continued nodes each, going down from the
/// root level by level (at most 6 levels below a piece's root) while the branches of a node fit;
/// each continued node starts a piece of its own, and a node with more than 36 branches takes as
/// many pieces. The first piece is page 1; the others fill the next pages in order, as many on one
/// page as hold 36 together. The first 40 pages are made. A page fits 2400 x 2400 pixels at full
/// text size.
std::vector<TreePage> treePages(const InfogainReport& tree);

/// The pages as graphs, "infogain-tree" then "infogain-tree-2" and on. Attribute nodes are boxes,
/// branch values are on the edges, leaves coloured by class; a dashed box names the page that goes
/// on below it, and there each piece hangs below a note of the branches that lead to it. A page
/// with few leaves grows downwards, a larger one from left to right.
std::vector<Graph> treeGraphs(const InfogainReport& tree);

}  // namespace plots
