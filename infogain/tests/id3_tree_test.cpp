// Entropy, information gain, purity and majority on the play-tennis table and small fixtures.
#include "id3_tree.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "fixtures.hpp"
#include "row_reader.hpp"

namespace infogain {
namespace {

// The 14-day play-tennis table (9 yes, 5 no).
TrainingSet playTennis() {
  std::istringstream in(fixtures::kPlayTennis);
  TrainingSet set = readTrainingRows(in);
  collectAttributeValues(set);
  return set;
}

TEST(SplitByValue, KeepsTheColumnNamesAndCopiesTheMatchingSamplesInOrder) {
  const TrainingSet set = playTennis();
  const SampleTable overcast = splitByValue(set.trainingRows, 1, "overcast");
  ASSERT_EQ(overcast.size(), 5u);
  EXPECT_EQ(overcast[0], set.columnNames);
  EXPECT_EQ(overcast[1][0], "3");
  EXPECT_EQ(overcast[4][0], "13");
  EXPECT_EQ(splitByValue(set.trainingRows, 4, "fog"), SampleTable{set.columnNames});
}

TEST(Entropy, MatchesTheTextbookValuesOfThePlayTennisTable) {
  const TrainingSet set = playTennis();
  // Reference values: H(p) = -p log2 p - (1-p) log2 (1-p) worked out with python3.
  struct {
    const char* subset;
    int column;  // 0: the whole table
    const char* value;
    std::size_t positive, negative;
    double entropy;
  } cases[] = {
      {"the whole table", 0, "", 9, 5, 0.94028595867063092},
      {"sunny", 1, "sunny", 2, 3, 0.9709505944546688},
      {"overcast: one class only", 1, "overcast", 4, 0, 0.0},
      {"high humidity", 3, "high", 3, 4, 0.98522813603425163},
      {"no sample selected", 4, "fog", 0, 0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.subset);
    const SampleTable samples =
        c.column == 0 ? set.trainingRows : splitByValue(set.trainingRows, c.column, c.value);
    EXPECT_EQ(countClasses(samples).positive, c.positive);
    EXPECT_EQ(countClasses(samples).negative, c.negative);
    EXPECT_NEAR(entropy(samples), c.entropy, 1e-15);
  }
}

TEST(InformationGain, MatchesTheTextbookGainsOfThePlayTennisTable) {
  const TrainingSet set = playTennis();
  struct {
    const char* attribute;
    double gain;
  } cases[] = {
      {"Outlook", 0.24674981977443888},
      {"Temperature", 0.029222565658954647},
      {"Humidity", 0.15183550136234136},
      {"Wind", 0.048127030408269267},
      {"Sky", 0.0},  // no such column
      {"Day", 0.0},  // column 0 is never an attribute
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attribute);
    EXPECT_NEAR(informationGain(set, set.trainingRows, c.attribute), c.gain, 1e-15);
  }
}

TEST(InformationGain, CountsAValueMissingAtTheNodeAsNothing) {
  TrainingSet set = playTennis();
  // The rain days hold no "hot": its weight is 0, and mild/cool split 2:1 and 1:1.
  SampleTable rain{set.columnNames};
  for (const Row& row : set.trainingRows) {
    if (row[1] == "rain") rain.push_back(row);
  }
  // H(3/5) - (3/5 H(2/3) + 2/5 H(1/2))
  EXPECT_NEAR(informationGain(set, rain, "Temperature"), 0.019973094021975113, 1e-15);
}

TEST(InformationGain, WeighsByEveryColumnOfATitleButCountsClassesInTheFirst) {
  // Two columns titled Wind. The value list is the later column's (b, a); a value's weight counts
  // the samples holding it in both columns (b: none, a: sample 3 only), its entropy the samples
  // holding it in the first (b: none, a: all three, 1:2). So the gain is H(1/3) - 1/3 * H(1/3).
  TrainingSet set;
  set.trainingRows = {{"id", "Wind", "Outlook", "Wind", "Humidity", "class"},
                      {"1", "a", "rain", "b", "high", "yes"},
                      {"2", "a", "sunny", "b", "high", "no"},
                      {"3", "a", "rain", "a", "high", "no"}};
  set.columnNames = set.trainingRows[0];
  collectAttributeValues(set);
  EXPECT_NEAR(informationGain(set, set.trainingRows, "Wind"), 0.91829583405448956 - 0.91829583405448956 / 3.0,
              1e-15);
}

TEST(ClassTests, PurityAndMajority) {
  const Row names{"id", "Outlook", "Temperature", "Humidity", "Wind", "class"};
  auto table = [&](std::initializer_list<const char*> classes) {
    SampleTable rows{names};
    for (const char* c : classes) rows.push_back({"1", "sunny", "hot", "high", "weak", c});
    return rows;
  };
  struct {
    SampleTable samples;
    bool allYes, allNo;
    const char* majority;
  } cases[] = {
      {table({}), true, true, "yes"},  // no samples: pure either way
      {table({"yes", "yes"}), true, false, "yes"},
      {table({"no"}), false, true, "no"},
      {table({"yes", "no"}), false, false, "yes"},          // a tie goes to "yes"
      {table({"yes", "no", "maybe"}), false, false, "no"},  // any other word counts as negative
      {table({"Yes", "YES"}), false, false, "no"},          // class words are case-sensitive
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.samples.size() - 1);
    EXPECT_EQ(allRowsHaveLabel(c.samples, "yes"), c.allYes);
    EXPECT_EQ(allRowsHaveLabel(c.samples, "no"), c.allNo);
    EXPECT_EQ(majorityLabel(c.samples), c.majority);
  }
}

}  // namespace
}  // namespace infogain
