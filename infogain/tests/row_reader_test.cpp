// Reading the six-word rows of standard input: words, not lines, up to the word end.
#include "row_reader.hpp"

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

}  // namespace
}  // namespace infogain
