// The tree outline, the node count and the release of a hand-built tree.
#include "tree_printer.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace infogain {
namespace {

std::unique_ptr<Id3Node> node(const char* branchValue, const char* label) {
  auto made = std::make_unique<Id3Node>();
  made->branchValue = branchValue;
  made->label = label;
  return made;
}

TEST(PrintTree, IndentsEachLevelByOneTabAndTheLabelOneTabBelowItsBranchValue) {
  // Wind -> strong: Humidity (high: no, an inner node without children), weak: yes
  auto root = node("", "Wind");
  auto strong = node("strong", "Humidity");
  strong->childNodes.push_back(node("high", "no"));
  strong->childNodes.push_back(node("normal", "Outlook"));
  root->childNodes.push_back(std::move(strong));
  root->childNodes.push_back(node("weak", "yes"));

  std::ostringstream out;
  printTree(*root, 0, out);
  EXPECT_EQ(out.str(),
            "Wind\n"
            "\tstrong\n\t\tHumidity\n"
            "\t\thigh\n\t\t\tno\n"
            "\t\tnormal\n\t\t\tOutlook\n"
            "\tweak\n\t\tyes\n");

  std::ostringstream deeper;
  printTree(*root->childNodes[1], 3, deeper);
  EXPECT_EQ(deeper.str(), "\t\t\tweak\n\t\t\t\tyes\n");

  EXPECT_EQ(countNodes(*root), 5);
  EXPECT_EQ(countNodes(*root->childNodes[0]), 3);
  EXPECT_EQ(countNodes(*root->childNodes[1]), 1);
  freeTree(std::move(root));
  freeTree(nullptr);  // ignored
}

}  // namespace
}  // namespace infogain
