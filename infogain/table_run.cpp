// The table mode's run: read and code the tables, grow, print, test.
#include "table_run.hpp"

#include <ostream>
#include <utility>
#include <vector>

#include "common/evaluation.hpp"
#include "common/table.hpp"
#include "common/text_template.hpp"
#include "table_tree.hpp"
#include "texts.hpp"
#include "tree_printer.hpp"
#include "tree_steps.hpp"

namespace infogain {

namespace {

// The tables of a run, coded; the files themselves are let go once coded.
struct CodedRun {
  CodedTable training;
  std::optional<CodedTestRows> test;
};

CodedRun readTables(const TableRun& run) {
  CodedRun coded;
  coded.training = codeTrainingTable(common::readTable(run.data), run.columns);
  // The training table has to be coded first, because the test rows are coded against its values
  // and classes.
  if (run.test) coded.test = codeTestRows(common::readTable(*run.test), coded.training);
  return coded;
}

// One test row's way down the tree, and where it ends.
void traceTestRow(const common::Steps& steps, const TableTree& tree, const CodedTable& training,
                  const CodedTestRows& rows, std::size_t row) {
  std::vector<std::pair<std::string_view, std::string_view>> tests;
  std::optional<std::string_view> predicted;
  // Follows the same path as classifyRow but records each test on the way; a root that is already
  // a leaf leaves the list of tests empty.
  for (const TableNode* node = &tree.nodes.front();;) {
    if (node->isLeaf()) {
      predicted = training.classes.values[node->label];
      break;
    }
    const TestColumn& column = rows.attributes[node->attribute];
    // The value's text comes from the test table's own list and is noted before the lookup below,
    // so a value unknown to training still shows as the last step of the path.
    tests.emplace_back(training.attributes[node->attribute].name, column.values[column.rows[row]]);
    const std::uint32_t value = column.trainingCode(row);
    if (value == kUnknownValue) break;
    // Children lie side by side in training value order: with firstChild 5, value code 2 leads to
    // node 7.
    node = &tree.nodes[node->firstChild + value];
  }
  showTestRow(steps, row + 1, tests, predicted, rows.classes.values[rows.classes.rows[row]]);
}

// Classifies every test row and writes the accuracy and the confusion matrix.
void testTree(const TableTree& tree, const CodedTable& training, const CodedTestRows& rows, std::ostream& out,
              const common::Steps& steps) {
  common::ConfusionMatrix matrix(training.classes.values);
  std::vector<std::size_t> actual;
  actual.reserve(rows.classes.values.size());
  // Test classes have their own numbering, so each distinct name is looked up once here and the
  // rows then need only an index.
  for (const std::string& name : rows.classes.values) actual.push_back(matrix.classIndex(name));
  for (std::size_t row = 0; row < rows.rowCount(); ++row) {
    if (steps) traceTestRow(steps, tree, training, rows, row);
    const std::optional<std::uint32_t> predicted = classifyRow(tree, rows, row);
    // A prediction is already a training class number and serves as matrix index unchanged, which
    // relies on the matrix being built from the training classes in their order. An unclassified
    // row is still added, without a prediction.
    matrix.add(actual[rows.classes.rows[row]],
               predicted ? std::optional<std::size_t>(*predicted) : std::nullopt);
  }
  out << '\n';
  matrix.print(out);
}

}  // namespace

int runOnTable(const TableRun& run, std::ostream& out, std::ostream& err, const common::Steps& steps,
               std::size_t maxNodes) {
  CodedRun coded;
  try {
    // Both tables are read before any growth, so a bad test file also stops the run with `out`
    // untouched.
    coded = readTables(run);
  } catch (const common::TableError& error) {
    err << text::kProgramPrefix << error.what() << std::endl;
    return 1;
  }

  TableTree tree;
  try {
    // With maxNodes 10, a root split on 4 values leaves room for 5 more nodes, so a later split on
    // 6 values throws.
    tree = growTableTree(coded.training, steps, maxNodes);
  } catch (const TreeTooLarge& tooLarge) {
    err << common::fillFields(text::kTreeTooLarge,
                              {std::to_string(maxNodes), tooLarge.attribute, std::to_string(tooLarge.values)})
        << std::endl;
    return 1;
  }

  out << text::kTreeHeading << '\n';
  printTableTree(tree, coded.training, out);
  out << '\n' << text::kTreeSize << tree.nodes.size() << '\n';
  if (coded.test) testTree(tree, coded.training, *coded.test, out, steps);
  out.flush();
  return 0;
}

}  // namespace infogain
