// The texts of a table's values, the listing of its rows, and the order the draws pick from.
#include "sample_table.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/number_format.hpp"

namespace gainratio {
namespace {

/// Two attributes, a number and a nominal one (sunny, rain), and the classes yes and no.
SampleTable weatherTable() {
  SampleTable table;
  table.attributeNames = {"temperature", "outlook"};
  table.nominalValues = {{}, {"sunny", "rain"}};
  table.classNames = {"yes", "no"};
  return table;
}

TEST(SampleTable, ValuesAreNumbersInSixDigitsOrTheNominalNames) {
  const SampleTable table = weatherTable();
  struct {
    int attribute;
    double value;
    const char* text;
  } cases[] = {
      {0, 5.0, "5"},    {0, 2.0 / 3, "0.666667"}, {0, 1e6, "1e+006"},
      {0, 0.0, "0"},    {0, kMissingNumber, "?"}, {1, 1.0, "sunny"},
      {1, 2.0, "rain"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(table.valueText(c.attribute, c.value), c.text);
  }
  EXPECT_EQ(table.className(1.0), "yes");
  EXPECT_EQ(table.className(2.0), "no");
}

TEST(PrintRows, WritesNumberValuesAndClassEachFollowedByAComma) {
  std::ostringstream out;
  common::useDefaultNumberFormat(out);
  const SampleTable table = weatherTable();
  const std::vector<SampleRow> rows = {{1, 21.5, 2, 1}, {120, 1e-5, 1, 2}, {3, kMissingNumber, 2, 2}};
  printRows(out, table, rows);
  EXPECT_EQ(out.str(),
            "1,21.5,rain,yes,\n"
            "120,1e-005,sunny,no,\n"
            "3,?,rain,no,\n");

  // The built-in table's rows: six shortest numbers, the class a number too.
  SampleTable iris;
  iris.attributeNames = {"a", "b", "c", "d"};
  iris.nominalValues.resize(4);
  iris.classNames = {"1", "2", "3"};
  std::ostringstream listing;
  common::useDefaultNumberFormat(listing);
  printRows(listing, iris, std::vector<SampleRow>{{1, 5, 3.4, 1.6, 0.4, 1}, {2, 2.0 / 3, 1e-5, 1e6, 6.3, 2}});
  EXPECT_EQ(listing.str(), "1,5,3.4,1.6,0.4,1,\n2,0.666667,1e-005,1e+006,6.3,2,\n");
}

TEST(OrderSamples, SortsByEachAttributeInTurnWithTheSelectionSort) {
  // Rows 1 to 5 with (temperature, outlook): (3, rain) (1, sunny) (3, sunny) (1, rain) (2, sunny).
  // By temperature: step 0 swaps rows 1 and 2 (the first 1) -> 2 1 3 4 5; step 1 finds the 1 of
  // row 4 and swaps it with row 1 -> 2 4 3 1 5; step 2 finds the 2 of row 5 -> 2 4 5 1 3; step 3
  // keeps row 1 (3, the first smallest of 3, 3); so 2 4 5 1 3.
  // By outlook (sunny 1, rain 2) on 2 4 5 1 3 = 1 2 1 2 1: step 1 swaps 4 and 5 -> 2 5 4 1 3;
  // step 2 swaps 4 and 3 -> 2 5 3 1 4; steps 3 and 4 keep -> 2 5 3 1 4.
  SampleTable table = weatherTable();
  table.rows = {{1, 3, 2, 1}, {2, 1, 1, 1}, {3, 3, 1, 2}, {4, 1, 2, 2}, {5, 2, 1, 1}};
  orderSamples(table);
  std::vector<double> numbers;
  for (const SampleRow& row : table.rows) numbers.push_back(row[0]);
  EXPECT_EQ(numbers, (std::vector<double>{2, 5, 3, 1, 4}));
}

}  // namespace
}  // namespace gainratio
