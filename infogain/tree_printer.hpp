// Printing the decision tree as a tab-indented outline, and releasing it node by node.
#pragma once

#include <iosfwd>
#include <memory>

#include "id3_tree.hpp"

namespace infogain {

/// Writes the subtree in pre-order. A node at depth d writes its branch value indented by d tabs
/// and its label under it by d + 1 tabs; the root, without branch value, writes only its label.
void printTree(const Id3Node& node, int depth, std::ostream& out);

/// Releases the subtree in post-order, adding one to `nodeCount` per node. An absent node is ignored.
void freeTree(std::unique_ptr<Id3Node> node, int& nodeCount);

}  // namespace infogain
