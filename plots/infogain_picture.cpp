// Writing the dot source of infogain's tree.
#include "infogain_picture.hpp"

#include <algorithm>
#include <map>

namespace plots {
namespace {

constexpr int kMaxTreeNodes = 150;  // whole levels are drawn up to this many nodes
constexpr int kMaxTreeWidth = 16;   // a level wider than this turns the tree on its side

}  // namespace

Graph treeGraph(const InfogainReport& tree) {
  Graph graph{"infogain-tree", 1200, 800, {}};
  std::ostringstream out;
  // Whole levels while they fit; always the root and its branches.
  std::map<int, int> perDepth;
  int deepest = 0;
  for (const OutlineNode& node : tree.nodes) ++perDepth[node.depth], deepest = std::max(deepest, node.depth);
  int shownDepth = 0, shown = 0, widest = 0;
  for (const auto& [depth, count] : perDepth) {
    if (depth > 1 && shown + count > kMaxTreeNodes) break;
    shown += count;
    shownDepth = depth;
    widest = std::max(widest, count);
  }
  // A wide tree grows from left to right, its levels as columns, in a taller picture.
  const bool sideways = widest > kMaxTreeWidth;
  if (sideways) graph.height = 1600;
  std::size_t leaves = 0;
  for (const OutlineNode& node : tree.nodes) leaves += node.children.empty();
  std::string title = tree.nodes.empty()
                          ? "ID3 decision tree: no tree in the report"
                          : "ID3 decision tree: " + plural(tree.nodes.size(), "node", "nodes") + ", " +
                                plural(leaves, "leaf", "leaves");
  if (shownDepth < deepest)
    title += "; the first " + std::to_string(shownDepth + 1) + " of " + std::to_string(deepest + 1) +
             " levels shown (" + std::to_string(shown) + " nodes)";
  if (tree.cutOff) title += " (report cut off or incomplete)";
  openGraph(out, "digraph", graph, title,
            sideways ? ", rankdir=LR, nodesep=0.1, ranksep=1.2" : ", nodesep=0.25, ranksep=0.5");
  // Class leaves get a colour each, in order of first appearance; the two ID3 classes fixed ones.
  const char* palette[] = {"#b7e1cd", "#f4c7c3", "#fce8b2", "#c9daf8", "#d9d2e9", "#fff2cc", "#d0e0e3"};
  std::map<std::string, std::string> colours{{"yes", "#b7e1cd"}, {"no", "#f4c7c3"}};
  std::size_t nextColour = 2;
  for (std::size_t i = 0; i < tree.nodes.size(); ++i) {
    const OutlineNode& node = tree.nodes[i];
    if (node.depth > shownDepth) continue;
    out << "  n" << i << " [";
    if (node.children.empty()) {
      auto [at, added] = colours.try_emplace(node.label, palette[nextColour % std::size(palette)]);
      if (added) ++nextColour;
      out << "shape=ellipse, style=filled, fillcolor=" << dotQuoted(at->second)
          << ", label=" << dotQuoted(node.label);
    } else if (node.depth == shownDepth) {
      out << "shape=box, style=\"rounded,dashed\", label="
          << dotQuoted(node.label + "\n(" + plural(node.children.size(), "branch", "branches") +
                       " not shown)");
    } else {
      out << "shape=box, style=\"rounded,filled\", fillcolor=\"#e8eaed\", label=" << dotQuoted(node.label);
    }
    out << "];\n";
    if (node.depth < shownDepth)
      for (int child : node.children)
        out << "  n" << i << " -> n" << child << " [label=" << dotQuoted(tree.nodes[child].branch) << "];\n";
  }
  out << "}\n";
  graph.source = out.str();
  return graph;
}

}  // namespace plots
