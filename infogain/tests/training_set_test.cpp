// Reading the rows, the value lists and the column lookup of the weather training set.
#include "training_set.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace infogain {
namespace {

TEST(ReadTrainingRows, CountsWordsNotLines) {
  // Six words make a row wherever the line ends fall; only an exact "end" opening a row stops.
  std::istringstream in(
      "id Outlook Temperature\tHumidity Wind class 1 sunny\n\nhot high\n"
      "weak end END rain mild end strong yes end 3 cool normal weak no yes");
  const TrainingSet set = readTrainingRows(in);
  ASSERT_EQ(set.trainingRows.size(), 3u);
  EXPECT_EQ(set.trainingRows[1], (Row{"1", "sunny", "hot", "high", "weak", "end"}));
  EXPECT_EQ(set.trainingRows[2], (Row{"END", "rain", "mild", "end", "strong", "yes"}));
  EXPECT_EQ(set.columnNames, (Row{"id", "Outlook", "Temperature", "Humidity", "Wind", "class"}));
  // The class words "class", "end" and "yes" stand on lines 1, 4 and 4 (line 2 is empty).
  EXPECT_EQ(set.classLines, (std::vector<std::uint64_t>{1, 4, 4}));
}

TEST(ReadTrainingRows, EndOfInputClosesTheInputAndDropsAnUnfinishedRow) {
  struct {
    const char* input;
    std::size_t rows;
  } cases[] = {
      {"", 0},
      {" \n\t\n", 0},
      {"end id Outlook Temperature Humidity Wind class", 0},
      {"id Outlook Temperature Humidity", 0},
      {"id Outlook Temperature Humidity Wind class", 1},
      {"id Outlook Temperature Humidity Wind class\n1 sunny hot high weak no\n", 2},
      {"id Outlook Temperature Humidity Wind class\n1 sunny hot high weak no\n2 rain", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    std::istringstream in(c.input);
    const TrainingSet set = readTrainingRows(in);
    EXPECT_EQ(set.trainingRows.size(), c.rows);
    EXPECT_EQ(set.columnNames[1], c.rows == 0 ? "" : "Outlook");
  }
}

TEST(CollectAttributeValues, ListsValuesInOrderOfFirstAppearanceAndKeepsTheLaterOfTwoTitles) {
  TrainingSet set;
  set.trainingRows = {{"id", "Wind", "Outlook", "Wind", "Humidity", "class"},
                      {"1", "weak", "rain", "b", "high", "yes"},
                      {"2", "strong", "sunny", "a", "high", "no"},
                      {"3", "weak", "rain", "b", "normal", "no"}};
  set.columnNames = set.trainingRows[0];
  collectAttributeValues(set);
  ASSERT_EQ(set.attributeValues.size(), 3u);
  EXPECT_EQ(set.attributeValues["Outlook"], (ValueList{"rain", "sunny"}));
  EXPECT_EQ(set.attributeValues["Wind"], (ValueList{"b", "a"}));  // column 3's list replaced column 1's
  EXPECT_EQ(set.attributeValues["Humidity"], (ValueList{"high", "normal"}));
  EXPECT_TRUE(valuesOfAttribute(set, "Temperature").empty());
}

TEST(ColumnOfAttribute, FindsTheFirstTitleOrReportsAMissingOne) {
  TrainingSet set;
  set.columnNames = {"id", "Wind", "Outlook", "Wind", "Humidity", "class"};
  std::ostringstream err;
  EXPECT_EQ(columnOfAttribute(set, "Wind", err), 1);
  EXPECT_EQ(columnOfAttribute(set, "class", err), 5);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(columnOfAttribute(set, "wind", err), 0);
  EXPECT_EQ(err.str(), "can't find the numth of attribute\n");
}

}  // namespace
}  // namespace infogain
