#include "id3_tree.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "fixtures.hpp"

namespace infogain {
namespace {

// The 14-day play-tennis table (9 yes, 5 no).
TrainingSet playTennis() {
  std::istringstream in(fixtures::kPlayTennis);
  TrainingSet set = readTrainingRows(in);
  collectAttributeValues(set);
  return set;
}

TEST(LabelEntropy, MatchesTheTextbookValuesOfThePlayTennisTable) {
  const TrainingSet set = playTennis();
  // Reference values: H(p) = -p log2 p - (1-p) log2 (1-p) worked out with python3.
  struct {
    const char* attribute;
    const char* value;
    bool wholeSet;
    double entropy;
  } cases[] = {
      {"Outlook", "", true, 0.94028595867063092},        // 9 yes, 5 no
      {"Outlook", "sunny", false, 0.9709505944546688},   // 2 yes, 3 no
      {"Outlook", "overcast", false, 0.0},               // 4 yes only
      {"Humidity", "high", false, 0.98522813603425163},  // 3 yes, 4 no
      {"Wind", "fog", false, 0.0},                       // no sample selected
      {"Day", "1", false, 0.0},                          // column 0 is never an attribute
      {"Sky", "", true, 0.0},                            // no such column
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.attribute) + "=" + c.value);
    EXPECT_NEAR(labelEntropy(set, set.trainingRows, c.attribute, c.value, c.wholeSet), c.entropy, 1e-15);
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
      {"Sky", 0.0},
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
