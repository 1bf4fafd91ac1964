// The entry of infogain: read, grow, print, release, count.
#include "run.hpp"

#include <istream>
#include <ostream>

#include "id3_tree.hpp"
#include "texts.hpp"
#include "training_set.hpp"
#include "tree_printer.hpp"

namespace infogain {

int run(std::istream& in, std::ostream& out, std::ostream& err) { return run(in, out, err, kMaxTreeNodes); }

int run(std::istream& in, std::ostream& out, std::ostream& err, std::size_t maxNodes) {
  TrainingSet set = readTrainingRows(in);
  if (set.trainingRows.empty()) {
    err << text::kNoTrainingData << std::endl;
    return 0;
  }
  const std::vector<std::string> candidates = candidateAttributes();
  const SampleTable samples = set.trainingRows;
  collectAttributeValues(set);

  std::unique_ptr<Id3Node> root;
  std::size_t nodesLeft = maxNodes > 0 ? maxNodes - 1 : 0;  // the root is always made
  try {
    root = growTree(nullptr, samples, candidates, set, err, nodesLeft);
  } catch (const TreeTooLarge& tooLarge) {
    err << text::kTreeTooLarge << maxNodes << text::kAtSplitOn << tooLarge.attribute << text::kWhichHas
        << tooLarge.values << text::kTooLargeEnd << std::endl;
    return 0;
  }

  out << text::kTreeHeading << std::endl;
  printTree(*root, 0, out);
  int nodeCount = 0;
  freeTree(std::move(root), nodeCount);
  out << std::endl;
  out << text::kTreeSize << nodeCount << std::endl;
  return 0;
}

}  // namespace infogain
