// Reading infogain's tree outline back into nodes.
#include "infogain_report.hpp"

#include <cstdlib>

#include "saved_text.hpp"
#include "texts.hpp"

namespace plots {

namespace {

// The lines infogain writes to standard error: its own messages start with its name; two of the
// classic program's have none.
bool isMessage(std::string_view line) {
  return line.starts_with("infogain: ") || line == "can't find the numth of attribute" ||
         line.starts_with("no training data was given");
}

// The number of leading tabs, and the rest of the line.
std::pair<int, std::string_view> indented(std::string_view line) {
  std::size_t tabs = line.find_first_not_of('\t');
  if (tabs == std::string_view::npos) tabs = line.size();
  return {static_cast<int>(tabs), line.substr(tabs)};
}

}  // namespace

InfogainReport readInfogainReport(std::string_view bytes) {
  const std::string text = consoleText(bytes);
  InfogainReport tree;
  bool inTree = false, treeEnded = false;
  std::vector<int> path;  // path[d]: the latest node at depth d
  std::optional<std::string> pendingBranch;
  int pendingDepth = 0;
  for (std::string_view line : splitLines(text)) {
    if (line.starts_with("| ")) continue;
    if (!inTree) {
      inTree = line == text::kTreeHeading;
      continue;
    }
    if (treeEnded) {
      if (line.starts_with(text::kTreeSizeLabel)) {
        if (auto size = wholeNumber(line.substr(std::string_view(text::kTreeSizeLabel).size()), 9))
          tree.printedSize = static_cast<int>(*size);
        break;
      }
      continue;
    }
    if (line.empty()) {
      treeEnded = true;
      continue;
    }
    // A message written to standard error between the lines (saved with 2>&1) is no line of the
    // outline, whose names may hold blanks ("rain, heavy").
    if (isMessage(line)) continue;
    auto [depth, word] = indented(line);
    if (tree.nodes.empty()) {
      // The root: its label alone at the margin.
      if (depth != 0) break;
      tree.nodes.push_back({"", std::string(word), 0, {}});
      path = {0};
    } else if (!pendingBranch) {
      // A branch value at depth d >= 1 below the latest node at depth d - 1.
      if (depth < 1 || depth > static_cast<int>(path.size())) break;
      pendingBranch = std::string(word);
      pendingDepth = depth;
    } else {
      // The node's label, one tab deeper than its branch value.
      if (depth != pendingDepth + 1) break;
      const int index = static_cast<int>(tree.nodes.size());
      tree.nodes.push_back({*pendingBranch, std::string(word), pendingDepth, {}});
      tree.nodes[path[pendingDepth - 1]].children.push_back(index);
      path.resize(pendingDepth);
      path.push_back(index);
      pendingBranch.reset();
    }
  }
  tree.cutOff = !tree.printedSize || pendingBranch || tree.nodes.empty() ||
                *tree.printedSize != static_cast<int>(tree.nodes.size());
  return tree;
}

}  // namespace plots
