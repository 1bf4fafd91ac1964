// The entry of infogain: read, warn, grow, print, count, release.
#include "run.hpp"

#include <istream>
#include <ostream>
#include <string>

#include "texts.hpp"
#include "training_set.hpp"
#include "tree_printer.hpp"

namespace infogain {

int run(std::istream& in, std::ostream& out, std::ostream& err, const common::Steps& steps,
        std::size_t maxNodes) {
  TrainingSet set = readTrainingRows(in);
  if (set.trainingRows.empty()) {
    err << text::kNoTrainingData << std::endl;
    return 0;
  }
  const std::vector<std::string> candidates = candidateAttributes();
  warnOfUnknownNames(set, candidates, err);
  const SampleTable samples = set.trainingRows;  // the root's own copy of every row
  collectAttributeValues(set);

  std::unique_ptr<Id3Node> root;
  std::size_t nodesLeft = maxNodes > 0 ? maxNodes - 1 : 0;  // the root is always made
  try {
    root = growTree(nullptr, samples, candidates, set, err, steps, nodesLeft);
  } catch (const TreeTooLarge& tooLarge) {
    err << text::fill(text::kTreeTooLarge,
                      {std::to_string(maxNodes), tooLarge.attribute, std::to_string(tooLarge.values)})
        << std::endl;
    return 0;
  }

  out << text::kTreeHeading << std::endl;
  printTree(*root, 0, out);
  const int nodeCount = countNodes(*root);
  freeTree(std::move(root));
  out << std::endl;
  out << text::kTreeSize << nodeCount << std::endl;
  return 0;
}

}  // namespace infogain
