// Whole runs of infogain on well-formed tables: the tree the growing rules give, however the rows
// are laid out.
#include "run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "fixtures.hpp"

namespace infogain {
namespace {

using namespace fixtures;  // the play-tennis table, its tree and the run helpers

// The replacements swap one kind of white space for another, so the words and their order stay as
// they are. All four layouts must therefore give the same tree, with nothing on the error stream
// and status 0.
TEST(Run, PlayTennisGivesTheTextbookTreeHoweverTheRowsAreLaidOut) {
  std::string oneLine = kPlayTennis;
  std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
  std::string wordPerLine = kPlayTennis;
  std::replace(wordPerLine.begin(), wordPerLine.end(), ' ', '\n');
  // The fourth input adds blank space before the first word and after the last, which must neither
  // open a row nor count as a cell.
  for (const std::string& input : {kPlayTennis, oneLine, wordPerLine, "\t\n" + oneLine + "\n\n"}) {
    const Result result = runOn(input);
    EXPECT_EQ(result.out, kTextbookTree);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
  }
}

// Each case gives a description, the input, the expected standard output and the expected error
// text. The number passed to tree() counts attribute nodes and leaves, not branch values: chain
// has four attribute nodes, and the leaf appended to it makes 5.
TEST(Run, GrowsTheTreeTheRulesGive) {
  // Samples alike in all four attributes: every level splits on its one value, down to a leaf.
  const std::string chain =
      "Outlook\n\ts\n\t\tTemperature\n\t\th\n\t\t\tHumidity\n\t\t\th\n\t\t\t\tWind\n\t\t\t\tw\n";
  // Candidates are tried in a fixed order that starts with Outlook, not in column order, and this
  // settles ties of gain. In the mild case the classes are no 2, yes 4, entropy 0.918296. Outlook
  // gains 0.459148 and Temperature 0.251629, so Outlook is the root. Branches come from the values
  // of the whole table, so mild gets one below sunny although no row reaches it.
  expectRuns({
      {"all samples yes: one leaf",
       kNames + "1 sunny hot high weak yes\n2 rain cool normal strong yes\nend\n", tree("yes\n", 1), ""},
      {"all samples no: one leaf", kNames + "1 sunny hot high weak no\n2 rain cool normal strong no\nend\n",
       tree("no\n", 1), ""},
      {"no samples: a leaf yes, and a warning", kNames + "end\n", tree("yes\n", 1), kNoSamples},
      {"all gains 0: the first remaining candidate at every level, then a majority tie goes to yes",
       kNames + "1 s h h w yes\n2 s h h w no\nend\n", tree(chain + "\t\t\t\t\tyes\n", 5), ""},
      {"no candidate left: the majority no", kNames + "1 s h h w yes\n2 s h h w no\n3 s h h w no\nend\n",
       tree(chain + "\t\t\t\t\tno\n", 5), ""},
      {"Temperature and Wind gain 1 each: the earlier candidate",
       kNames + "1 sunny hot high weak yes\n2 sunny cool high strong no\nend\n",
       tree("Temperature\n\thot\n\t\tyes\n\tcool\n\t\tno\n", 3), ""},
      {"columns in another order: Outlook (column 4) still beats Wind (column 1) on a tie",
       "id Wind Humidity Temperature Outlook class\n"
       "1 weak high hot sunny yes\n2 strong high hot rain no\nend\n",
       tree("Outlook\n\tsunny\n\t\tyes\n\train\n\t\tno\n", 3), ""},
      {"mild never occurs on a sunny day: its branch is a leaf of the sunny days' majority, no",
       kNames + "1 sunny hot high weak no\n2 sunny hot high weak no\n3 sunny cool high weak yes\n"
                "4 rain hot high weak yes\n5 rain hot high weak yes\n6 rain mild high weak yes\nend\n",
       tree("Outlook\n"
            "\tsunny\n\t\tTemperature\n\t\thot\n\t\t\tno\n\t\tcool\n\t\t\tyes\n\t\tmild\n\t\t\tno\n"
            "\train\n\t\tyes\n",
            6),
       ""},
      {"Yes is neither yes nor no: negative, never pure, so its branch runs out of candidates",
       kNames + "1 sunny hot high weak yes\n2 rain hot high weak Yes\nend\n",
       tree("Outlook\n\tsunny\n\t\tyes\n"
            "\train\n\t\tTemperature\n\t\thot\n\t\t\tHumidity\n\t\t\thigh\n\t\t\t\tWind\n\t\t\t\tweak\n"
            "\t\t\t\t\tno\n",
            6),
       unknownClass(3, "Yes")},
      {"end inside a row is a value, END opens a row, and nothing after end is read",
       kNames + "END sunny hot high weak no\n2 sunny end high weak yes\nend\n3 rain hot high weak yes\n",
       tree("Temperature\n\thot\n\t\tno\n\tend\n\t\tyes\n", 3), ""},
      {"the input ends without end, inside a row: that row is dropped",
       kNames + "1 sunny hot high weak no\n2 rain hot high weak yes\n3 sunny hot high",
       tree("Outlook\n\tsunny\n\t\tno\n\train\n\t\tyes\n", 3), ""},
      {"no Outlook column: the root names it without branches and the lookup is reported",
       "id Weather Temperature Humidity Wind class\n"
       "1 sunny hot high weak yes\n2 sunny hot high weak no\nend\n",
       tree("Outlook\n", 1), missingAttribute("Outlook") + kNotFound},
      {"empty input", "", "", kNoData},
      {"end as the first word", "end\nid Outlook Temperature Humidity Wind class\n", "", kNoData},
      {"only part of a column-names row", "id Outlook Temperature", "", kNoData},
  });
}

// Only the rows and the column names are filled in. The value lists and class line numbers stay
// empty, so the expected tree shows that growAndPrintTree does not depend on the caller for them.
TEST(GrowAndPrintTree, RowsFromAnotherReaderGiveTheSameTree) {
  // A reader of the test's own: words read with >>, six to a row, up to end; no line numbers.
  std::istringstream words(kPlayTennis);
  TrainingSet set;
  // The read comes before the comparison, so running out of words also ends the loop. Only a row's
  // first word is compared with end; in cells 1 to 5 it would be an ordinary value.
  for (Row row; words >> row[0] && row[0] != "end";) {
    for (int cell = 1; cell < kCellsPerRow; ++cell) words >> row[cell];
    set.trainingRows.push_back(row);
  }
  // The names are copied, not moved out: row 0 of trainingRows remains the column-names row, as
  // readTrainingRows leaves it.
  set.columnNames = set.trainingRows.front();

  std::ostringstream out, err;
  EXPECT_EQ(growAndPrintTree(set, out, err), 0);
  EXPECT_EQ(out.str(), kTextbookTree);
  EXPECT_EQ(err.str(), "");

  // Fresh streams are needed because out already holds the first tree. A set without rows still
  // returns 0; only the message tells it from a normal run.
  std::ostringstream noOut, noData;
  EXPECT_EQ(growAndPrintTree(TrainingSet{}, noOut, noData), 0);
  EXPECT_EQ(noOut.str(), "");
  EXPECT_EQ(noData.str(), kNoData);
}

}  // namespace
}  // namespace infogain
