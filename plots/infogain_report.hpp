// Reader for the decision tree that infogain prints as a tab-indented outline.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plots {

/// One node of the outline: the branch value that leads to it (empty for the root), its label (an
/// attribute for an inner node, a class for a leaf) and its children, as indices into the tree.
struct OutlineNode {
  std::string branch;
  std::string label;
  int depth = 0;
  std::vector<int> children;
};

struct InfogainReport {
  std::vector<OutlineNode> nodes;  // in printed order; nodes[0] is the root
  std::optional<int> printedSize;  // the number after "tree_size:", absent when cut off before it
  bool cutOff = false;             // the outline or the size line is missing or broken
};

/// Reads the tree under "the decision tree is :": the root's label at the margin, then for every
/// other node at depth d its branch value indented by d tabs and its label by d + 1 tabs, up to the
/// empty line and "tree_size:N". Lines of --steps ("| ...") are skipped. A report cut off in the
/// middle keeps the nodes read so far and is marked as cut off; so is a line that fits no place.
InfogainReport readInfogainReport(std::string_view bytes);

}  // namespace plots
