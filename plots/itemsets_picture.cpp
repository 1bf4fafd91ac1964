// Writing the dot source of itemsets' lattice.
#include "itemsets_picture.hpp"

#include <algorithm>
#include <map>
#include <vector>

namespace plots {
namespace {

constexpr int kMaxWidth = 2400, kMaxHeight = 1800;  // the largest picture, in pixels
constexpr std::size_t kMaxPerLevel = 16;            // itemsets drawn per lattice row
constexpr double kLineWidth = 190;                  // a label line's width before it wraps, in pixels
constexpr std::size_t kItemCharacters = 28;         // a longer item name is shortened
// dot's measures at 96 pixels per inch: a box's margins, the least node size, the gaps.
constexpr double kMarginX = 21, kMarginY = 11, kLeastWidth = 72, kLeastHeight = 48;
constexpr double kNodeGap = 24, kRankGap = 48, kLineHeight = 16.5, kPad = 40;

// The node's label: its items joined by ", " and wrapped into lines, then its support count.
std::vector<std::string> labelLines(const FrequentItemset& itemset) {
  std::vector<std::string> lines{""};
  for (const std::string& item : itemset.items) {
    const std::string name = shortened(item, kItemCharacters);
    if (lines.back().empty()) {
      lines.back() = name;
    } else if (textPixels(lines.back() + ", " + name, kNodePoints) <= kLineWidth) {
      lines.back() += ", " + name;
    } else {
      lines.back() += ",";
      lines.push_back(name);
    }
  }
  lines.push_back(std::to_string(itemset.support));
  return lines;
}

double nodeWidth(const std::vector<std::string>& lines) {
  double widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, textPixels(line, kNodePoints));
  return std::max(kLeastWidth, widest + kMarginX);
}

double nodeHeight(const std::vector<std::string>& lines) {
  return std::max(kLeastHeight, double(lines.size()) * kLineHeight + kMarginY);
}

}  // namespace

Graph latticeGraph(const ItemsetsReport& report) {
  Graph graph{"itemsets-lattice", kMaxWidth, kMaxHeight, {}};
  std::ostringstream out;
  std::size_t total = 0;
  for (const auto& level : report.levels) total += level.size();
  // Each level keeps its most frequent itemsets (the earlier printed first on a tie) while the row
  // fits the width; they are drawn in printed order. Levels are kept while the rows fit the height.
  const double titleHeight = 4 * 20.0;
  double height = kPad + titleHeight;
  std::vector<std::vector<std::size_t>> kept;
  bool cutLevel = false;
  for (std::size_t k = 0; k < report.levels.size(); ++k) {
    const std::vector<FrequentItemset>& level = report.levels[k];
    std::vector<std::size_t> order(level.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return level[a].support > level[b].support; });
    double width = kPad + kLeastWidth + kNodeGap, rowHeight = kLeastHeight;
    std::vector<std::size_t> chosen;
    for (std::size_t i : order) {
      const std::vector<std::string> lines = labelLines(level[i]);
      const double w = nodeWidth(lines) + kNodeGap;
      if (chosen.size() == kMaxPerLevel || (!chosen.empty() && width + w > kMaxWidth * 0.8)) break;
      width += w;
      chosen.push_back(i);
      rowHeight = std::max(rowHeight, nodeHeight(lines));
    }
    if (!kept.empty() && height + kRankGap + rowHeight > kMaxHeight * 0.85) break;
    height += rowHeight + (kept.empty() ? 0 : kRankGap);
    if (chosen.size() < level.size()) cutLevel = true;
    std::sort(chosen.begin(), chosen.end());
    kept.push_back(chosen);
  }
  std::uint32_t most = 1, least = UINT32_MAX;
  std::size_t drawn = 0;
  for (std::size_t k = 0; k < kept.size(); ++k)
    for (std::size_t i : kept[k]) {
      most = std::max(most, report.levels[k][i].support),
      least = std::min(least, report.levels[k][i].support);
      ++drawn;
    }
  std::string title;
  if (report.noTransactions) {
    title = "frequent itemsets: no transaction holds an item";
  } else if (drawn == 0 && report.finalBlock) {
    title = "frequent itemsets: no item reaches the minimum support";
  } else if (drawn == 0) {
    title = "frequent itemsets: no level in the report";
  } else {
    title = "frequent itemsets (Apriori): " + plural(report.levels.size(), "level", "levels") + ", " +
            plural(total, "itemset", "itemsets") + "; the support count in each node, darker = more frequent";
    if (cutLevel || kept.size() < report.levels.size()) {
      title += "\nshown: ";
      if (kept.size() < report.levels.size())
        title += "the first " + std::to_string(kept.size()) + " levels; ";
      if (cutLevel)
        title += "the most frequent itemsets of each level, as many as fit (at most " +
                 std::to_string(kMaxPerLevel) + "); ";
      title +=
          std::to_string(drawn) + " of " + std::to_string(total) + " itemsets (the console lists them all)";
    }
  }
  if (report.cutOff) title += " (report cut off)";
  openGraph(out, "digraph", graph, title, ", nodesep=0.25, ranksep=0.5");
  out << "  node [shape=box, style=\"rounded,filled\"];\n  edge [color=\"#888888\", arrowhead=none, "
         "weight=0];\n";
  if (drawn == 0) out << "  empty [shape=plaintext, style=\"\", label=\"(nothing to draw)\"];\n";
  // One row per level, with its name on the left.
  std::map<std::vector<std::string>, std::string> ids;
  for (std::size_t k = 0; k < kept.size(); ++k) {
    if (kept[k].empty()) continue;
    out << "  { rank=same; level" << k + 1
        << " [shape=plaintext, style=\"\", label=" << dotQuoted(plural(k + 1, "item", "items")) << "];\n";
    for (std::size_t i : kept[k]) {
      const FrequentItemset& itemset = report.levels[k][i];
      std::string id = "s" + std::to_string(k + 1) + "_" + std::to_string(i), label;
      for (const std::string& line : labelLines(itemset)) label += (label.empty() ? "" : "\n") + line;
      // Saturation from 0.12 for the least frequent to 0.75 for the most frequent itemset drawn.
      const double share = most == least ? 1.0 : double(itemset.support - least) / double(most - least);
      out << "    " << id << " [label=" << dotQuoted(label) << ", fillcolor=\"0.09 "
          << dotNumber(0.12 + 0.63 * share) << " 1\"];\n";
      ids[itemset.items] = id;
    }
    out << "  }\n";
    if (k > 0 && !kept[k - 1].empty()) out << "  level" << k << " -> level" << k + 1 << " [style=invis];\n";
  }
  // An edge from each itemset to every drawn superset one item larger.
  for (std::size_t k = 0; k + 1 < kept.size(); ++k)
    for (std::size_t a : kept[k])
      for (std::size_t b : kept[k + 1]) {
        std::vector<std::string> small = report.levels[k][a].items, large = report.levels[k + 1][b].items;
        std::sort(small.begin(), small.end());
        std::sort(large.begin(), large.end());
        if (std::includes(large.begin(), large.end(), small.begin(), small.end()))
          out << "  " << ids[report.levels[k][a].items] << " -> " << ids[report.levels[k + 1][b].items]
              << ";\n";
      }
  out << "}\n";
  graph.source = out.str();
  return graph;
}

}  // namespace plots
