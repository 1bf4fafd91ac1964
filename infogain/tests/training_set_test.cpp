// The value lists and the column lookup of the weather training set.
#include "training_set.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace infogain {
namespace {

// Row 0 holds the titles, so its cells must not turn up among the values. The id and class columns
// get no list, and the two Wind columns share one key, which leaves three lists from four
// attribute columns.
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
  // A title without a column yields an empty list.
  EXPECT_TRUE(valuesOfAttribute(set, "Temperature").empty());
}

TEST(ColumnOfAttribute, FindsTheFirstTitleOrReportsAMissingOne) {
  TrainingSet set;
  set.columnNames = {"id", "Wind", "Outlook", "Wind", "Humidity", "class"};
  std::ostringstream err;
  EXPECT_EQ(columnOfAttribute(set, "Wind", err), 1);
  EXPECT_EQ(columnOfAttribute(set, "class", err), 5);
  // This check has to come before the failing lookup, since err collects the text of every call.
  EXPECT_EQ(err.str(), "");
  // Titles are matched by exact case. The 0 returned is also the index of the id column, so the
  // message is what marks the miss.
  EXPECT_EQ(columnOfAttribute(set, "wind", err), 0);
  EXPECT_EQ(err.str(), "can't find the numth of attribute\n");
}

}  // namespace
}  // namespace infogain
