// Coding a learner's table for the table mode: which columns are attributes, the values in order
// of first appearance, numbers by value, the refusals, and test rows read by the training columns.
#include "coded_table.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/table.hpp"

namespace infogain {
namespace {

using Codes = std::vector<std::uint32_t>;
using Texts = std::vector<std::string>;

std::vector<std::string> namesOf(const CodedTable& coded) {
  std::vector<std::string> names;
  for (const CodedColumn& column : coded.attributes) names.push_back(column.name);
  return names;
}

const char kTable[] =
    "Day,Outlook,Wind,Play\n"
    "1,sunny,weak,no\n"
    "2,rain,strong,yes\n"
    "3,sunny,strong,maybe\n";

TEST(CodeTrainingTable, TakesTheLastColumnOrTheNamedOneAsTheClassAndLeavesOutTheIgnored) {
  const common::Table table = common::parseTable(kTable, "t.csv");
  struct {
    const char* what;
    ColumnChoice choice;
    std::vector<std::string> attributes;
    const char* classColumn;
    Texts classes;
  } cases[] = {
      {"the last column by default", {}, {"Day", "Outlook", "Wind"}, "Play", {"no", "yes", "maybe"}},
      {"--class Outlook", {"Outlook", std::nullopt}, {"Day", "Wind", "Play"}, "Outlook", {"sunny", "rain"}},
      {"--ignore Day", {std::nullopt, "Day"}, {"Outlook", "Wind"}, "Play", {"no", "yes", "maybe"}},
      {"--ignore twice the same, and another",
       {std::nullopt, "Wind,Day,Wind"},
       {"Outlook"},
       "Play",
       {"no", "yes", "maybe"}},
      {"every attribute ignored: none left", {"Day", "Outlook,Wind,Play"}, {}, "Day", {"1", "2", "3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CodedTable coded = codeTrainingTable(table, c.choice);
    EXPECT_EQ(namesOf(coded), c.attributes);
    EXPECT_EQ(coded.classes.name, c.classColumn);
    EXPECT_EQ(coded.classes.values, c.classes);
    EXPECT_EQ(coded.rowCount(), 3u);
  }
  const CodedTable coded = codeTrainingTable(table, {});
  EXPECT_EQ(coded.attributes[1].values, (Texts{"sunny", "rain"}));  // in order of first appearance
  EXPECT_EQ(coded.attributes[1].codes, (Codes{0, 1, 0}));
  EXPECT_EQ(coded.attributes[2].values, (Texts{"weak", "strong"}));
  EXPECT_EQ(coded.classes.codes, (Codes{0, 1, 2}));
}

TEST(CodeTrainingTable, GivesANumericColumnAValuePerDistinctNumber) {
  // x is numeric (numbers and ? only): 1 and 1.0, 0 and -0 are one value each, written as first
  // seen; every ? is the one value "?". y has a word among its numbers: a value per text.
  const char csv[] = "x,y,c\n1,1,a\n1.0,1.0,b\n 2,2,a\n?,?,b\n-0,x,a\n0,0,b\n+2,1,a\n";
  const CodedTable coded = codeTrainingTable(common::parseTable(csv, "n.csv"), {});
  EXPECT_TRUE(coded.attributes[0].numeric);
  EXPECT_EQ(coded.attributes[0].values, (Texts{"1", " 2", "?", "-0"}));
  EXPECT_EQ(coded.attributes[0].codes, (Codes{0, 0, 1, 2, 3, 3, 1}));
  EXPECT_FALSE(coded.attributes[1].numeric);
  EXPECT_EQ(coded.attributes[1].values, (Texts{"1", "1.0", "2", "?", "x", "0"}));
  EXPECT_EQ(coded.attributes[1].codes, (Codes{0, 1, 2, 3, 4, 5, 0}));

  // An ARFF numeric attribute alike; a nominal one keeps first appearance, not the declared order.
  const char arff[] =
      "@relation r\n@attribute t numeric\n@attribute s {low, high}\n@attribute c {p, q}\n@data\n"
      "20,high,p\n20.0,low,q\n?,high,p\n1e1,low,q\n";
  const CodedTable fromArff = codeTrainingTable(common::parseTable(arff, "r.arff"), {});
  EXPECT_EQ(fromArff.attributes[0].values, (Texts{"20", "?", "1e1"}));
  EXPECT_EQ(fromArff.attributes[0].codes, (Codes{0, 0, 1, 2}));
  EXPECT_EQ(fromArff.attributes[1].values, (Texts{"high", "low"}));
}

TEST(CodeTrainingTable, RefusesWhatCannotBeUsedInOneLine) {
  struct {
    const char* what;
    std::string text;
    ColumnChoice choice;
    const char* message;
  } cases[] = {
      {"--class names no column",
       kTable,
       {"Klass", std::nullopt},
       "t.csv: no column Klass (its columns: Day, Outlook, Wind, Play)"},
      {"--ignore names no column",
       kTable,
       {std::nullopt, "Day,Sky"},
       "t.csv: no column Sky (its columns: Day, Outlook, Wind, Play)"},
      {"--ignore names the class column",
       kTable,
       {"Wind", "Day,Wind"},
       "t.csv: --ignore leaves out the class column Wind"},
      {"one class only",
       "a,c\nx,yes\ny,yes\n",
       {},
       "t.csv: every row has the class yes in column c; a classifier needs two classes or more"},
      {"an ARFF number that is none",
       "@relation r\n@attribute t numeric\n@attribute c {p,q}\n@data\n1,p\nwarm,q\n",
       {},
       "t.csv, line 6: warm in column t is not a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      codeTrainingTable(common::parseTable(c.text, "t.csv"), c.choice);
      ADD_FAILURE() << "not refused";
    } catch (const common::TableError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(CodeTestRows, ReadsTheTrainingColumnsByNameAndMarksValuesTheTrainingLacks) {
  const CodedTable training = codeTrainingTable(
      common::parseTable("n,Outlook,Temp,Play\n1,sunny,20,no\n2,rain,?,yes\n3,sunny,21.5,yes\n", "t.csv"),
      {std::nullopt, "n"});
  // Columns in another order and one more; a value of each kind the training has, and some it lacks.
  const common::Table test = common::parseTable(
      "Play,Temp,extra,Outlook\n"
      "yes,20.0,a,sunny\n"   // 20.0 is 20
      "no,?,b,fog\n"         // ? is the training's missing value; fog is unknown
      "maybe,warm,c,rain\n"  // a word where the training has numbers
      "no,+21.5,d,Sunny\n",  // a number as the reader takes it; Sunny is not sunny
      "test.csv");
  const CodedTestRows rows = codeTestRows(test, training);
  ASSERT_EQ(rows.attributes.size(), 2u);
  ASSERT_EQ(rows.rowCount(), 4u);
  const auto codesOf = [&](std::size_t attribute) {
    Codes codes;
    for (std::size_t row = 0; row < rows.rowCount(); ++row)
      codes.push_back(rows.attributes[attribute].trainingCode(row));
    return codes;
  };
  EXPECT_EQ(codesOf(0), (Codes{0, kUnknownValue, 1, kUnknownValue}));  // Outlook: sunny, rain
  EXPECT_EQ(codesOf(1), (Codes{0, 1, kUnknownValue, 2}));              // Temp: 20, ?, 21.5
  EXPECT_EQ(rows.classes.values, (Texts{"yes", "no", "maybe"}));

  try {
    codeTestRows(common::parseTable("Outlook,Play\nsunny,no\n", "test.csv"), training);
    ADD_FAILURE() << "a test table without Temp taken";
  } catch (const common::TableError& error) {
    EXPECT_STREQ(error.what(), "test.csv: no column Temp (its columns: Outlook, Play)");
  }
}

TEST(OutlineText, KeepsEachNameOnItsLine) {
  EXPECT_EQ(outlineText("sunny day"), "sunny day");
  EXPECT_EQ(outlineText("a\tb\r\nc"), "a\\tb\\r\\nc");
  // A quoted cell with a line end becomes one value shown on one line, and so do the test's.
  const CodedTable coded =
      codeTrainingTable(common::parseTable("\"sky\nnow\",c\n\"clear\r\nsky\",a\nrain,b\n", "q.csv"), {});
  EXPECT_EQ(coded.attributes[0].name, "sky\\nnow");
  EXPECT_EQ(coded.attributes[0].fileName, "sky\nnow");
  EXPECT_EQ(coded.attributes[0].values, (Texts{"clear\\r\\nsky", "rain"}));
  const CodedTestRows rows =
      codeTestRows(common::parseTable("c,\"sky\nnow\"\nb,\"clear\r\nsky\"\n", "t.csv"), coded);
  EXPECT_EQ(rows.attributes[0].trainingCode(0), 0u);
}

}  // namespace
}  // namespace infogain
