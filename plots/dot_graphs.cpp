// Writing the dot sources of the tree, lattice and medoid pictures.
#include "dot_graphs.hpp"

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

namespace plots {
namespace {

constexpr int kMaxTreeNodes = 150;        // whole levels are drawn up to this many nodes
constexpr int kMaxTreeWidth = 16;         // a level wider than this turns the tree on its side
constexpr std::size_t kMaxLevels = 6;     // lattice rows drawn
constexpr std::size_t kMaxPerLevel = 10;  // itemsets drawn per lattice row

// A dot double-quoted string: backslash and quote escaped, so a learner's text is taken literally.
std::string quoted(const std::string& text) {
  std::string result = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') result += '\\';
    result += c;
  }
  return result + "\"";
}

// A number as the programs print it by default: at most six significant digits.
std::string number(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// The graph's opening: the largest size in inches at 100 pixels per inch (a larger drawing is scaled
// down to fit, a smaller one keeps its size), the title on top, the font.
void opening(std::ostringstream& out, const char* kind, const Graph& graph, const std::string& title,
             const std::string& extra) {
  out << kind << " G {\n  graph [size=\"" << graph.width / 100.0 << ',' << graph.height / 100.0
      << "\", dpi=100, labelloc=t, fontsize=18, fontname=" << quoted(kCjkFont) << ", label=" << quoted(title)
      << extra << "];\n  node [fontname=" << quoted(kCjkFont) << "];\n  edge [fontname=" << quoted(kCjkFont)
      << "];\n";
}

std::string plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

}  // namespace

Graph treeGraph(const TreeOutline& tree) {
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
  opening(out, "digraph", graph, title,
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
      out << "shape=ellipse, style=filled, fillcolor=" << quoted(at->second)
          << ", label=" << quoted(node.label);
    } else if (node.depth == shownDepth) {
      out << "shape=box, style=\"rounded,dashed\", label="
          << quoted(node.label + "\n(" + plural(node.children.size(), "branch", "branches") + " not shown)");
    } else {
      out << "shape=box, style=\"rounded,filled\", fillcolor=\"#e8eaed\", label=" << quoted(node.label);
    }
    out << "];\n";
    if (node.depth < shownDepth)
      for (int child : node.children)
        out << "  n" << i << " -> n" << child << " [label=" << quoted(tree.nodes[child].branch) << "];\n";
  }
  out << "}\n";
  graph.source = out.str();
  return graph;
}

Graph latticeGraph(const ItemsetReport& report) {
  Graph graph{"itemsets-lattice", 1200, 800, {}};
  std::ostringstream out;
  // The levels drawn, each cut to its most frequent itemsets (the earlier printed first on a tie),
  // kept in printed order.
  std::vector<std::vector<FrequentItemset>> levels;
  std::size_t total = 0;
  bool cutLevel = false;
  for (std::size_t k = 0; k < report.levels.size() && k < kMaxLevels; ++k) {
    std::vector<std::size_t> order(report.levels[k].size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return report.levels[k][a].support > report.levels[k][b].support;
    });
    if (order.size() > kMaxPerLevel) order.resize(kMaxPerLevel), cutLevel = true;
    std::sort(order.begin(), order.end());
    levels.emplace_back();
    for (std::size_t i : order) levels.back().push_back(report.levels[k][i]);
    total += report.levels[k].size();
  }
  std::uint32_t most = 1, least = UINT32_MAX;
  std::size_t drawn = 0;
  for (const auto& level : levels)
    for (const FrequentItemset& itemset : level)
      most = std::max(most, itemset.support), least = std::min(least, itemset.support), ++drawn;
  std::string title;
  if (report.noTransactions) {
    title = "frequent itemsets: no transaction holds an item";
  } else if (drawn == 0 && report.finalBlock) {
    title = "frequent itemsets: no item reaches the minimum support";
  } else if (drawn == 0) {
    title = "frequent itemsets: no level in the report";
  } else {
    title = "frequent itemsets (Apriori): " + plural(report.levels.size(), "level", "levels") + ", " +
            plural(total, "itemset", "itemsets") + "\nsupport count in each node, darker = more frequent";
    if (report.levels.size() > kMaxLevels)
      title += "; the first " + std::to_string(kMaxLevels) + " levels shown";
    if (cutLevel) title += "; the " + std::to_string(kMaxPerLevel) + " most frequent of each level shown";
  }
  if (report.cutOff) title += " (report cut off)";
  opening(out, "digraph", graph, title, ", nodesep=0.3, ranksep=0.7");
  out << "  node [shape=box, style=\"rounded,filled\", fontsize=13];\n  edge [color=\"#888888\", "
         "arrowhead=none];\n";
  if (drawn == 0) out << "  empty [shape=plaintext, style=\"\", label=\"(nothing to draw)\"];\n";
  // One row per level, with its name on the left.
  std::map<std::vector<std::string>, std::string> ids;
  for (std::size_t k = 0; k < levels.size(); ++k) {
    if (levels[k].empty()) continue;
    out << "  { rank=same; level" << k + 1
        << " [shape=plaintext, style=\"\", label=" << quoted(plural(k + 1, "item", "items")) << "];\n";
    for (std::size_t i = 0; i < levels[k].size(); ++i) {
      const FrequentItemset& itemset = levels[k][i];
      std::string id = "s" + std::to_string(k + 1) + "_" + std::to_string(i), label;
      for (const std::string& item : itemset.items) label += (label.empty() ? "" : ", ") + item;
      // Saturation from 0.12 for the least frequent to 0.75 for the most frequent itemset drawn.
      const double share = most == least ? 1.0 : double(itemset.support - least) / double(most - least);
      out << "    " << id << " [label=" << quoted(label + "\n" + std::to_string(itemset.support))
          << ", fillcolor=\"0.09 " << number(0.12 + 0.63 * share) << " 1\"];\n";
      ids[itemset.items] = id;
    }
    out << "  }\n";
    if (k > 0 && !levels[k - 1].empty()) out << "  level" << k << " -> level" << k + 1 << " [style=invis];\n";
  }
  // An edge from each itemset to every drawn superset one item larger.
  for (std::size_t k = 0; k + 1 < levels.size(); ++k)
    for (const FrequentItemset& lower : levels[k])
      for (const FrequentItemset& upper : levels[k + 1]) {
        std::vector<std::string> small = lower.items, large = upper.items;
        std::sort(small.begin(), small.end());
        std::sort(large.begin(), large.end());
        if (std::includes(large.begin(), large.end(), small.begin(), small.end()))
          out << "  " << ids[lower.items] << " -> " << ids[upper.items] << ";\n";
      }
  out << "}\n";
  graph.source = out.str();
  return graph;
}

Graph medoidGraph(const MedoidReport& report) {
  Graph graph{"medoids", 900, 700, {}};
  std::ostringstream out;
  auto listed = [](const std::string& letters) {
    std::string text;
    for (char c : letters) text += (text.empty() ? "" : ", ") + std::string(1, c);
    return text.empty() ? std::string("none") : text;
  };
  std::string title = "PAM, two clusters:";
  const char* colourNames[] = {" (blue)", " (orange)"};
  for (std::size_t c = 0; c < report.clusters.size() && c < 2; ++c)
    title += (c ? " and {" : " {") + listed(report.clusters[c]) + "}" + colourNames[c];
  std::string finalPart = "final medoids " + listed(report.finalMedoids) + " (double ring)";
  if (report.finalMedoids.empty()) finalPart = "no final medoids in the report";
  if (!report.finalMedoids.empty() && report.initialMedoids == report.finalMedoids)
    finalPart = "kept as final: no swap lowers the cost (double ring)";
  title += "\ninitial medoids " + listed(report.initialMedoids) + " (dashed ring), " + finalPart +
           "\nedge labels: the distances; solid edges join objects of one cluster";
  if (report.names.empty()) title = "PAM: no distance matrix in the report";
  if (report.cutOff) title += "\n(report cut off or incomplete)";
  opening(out, "graph", graph, title, ", layout=neato, overlap=false, splines=true, sep=\"+20\"");
  const char* fills[] = {"#c9daf8", "#fce8b2"};
  const char* lines[] = {"#3c78d8", "#e69138"};
  auto clusterOf = [&](char name) {
    for (std::size_t c = 0; c < report.clusters.size() && c < 2; ++c)
      if (report.clusters[c].find(name) != std::string::npos) return static_cast<int>(c);
    return -1;
  };
  for (char name : report.names) {
    const int cluster = clusterOf(name);
    const bool initial = report.initialMedoids.find(name) != std::string::npos;
    const bool final = report.finalMedoids.find(name) != std::string::npos;
    std::string style = "filled";
    if (initial) style += ",dashed";
    out << "  " << name << " [shape=" << (final ? "doublecircle" : "circle") << ", style=" << quoted(style)
        << ", penwidth=" << (initial || final ? 2.5 : 1)
        << ", fontsize=20, fillcolor=" << quoted(cluster < 0 ? "#eeeeee" : fills[cluster]) << "];\n";
  }
  for (std::size_t i = 0; i < report.distances.size(); ++i)
    for (std::size_t j = i + 1; j < report.distances[i].size() && j < report.names.size(); ++j) {
      const char a = report.names[i], b = report.names[j];
      const int cluster = clusterOf(a);
      const bool inside = cluster >= 0 && cluster == clusterOf(b);
      // neato places the nodes so that each edge is about `len` inches long.
      out << "  " << a << " -- " << b << " [label=" << quoted(number(report.distances[i][j]))
          << ", len=" << number(0.6 + 0.6 * report.distances[i][j]) << ", fontsize=15, "
          << (inside ? "penwidth=2.5, color=" + std::string(quoted(lines[cluster]))
                     : std::string("style=dashed, color=\"#aaaaaa\""))
          << "];\n";
    }
  out << "}\n";
  graph.source = out.str();
  return graph;
}

}  // namespace plots
