// Writing the dot source of itemsets' lattice.
#include "itemsets_picture.hpp"

#include <algorithm>
#include <map>
#include <vector>

namespace plots {
namespace {

constexpr std::size_t kMaxLevels = 6;     // lattice rows drawn
constexpr std::size_t kMaxPerLevel = 10;  // itemsets drawn per lattice row

}  // namespace

Graph latticeGraph(const ItemsetsReport& report) {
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
  openGraph(out, "digraph", graph, title, ", nodesep=0.3, ranksep=0.7");
  out << "  node [shape=box, style=\"rounded,filled\", fontsize=13];\n  edge [color=\"#888888\", "
         "arrowhead=none];\n";
  if (drawn == 0) out << "  empty [shape=plaintext, style=\"\", label=\"(nothing to draw)\"];\n";
  // One row per level, with its name on the left.
  std::map<std::vector<std::string>, std::string> ids;
  for (std::size_t k = 0; k < levels.size(); ++k) {
    if (levels[k].empty()) continue;
    out << "  { rank=same; level" << k + 1
        << " [shape=plaintext, style=\"\", label=" << dotQuoted(plural(k + 1, "item", "items")) << "];\n";
    for (std::size_t i = 0; i < levels[k].size(); ++i) {
      const FrequentItemset& itemset = levels[k][i];
      std::string id = "s" + std::to_string(k + 1) + "_" + std::to_string(i), label;
      for (const std::string& item : itemset.items) label += (label.empty() ? "" : ", ") + item;
      // Saturation from 0.12 for the least frequent to 0.75 for the most frequent itemset drawn.
      const double share = most == least ? 1.0 : double(itemset.support - least) / double(most - least);
      out << "    " << id << " [label=" << dotQuoted(label + "\n" + std::to_string(itemset.support))
          << ", fillcolor=\"0.09 " << dotNumber(0.12 + 0.63 * share) << " 1\"];\n";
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

}  // namespace plots
