// Writing the dot sources of infogain's tree, page by page.
#include "infogain_picture.hpp"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <utility>

namespace plots {
namespace {

constexpr std::size_t kPageItems = 36;  // leaves and continued nodes on one page
constexpr int kPartDepth = 6;           // levels below a piece's root
constexpr std::size_t kMaxPages = 40;
constexpr int kMaxSize = 2400;  // the largest page, in pixels either way
constexpr std::size_t kLabelCharacters = 28;
constexpr std::size_t kDownwardItems = 10;  // a page of at most this many grows downwards

bool inner(const InfogainReport& tree, int node) { return !tree.nodes[node].children.empty(); }

// The piece at `root` with the branches from `first` to before `end`: down level by level,
// drawing a node's branches while the piece has room for them.
TreePart makePart(const InfogainReport& tree, int root, std::size_t first, std::size_t end) {
  TreePart part{root, first, end, {root}, {}, end - first};
  std::deque<std::pair<int, int>> next;  // inner nodes met, with their level below the root
  for (std::size_t c = first; c < end; ++c)
    if (int child = tree.nodes[root].children[c]; inner(tree, child)) next.push_back({child, 1});
  while (!next.empty()) {
    const auto [node, level] = next.front();
    next.pop_front();
    const std::size_t branches = tree.nodes[node].children.size();
    if (level < kPartDepth && part.items + branches - 1 <= kPageItems) {
      part.items += branches - 1;
      part.expanded.push_back(node);
      for (int child : tree.nodes[node].children)
        if (inner(tree, child)) next.push_back({child, level + 1});
    } else {
      part.continued.push_back(node);
    }
  }
  return part;
}

// "Outlook = sunny, Humidity = high": the branches from the tree's root down to `node`.
std::vector<std::string> pathTo(const InfogainReport& tree, const std::vector<int>& parent, int node) {
  std::vector<std::string> steps;
  for (int at = node; parent[at] >= 0; at = parent[at])
    steps.push_back(tree.nodes[parent[at]].label + " = " + tree.nodes[at].branch);
  std::reverse(steps.begin(), steps.end());
  return steps;
}

// The steps joined by ", " into lines of about 44 characters.
std::string wrapped(const std::vector<std::string>& steps) {
  std::string text, line;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::string piece = shortened(steps[i], 2 * kLabelCharacters) + (i + 1 < steps.size() ? "," : "");
    if (!line.empty() && line.size() + piece.size() > 44) text += line + "\n", line.clear();
    line += (line.empty() ? "" : " ") + piece;
  }
  return text + line;
}

}  // namespace

std::vector<TreePage> treePages(const InfogainReport& tree) {
  std::vector<TreePage> pages;
  if (tree.nodes.empty()) return pages;
  // The pieces in the order they are met: each continued node's pieces after the ones before it.
  std::vector<TreePart> parts;
  std::deque<int> waiting{0};
  while (!waiting.empty() && parts.size() < kMaxPages * kPageItems) {
    const int root = waiting.front();
    waiting.pop_front();
    const std::size_t branches = tree.nodes[root].children.size();
    for (std::size_t first = 0; first < branches || first == 0; first += kPageItems) {
      parts.push_back(makePart(tree, root, first, std::min(branches, first + kPageItems)));
      for (int node : parts.back().continued) waiting.push_back(node);
      if (branches == 0) break;
    }
  }
  // Page 1 is the first piece; the others fill the pages in order.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool fits = pages.size() > 1 && [&] {
      std::size_t items = parts[i].items;
      for (const TreePart& part : pages.back().parts) items += part.items;
      return items <= kPageItems;
    }();
    if (!fits) {
      if (pages.size() == kMaxPages) break;
      pages.emplace_back();
    }
    pages.back().parts.push_back(parts[i]);
  }
  return pages;
}

std::vector<Graph> treeGraphs(const InfogainReport& tree) {
  const std::vector<TreePage> pages = treePages(tree);
  std::vector<int> parent(tree.nodes.size(), -1);
  for (std::size_t i = 0; i < tree.nodes.size(); ++i)
    for (int child : tree.nodes[i].children) parent[child] = static_cast<int>(i);
  // The pages on which each continued node goes on, and the page of every drawn node.
  std::map<int, std::pair<std::size_t, std::size_t>> pagesOf;
  std::map<int, std::size_t> pageOfNode;
  std::set<int> expandedAnywhere;
  for (std::size_t p = 0; p < pages.size(); ++p)
    for (const TreePart& part : pages[p].parts) {
      if (p > 0) {
        auto [at, added] = pagesOf.try_emplace(part.root, p + 1, p + 1);
        if (!added) at->second.second = p + 1;
      }
      for (int node : part.expanded) pageOfNode.try_emplace(node, p + 1), expandedAnywhere.insert(node);
      for (int node : part.continued) pageOfNode.try_emplace(node, p + 1);
    }
  std::size_t leaves = 0;
  for (const OutlineNode& node : tree.nodes) leaves += node.children.empty();
  std::string heading = tree.nodes.empty()
                            ? "ID3 decision tree: no tree in the report"
                            : "ID3 decision tree: " + plural(tree.nodes.size(), "node", "nodes") + ", " +
                                  plural(leaves, "leaf", "leaves");
  // Class leaves get a colour each, in order of first appearance; the two ID3 classes fixed ones.
  const char* palette[] = {"#b7e1cd", "#f4c7c3", "#fce8b2", "#c9daf8", "#d9d2e9", "#fff2cc", "#d0e0e3"};
  std::map<std::string, std::string> colours{{"yes", "#b7e1cd"}, {"no", "#f4c7c3"}};
  std::size_t nextColour = 2;
  for (const OutlineNode& node : tree.nodes)
    if (node.children.empty() &&
        colours.try_emplace(node.label, palette[nextColour % std::size(palette)]).second)
      ++nextColour;

  std::vector<Graph> graphs;
  for (std::size_t p = 0; p < std::max<std::size_t>(pages.size(), 1); ++p) {
    Graph graph{p == 0 ? "infogain-tree" : "infogain-tree-" + std::to_string(p + 1), kMaxSize, kMaxSize, {}};
    std::ostringstream out;
    std::string title = heading;
    if (pages.size() > 1) title += "; page " + std::to_string(p + 1) + " of " + std::to_string(pages.size());
    if (pages.empty()) {
      if (tree.cutOff) title += " (report cut off or incomplete)";
      openGraph(out, "digraph", graph, title, "");
      out << "  empty [shape=plaintext, label=\"(nothing to draw)\"];\n}\n";
      graph.source = out.str();
      graphs.push_back(graph);
      break;
    }
    const TreePage& page = pages[p];
    if (p == 0 && pages.size() > 1) title += "\nfrom the root; a dashed box goes on on the page it names";
    if (p > 0) {
      // A piece of the root's own branches has no note: its root box says which branches.
      const auto noted = std::count_if(page.parts.begin(), page.parts.end(),
                                       [](const TreePart& part) { return part.root != 0; });
      if (noted == 0)
        title += "\nmore branches of the root";
      else if (page.parts.size() == 1)
        title += "\nthe piece of the tree below the branches in the note";
      else
        title += "\n" + std::to_string(page.parts.size()) +
                 " pieces of the tree, each below the branches in its note" +
                 (noted < static_cast<std::ptrdiff_t>(page.parts.size()) ? " or of the root" : "");
    }
    if (p == 0 && expandedAnywhere.size() < tree.nodes.size() - leaves)
      title +=
          "\nonly the first " + std::to_string(kMaxPages) + " pages are drawn: some branches are left out";
    if (tree.cutOff) title += " (report cut off or incomplete)";
    std::size_t items = 0;
    for (const TreePart& part : page.parts) items += part.items;
    const bool downwards = items <= kDownwardItems;
    openGraph(out, "digraph", graph, title,
              downwards ? ", nodesep=0.25, ranksep=0.5" : ", rankdir=LR, nodesep=0.12, ranksep=0.35");
    out << "  node [height=0.36];\n";
    for (std::size_t k = 0; k < page.parts.size(); ++k) {
      const TreePart& part = page.parts[k];
      auto draw = [&](int n) {
        const OutlineNode& node = tree.nodes[n];
        const std::string label = shortened(node.label, kLabelCharacters);
        out << "  n" << n << " [";
        if (node.children.empty()) {
          out << "shape=ellipse, style=filled, fillcolor=" << dotQuoted(colours[node.label])
              << ", label=" << dotQuoted(label);
        } else if (std::find(part.expanded.begin(), part.expanded.end(), n) != part.expanded.end()) {
          std::string text = label;
          if (n == part.root && part.endChild - part.firstChild < node.children.size())
            text += "\n(branches " + std::to_string(part.firstChild + 1) + " to " +
                    std::to_string(part.endChild) + " of " + std::to_string(node.children.size()) + ")";
          out << "shape=box, style=\"rounded,filled\", fillcolor=\"#e8eaed\", label=" << dotQuoted(text);
        } else {
          const auto at = pagesOf.find(n);
          std::string where = "not drawn";
          if (at != pagesOf.end())
            where = at->second.first == at->second.second ? "page " + std::to_string(at->second.first)
                                                          : "pages " + std::to_string(at->second.first) +
                                                                " to " + std::to_string(at->second.second);
          out << "shape=box, style=\"rounded,dashed\", label="
              << dotQuoted(label + "\n" + plural(node.children.size(), "branch", "branches") + ": " + where);
        }
        out << "];\n";
      };
      // Below the first page, a note of the branches that lead to the piece.
      if (p > 0 && part.root != 0) {
        const auto from = pageOfNode.find(part.root);
        const std::string page =
            from == pageOfNode.end() ? "" : "from page " + std::to_string(from->second) + ":\n";
        out << "  note" << k << " [shape=note, style=filled, fillcolor=\"#fafafa\", label="
            << dotQuoted(page + wrapped(pathTo(tree, parent, part.root))) << "];\n  note" << k << " -> n"
            << part.root << " [style=dashed];\n";
      }
      draw(part.root);
      for (int n : part.expanded) {
        const OutlineNode& node = tree.nodes[n];
        const std::size_t first = n == part.root ? part.firstChild : 0;
        const std::size_t end = n == part.root ? part.endChild : node.children.size();
        for (std::size_t c = first; c < end; ++c) {
          const int child = node.children[c];
          draw(child);
          out << "  n" << n << " -> n" << child
              << " [label=" << dotQuoted(shortened(tree.nodes[child].branch, kLabelCharacters)) << "];\n";
        }
      }
    }
    // The pieces in their order, one below the other.
    if (page.parts.size() > 1 && p > 0) {
      out << "  { rank=same;";
      for (std::size_t k = 0; k < page.parts.size(); ++k) out << " note" << k << ';';
      out << " }\n";
      for (std::size_t k = 1; k < page.parts.size(); ++k)
        out << "  note" << k - 1 << " -> note" << k << " [style=invis];\n";
    }
    out << "}\n";
    graph.source = out.str();
    graphs.push_back(graph);
  }
  return graphs;
}

}  // namespace plots
