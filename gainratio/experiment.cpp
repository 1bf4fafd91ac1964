// The Iris experiment's ordering of the samples, its random split and its recognition count.
#include "experiment.hpp"

#include <cstddef>

namespace gainratio {

SampleTable orderedSampleTable() {
  SampleTable table = kIrisTable;
  for (int column = 1; column <= kAttributeCount; ++column) sortRows(table, column);
  return table;
}

// The draw ends because rows are left to draw, and the rows left fill the test set exactly.
static_assert(kTrainingRows + kTestRows == kSampleCount);

void Repetition::drawSets(const SampleTable& sampleTable, common::RuntimeRandom& rng) {
  std::array<bool, kSampleCount> taken{};

  // Training rows: random positions, drawn again while taken.
  for (SampleRow& row : grower.trainingSet) {
    auto k = static_cast<std::size_t>(rng.rand() % kSampleCount);
    while (taken[k]) k = static_cast<std::size_t>(rng.rand() % kSampleCount);
    row = sampleTable[k];
    taken[k] = true;
  }

  // Test rows: the rows not taken, in table order.
  std::size_t k = 0;
  for (SampleRow& row : testSet) {
    while (taken[k]) ++k;
    row = sampleTable[k];
    ++k;
  }

  // From here on a row's sample number is its position in its set.
  for (std::size_t i = 0; i < grower.trainingSet.size(); ++i) grower.trainingSet[i][0] = i + 1.0;
  for (std::size_t i = 0; i < testSet.size(); ++i) testSet[i][0] = i + 1.0;
}

RecognitionCounts Repetition::recognizeTestSet() const {
  RecognitionCounts counts;
  for (const SampleRow& row : testSet) {
    const int rule = rules.firstMatch(row);
    if (rule == kNoRule) {
      ++counts.cannotCount;
    } else if (row[kClassColumn] == rules.ruleTable[static_cast<std::size_t>(rule)][kClassColumn]) {
      ++counts.rightCount;
    } else {
      ++counts.wrongCount;
    }
  }
  return counts;
}

}  // namespace gainratio
