// A learner's table made into the experiment's samples: columns, values, classes, refusals, and the
// number of training rows a share gives.
#include "learner_table.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "common/table.hpp"
#include "experiment.hpp"

namespace gainratio {
namespace {

// Parses small CSV and ARFF texts with common::parseTable, turns them into sample tables with
// sampleTableOf, and compares names, value lists and rows with ones worked out by hand. An
// expected row holds its number from 1, then the attributes in column order, then the class;
// nominal values and classes are codes from 1 in order of first appearance. Tables that cannot be
// used must raise a TableError with exactly the given text. The last test checks trainingRowsFor
// in the same way, from a share, a row count and the name used in its messages.
constexpr double kMissing = kMissingNumber;

TEST(SampleTableOf, NumbersStayNumbersOtherCellsAreNumberedByFirstAppearance) {
  // name is left out; legs is numeric (? a value of its own), cover nominal; classes as they come.
  const common::Table table = common::parseTable(
      "name,legs,cover,class\n"
      "dog,4,fur,mammal\n"
      "hen,?,feathers,bird\n"
      "eel,0,?,fish\n"
      "cat,4.0,fur,mammal\n",
      "animals.csv");
  const SampleTable samples = sampleTableOf(table, {.classColumn = {}, .ignored = "name"});
  EXPECT_EQ(samples.attributeNames, (std::vector<std::string>{"legs", "cover"}));
  // The empty list marks legs as numeric. In cover the ? is a nominal value like the others and
  // gets code 3, while in legs it becomes kMissing.
  EXPECT_EQ(samples.nominalValues, (std::vector<std::vector<std::string>>{{}, {"fur", "feathers", "?"}}));
  EXPECT_EQ(samples.classNames, (std::vector<std::string>{"mammal", "bird", "fish"}));
  // Rows 1 and 4 write legs as 4 and 4.0 and both hold the number 4. The classes mammal, bird,
  // fish, mammal become 1, 2, 3, 1.
  EXPECT_EQ(samples.rows,
            (std::vector<SampleRow>{{1, 4, 1, 1}, {2, kMissing, 2, 2}, {3, 0, 3, 3}, {4, 4, 1, 1}}));
  EXPECT_EQ(samples.shape().attributeCount, 2);
  EXPECT_EQ(samples.shape().classCount, 3);
}

TEST(SampleTableOf, ClassCanBeAnyColumnAndArffValuesComeInOrderOfAppearance) {
  // The declared order {scales, fur, feathers} is not the order the rows use; scales never appears.
  const common::Table table = common::parseTable(
      "@relation animals\n"
      "@attribute cover {scales, fur, feathers}\n"
      "@attribute legs integer\n"
      "@attribute class {bird, mammal}\n"
      "@data\n"
      "fur, 4, mammal\n"
      "feathers, 2, bird\n"
      "fur, 2, bird\n",
      "animals.arff");
  // With cover as the class, the column named class is an ordinary nominal attribute and follows
  // legs.
  const SampleTable byCover = sampleTableOf(table, {.classColumn = "cover", .ignored = {}});
  EXPECT_EQ(byCover.attributeNames, (std::vector<std::string>{"legs", "class"}));
  EXPECT_EQ(byCover.nominalValues, (std::vector<std::vector<std::string>>{{}, {"mammal", "bird"}}));
  EXPECT_EQ(byCover.classNames, (std::vector<std::string>{"fur", "feathers"}));
  // Row 3 is fur, 2, bird: legs 2, then bird as code 2, then fur as class 1, which gives {3, 2, 2,
  // 1}.
  EXPECT_EQ(byCover.rows, (std::vector<SampleRow>{{1, 4, 1, 1}, {2, 2, 2, 2}, {3, 2, 2, 1}}));

  // With no column chosen, class, the last column here, supplies the classes, and cover becomes
  // attribute 0.
  const SampleTable byClass = sampleTableOf(table, {});
  EXPECT_EQ(byClass.nominalValues[0], (std::vector<std::string>{"fur", "feathers"}));
  EXPECT_EQ(byClass.classNames, (std::vector<std::string>{"mammal", "bird"}));
}

TEST(SampleTableOf, RefusesTablesItCannotUseWithOneLine) {
  std::string tooMany = "x,class\n";
  // The <= makes one row more than kMostSampleRows, 32769 in all. The classes alternate, so the
  // table has two of them and the row count is what gets it refused.
  for (std::size_t row = 0; row <= kMostSampleRows; ++row) tooMany += row % 2 == 0 ? "1,a\n" : "2,b\n";
  struct {
    const char* why;
    std::string text;
    ColumnChoice choice;
    std::string message;
  } cases[] = {
      {"one class",
       "wind,play\n1,yes\n2,yes\n",
       {},
       "t.csv: every row has the class yes in column play; a classifier needs two classes or more"},
      {"a row without a class",
       "wind,play\n1,yes\n2,?\n3,no\n",
       {},
       "t.csv, line 3: no class (? in column play)"},
      {"the class ignored",
       "wind,sky,play\n1,a,yes\n2,b,no\n",
       {.classColumn = {}, .ignored = "sky,play"},
       "t.csv: play is the class column and cannot be ignored"},
      {"no attribute left",
       "wind,sky,play\n1,a,yes\n2,b,no\n",
       {.classColumn = {}, .ignored = "wind,sky"},
       "t.csv: no attribute column is left beside the class column play"},
      {"no such class column",
       "wind,play\n1,yes\n2,no\n",
       {.classColumn = "Play", .ignored = {}},
       "t.csv: no column Play (its columns: wind, play)"},
      {"more rows than the draw reaches",
       tooMany,
       {},
       "t.csv: 32769 rows; the draws pick row rand() % rows and reach 32768 rows at most"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    try {
      sampleTableOf(common::parseTable(c.text, "t.csv"), c.choice);
      // Reached only when nothing was thrown. It does not end the test, so the remaining cases
      // still run.
      ADD_FAILURE() << "taken";
    } catch (const common::TableError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

TEST(TrainingRowsFor, ShareTimesRowsRoundedToTheNearestRowWithARowLeftOnEachSide) {
  struct {
    double share;
    std::size_t rows;
    std::size_t training;  // 0: refused with `message`
    // Read only when training is 0; the accepted cases leave it empty.
    const char* message;
  } cases[] = {
      {0.8, 150, 120, ""},  // the classic split
      {0.75, 8, 6, ""},
      {0.5, 5, 3, ""},   // 2.5: halves go up
      {0.3, 5, 2, ""},   // 0.3 x 5 is 1.5 in doubles too -> 2
      {0.29, 5, 1, ""},  // 1.45 -> 1
      {0.5, 2, 1, ""},   // the smallest table: one row each side
      {0.1, 4, 0, "t.csv: --train-share 0.1 leaves no training row of 4 (0.4 rounds to 0)"},
      {0.9, 4, 0, "t.csv: --train-share 0.9 leaves no test row of 4 (3.6 rounds to 4)"},
      {0.997, 150, 0, "t.csv: --train-share 0.997 leaves no test row of 150 (149.55 rounds to 150)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.share << " of " << c.rows);
    if (c.training != 0) {
      EXPECT_EQ(trainingRowsFor(c.share, c.rows, "t.csv"), c.training);
      continue;
    }
    try {
      trainingRowsFor(c.share, c.rows, "t.csv");
      ADD_FAILURE() << "taken";
    } catch (const common::TableError& error) {
      // c.message is a C string, and EXPECT_EQ would compare two C strings by address; the
      // std::string makes it compare their text.
      EXPECT_EQ(error.what(), std::string(c.message));
    }
  }
}

}  // namespace
}  // namespace gainratio
