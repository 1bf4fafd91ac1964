// The Iris experiment's ordering of the samples, its random split and its recognition count.
#include "experiment.hpp"

#include <cstddef>

namespace gainratio {

void Experiment::orderSampleTable() {
  for (int column = 1; column <= kAttributeCount; ++column) sortRows(sampleTable, column);
}

// The draw ends because rows are left to draw, and the rows left fill the test set exactly.
static_assert(kTrainingRows + kTestRows == kSampleCount);

void Experiment::drawSets(common::RuntimeRandom& rng) {
  std::array<int, kSampleCount> taken{};

  // Training rows: random positions, drawn again while taken.
  for (SampleRow& row : grower.trainingSet) {
    auto k = static_cast<std::size_t>(rng.rand() % kSampleCount);
    while (taken[k] == 1) k = static_cast<std::size_t>(rng.rand() % kSampleCount);
    row = sampleTable[k];
    taken[k] = 1;
  }

  // Test rows: the rows not taken, in table order.
  std::size_t k = 0;
  for (SampleRow& row : testSet) {
    while (taken[k] == 1) ++k;
    row = sampleTable[k];
    ++k;
  }

  // From here on a row's sample number is its position in its set.
  for (std::size_t i = 0; i < grower.trainingSet.size(); ++i) grower.trainingSet[i][0] = i + 1.0;
  for (std::size_t i = 0; i < testSet.size(); ++i) testSet[i][0] = i + 1.0;
}

RecognitionCounts Experiment::recognizeTestSet() const {
  RecognitionCounts counts;
  for (const SampleRow& row : testSet) {
    bool found = false;
    for (int j = 0; j < rules.ruleCount && !found; ++j) {
      const RuleRow& rule = rules.ruleTable[static_cast<std::size_t>(j)];
      if (!ruleMatches(rule, row)) continue;
      found = true;
      if (row[kClassColumn] == rule[kClassColumn]) {
        ++counts.rightCount;
      } else {
        ++counts.wrongCount;
      }
    }
    if (!found) ++counts.cannotCount;
  }
  return counts;
}

}  // namespace gainratio
