// Printing the decision tree as a tab-indented outline, counting its nodes, and releasing it.
#pragma once

#include <iosfwd>
#include <memory>

#include "id3_tree.hpp"
#include "table_tree.hpp"

namespace infogain {

/// Writes the subtree in pre-order. A node at depth d writes its branch value indented by d tabs
/// and its label under it by d + 1 tabs; the root, without branch value, writes only its label.
void printTree(const Id3Node& node, int depth, std::ostream& out);

/// Writes a tree grown on a coded table from its root, in printTree's outline: its attributes,
/// values and classes by their names in `table`.
void printTableTree(const TableTree& tree, const CodedTable& table, std::ostream& out);

/// The number of nodes in the subtree, inner nodes and leaves together.
int countNodes(const Id3Node& node);

/// Releases the subtree in post-order, children before their parent. An absent node is ignored.
void freeTree(std::unique_ptr<Id3Node> node);

}  // namespace infogain
