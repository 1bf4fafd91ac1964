// The entry of infogain: the classic run (read, warn, grow, print, count, release) or the table mode.
#include "run.hpp"

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "common/text_template.hpp"
#include "help.hpp"
#include "row_reader.hpp"
#include "table_run.hpp"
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
  if (set.trainingRows.size() == 1) err << text::kNoSamplesWarning << std::endl;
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
    return 1;  // no result was given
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
  const common::Steps steps = options.stepsOn(console.out);
  const auto word = [&options](std::string_view name) -> std::optional<std::string> {
    if (const std::optional<std::string_view> value = options.word(name)) return std::string(*value);
    return std::nullopt;
  };
  // Column names as the table's GBK text (typed in UTF-8 on a UTF-8 console); file names as given.
  const auto names = [&options](std::string_view name) -> std::optional<std::string> {
    if (const std::optional<std::string_view> value = options.word(name)) return common::argumentText(*value);
    return std::nullopt;
  };
  if (const std::optional<std::string> data = word(kDataOption)) {
    return runOnTable({*data, {names(kClassOption), names(kIgnoreOption)}, word(kTestOption)}, console.out,
                      console.err, steps);
  }
  // The classic run reads standard input; the table's options need a table.
  for (const std::string_view option : {kClassOption, kIgnoreOption, kTestOption}) {
    if (options.word(option)) throw common::UsageProblem(common::fillFields(text::kNeedsData, {option}));
  }
  return run(console.in, console.out, console.err, steps);
}

}  // namespace infogain
