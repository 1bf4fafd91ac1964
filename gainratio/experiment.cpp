// The experiment's ordering of the built-in samples, its random split and its recognition count.
#include "experiment.hpp"

#include <optional>
#include <stdexcept>

namespace gainratio {

SampleTable orderedSampleTable() {
  SampleTable table;
  table.attributeNames = {"sepal length", "sepal width", "petal length", "petal width"};
  table.nominalValues.resize(kIrisAttributeCount);  // all four are numbers
  table.classNames = {"1", "2", "3"};
  for (const IrisRow& row : kIrisTable) table.rows.emplace_back(row.begin(), row.end());
  orderSamples(table);
  return table;
}

// The draw ends because rows are left to draw, and the rows left fill the test set exactly.
static_assert(kTrainingRows + kTestRows == kSampleCount);

void Repetition::drawSets(const SampleTable& sampleTable, std::size_t trainingRows,
                          common::RuntimeRandom& rng) {
  const std::vector<SampleRow>& rows = sampleTable.rows;
  if (rows.size() > kMostSampleRows || trainingRows > rows.size()) {
    throw std::length_error("drawSets: a training set the draw cannot fill");
  }
  const auto count = static_cast<int>(rows.size());
  std::vector<bool> taken(rows.size());
  grower.shape = sampleTable.shape();
  grower.trainingSet.clear();
  testSet.clear();

  // Training rows: random positions, drawn again while taken.
  for (std::size_t i = 0; i < trainingRows; ++i) {
    auto k = static_cast<std::size_t>(rng.rand() % count);
    while (taken[k]) k = static_cast<std::size_t>(rng.rand() % count);
    grower.trainingSet.push_back(rows[k]);
    taken[k] = true;
  }

  // Test rows: the rows not taken, in table order.
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (!taken[k]) testSet.push_back(rows[k]);
  }

  // From here on a row's sample number is its position in its set.
  for (std::size_t i = 0; i < grower.trainingSet.size(); ++i) grower.trainingSet[i][0] = i + 1.0;
  for (std::size_t i = 0; i < testSet.size(); ++i) testSet[i][0] = i + 1.0;
}

RecognitionCounts Repetition::recognizeTestSet() const {
  RecognitionCounts counts;
  const auto classColumn = static_cast<std::size_t>(grower.shape.classColumn());
  for (const SampleRow& row : testSet) {
    const int rule = rules.firstMatch(row);
    if (rule == kNoRule) {
      ++counts.cannotCount;
    } else if (row[classColumn] == rules.ruleTable[static_cast<std::size_t>(rule)].classCode) {
      ++counts.rightCount;
    } else {
      ++counts.wrongCount;
    }
  }
  return counts;
}

common::ConfusionMatrix Repetition::confusion(const SampleTable& sampleTable) const {
  common::ConfusionMatrix matrix(sampleTable.classNames);
  const auto classColumn = static_cast<std::size_t>(grower.shape.classColumn());
  for (const SampleRow& row : testSet) {
    const int rule = rules.firstMatch(row);
    std::optional<std::size_t> predicted;
    if (rule != kNoRule)
      predicted = static_cast<std::size_t>(rules.ruleTable[static_cast<std::size_t>(rule)].classCode) - 1;
    matrix.add(static_cast<std::size_t>(row[classColumn]) - 1, predicted);
  }
  return matrix;
}

}  // namespace gainratio
