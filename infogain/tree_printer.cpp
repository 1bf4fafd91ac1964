// The tree outline, the node count and the release of the tree.
#include "tree_printer.hpp"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace infogain {

void printTree(const Id3Node& node, int depth, std::ostream& out) {
  const auto tabs = static_cast<std::size_t>(depth);
  out << std::string(tabs, '\t');
  if (!node.branchValue.empty()) out << node.branchValue << std::endl << std::string(tabs + 1, '\t');
  out << node.label << std::endl;
  for (const auto& child : node.childNodes) printTree(*child, depth + 1, out);
}

void printTableTree(const TableTree& tree, const CodedTable& table, std::ostream& out) {
  // Pre-order, from a stack of the nodes still to write (a path may be as long as the table is
  // wide): each with its depth and the value that leads to it, none for the root.
  struct Waiting {
    std::uint32_t node;
    std::size_t depth;
    const std::string* branchValue;
  };
  std::vector<Waiting> waiting{{0, 0, nullptr}};
  std::string tabs;
  while (!waiting.empty()) {
    const Waiting next = waiting.back();
    waiting.pop_back();
    const TableNode& node = tree.nodes[next.node];
    tabs.assign(next.depth, '\t');
    out << tabs;
    if (next.branchValue) out << *next.branchValue << '\n' << tabs << '\t';
    if (node.isLeaf()) {
      out << table.classes.values[node.label] << '\n';
      continue;
    }
    const CodedColumn& attribute = table.attributes[node.attribute];
    out << attribute.name << '\n';
    for (std::size_t value = attribute.values.size(); value-- > 0;) {
      waiting.push_back(
          {node.firstChild + static_cast<std::uint32_t>(value), next.depth + 1, &attribute.values[value]});
    }
  }
}

int countNodes(const Id3Node& node) {
  int count = 1;
  for (const auto& child : node.childNodes) count += countNodes(*child);
  return count;
}

void freeTree(std::unique_ptr<Id3Node> node) {
  if (!node) return;
  for (auto& child : node->childNodes) freeTree(std::move(child));
  node.reset();
}

}  // namespace infogain
