// The tree outline, the node count and the release of the tree.
#include "tree_printer.hpp"

#include <ostream>
#include <string>

namespace infogain {

void printTree(const Id3Node& node, int depth, std::ostream& out) {
  const auto tabs = static_cast<std::size_t>(depth);
  out << std::string(tabs, '\t');
  if (!node.branchValue.empty()) out << node.branchValue << std::endl << std::string(tabs + 1, '\t');
  out << node.label << std::endl;
  for (const auto& child : node.childNodes) printTree(*child, depth + 1, out);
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
