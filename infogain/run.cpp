// The entry of infogain: read, warn, grow, print, count, release.
#include "run.hpp"

#include <istream>
#include <ostream>
#include <string>
#include <utility>

#include "common/text_template.hpp"
#include "row_reader.hpp"
#include "texts.hpp"
#include "tree_printer.hpp"

namespace infogain {

int growAndPrintTree(TrainingSet set, std::ostream& out, std::ostream& err, const common::Steps& steps,
                     std::size_t maxNodes) {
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
    err << common::fillFields(text::kTreeTooLarge,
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

int run(std::istream& in, std::ostream& out, std::ostream& err, const common::Steps& steps,
        std::size_t maxNodes) {
  return growAndPrintTree(readTrainingRows(in), out, err, steps, maxNodes);
}

int runOnConsole(common::Console& console, const common::Options& options) {
  return run(console.in, console.out, console.err, options.stepsOn(console.out));
}

}  // namespace infogain
