// Whole runs of the table mode on files written by the tests: the classic tree from the classic
// data, a table with quoted cells, CR LF, a byte-order mark, a missing value and three classes
// with its steps and test report worked out by hand, every kind of file that is refused, and the
// options that need a table.
#include "table_run.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "common/program.hpp"
#include "common/testing/support.hpp"
#include "fixtures.hpp"
#include "run.hpp"

namespace infogain {
namespace {

using namespace fixtures;  // the play-tennis table, its tree and the run helpers

using Files = std::map<std::string, std::string>;

// One table-mode run in a private working folder holding `files`; the steps, when on, go into
// standard output as main sends them.
Result runTable(const Files& files, const TableRun& run, bool showSteps = false,
                std::size_t maxNodes = kMaxTreeNodes) {
  const common::testing::WorkingFolder folder;
  for (const auto& [name, bytes] : files) common::testing::writeFile(folder.path() / name, bytes);
  std::ostringstream out, err;
  const int status = runOnTable(run, out, err, common::Steps(showSteps ? &out : nullptr), maxNodes);
  return {status, out.str(), err.str()};
}

// The play-tennis table as a learner saves it from a spreadsheet: commas, a header row.
std::string playTennisCsv(bool withDay) {
  std::istringstream words(kPlayTennis);
  std::string csv;
  for (std::string word; words >> word && word != "end";) {
    csv += word;
    for (int cell = 1; cell < kCellsPerRow && words >> word; ++cell) csv += "," + word;
    csv += "\n";
  }
  if (withDay) return csv;
  std::istringstream lines(csv);
  std::string withoutDay;
  for (std::string line; std::getline(lines, line);) withoutDay += line.substr(line.find(',') + 1) + "\n";
  return withoutDay;
}

TEST(TableRun, TheClassicDataGivesTheClassicTree) {
  const std::string arff =
      "% the play-tennis table\n@relation weather\n@attribute Day integer\n"
      "@attribute Outlook {rain, overcast, sunny}\n@attribute Temperature {cool, mild, hot}\n"
      "@attribute Humidity {normal, high}\n@attribute Wind {strong, weak}\n@attribute PlayTennis {yes, no}\n"
      "@data\n" +
      playTennisCsv(true).substr(playTennisCsv(true).find('\n') + 1);
  struct {
    const char* what;
    Files files;
    TableRun run;
  } cases[] = {
      {"CSV with Day, --ignore Day", {{"t.csv", playTennisCsv(true)}}, {"t.csv", {std::nullopt, "Day"}, {}}},
      {"CSV without Day", {{"t.csv", playTennisCsv(false)}}, {"t.csv", {}, {}}},
      {"CSV with CR LF line ends",
       {{"t.csv", common::testing::withLineEnds(playTennisCsv(false), {"\r\n"})}},
       {"t.csv", {}, {}}},
      {"--class names the last column",
       {{"t.csv", playTennisCsv(false)}},
       {"t.csv", {"PlayTennis", std::nullopt}, {}}},
      // Declared in another order: the values still come in order of first appearance.
      {"ARFF, --ignore Day", {{"t.arff", arff}}, {"t.arff", {std::nullopt, "Day"}, {}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Result result = runTable(c.files, c.run);
    EXPECT_EQ(result.out, kTextbookTree);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
  }
  // Without --ignore Day, the day itself splits the table: 14 pure leaves.
  std::string byDay;
  const char* classes[] = {"no", "no",  "yes", "yes", "yes", "no",  "yes",
                           "no", "yes", "yes", "yes", "yes", "yes", "no"};
  for (int day = 1; day <= 14; ++day)
    byDay += "\t" + std::to_string(day) + "\n\t\t" + classes[day - 1] + "\n";
  EXPECT_EQ(runTable({{"t.csv", playTennisCsv(true)}}, {"t.csv", {}, {}}).out, tree("Day\n" + byDay, 15));
}

// A table with a byte-order mark, CR LF line ends, quoted cells (a comma, doubled quotes), a
// missing value and three classes: go "out" 1, stay 2, wait 1, H = 1.5. sky leaves sunny (1:1) of
// weight 2/4: gain 1; "wind, gusts" leaves two 1:1 pairs: gain 0.5. Below sunny the wind separates
// the two rows.
const std::string kQuoted = common::testing::withLineEnds(
    "\xEF\xBB\xBF\"sky\",\"wind, gusts\",class\n"
    "\"sunny\",?,\"go \"\"out\"\"\"\n"
    "sunny,strong,stay\n"
    "\"rain, heavy\",?,stay\n"
    "fog,strong,wait\n",
    {"\r\n"});
const std::string kQuotedTree = tree(
    "sky\n\tsunny\n\t\twind, gusts\n\t\t?\n\t\t\tgo \"out\"\n\t\tstrong\n\t\t\tstay\n"
    "\train, heavy\n\t\tstay\n\tfog\n\t\twait\n",
    6);
// Its test rows, columns in another order: four reach a leaf of their own class; the fifth has a
// wind the training rows never had, the sixth a sky.
const std::string kQuotedTest =
    "class,sky,\"wind, gusts\"\nstay,sunny,strong\n\"go \"\"out\"\"\",sunny,?\nwait,fog,?\n"
    "stay,\"rain, heavy\",weak\nwait,sunny,weak\nstay,hail,strong\n";
const std::string kQuotedReport =
    "\n"
    "accuracy: 4 of 6 test rows (66.6667 %)\n"
    "cannot classify: 2\n"
    "confusion matrix (rows: actual class, columns: predicted class):\n"
    "          go \"out\"  stay  wait\n"
    "go \"out\"         1     0     0\n"
    "stay             0     2     0\n"
    "wait             0     0     1\n";

TEST(TableRun, ALearnersTableItsTestRowsAndItsSteps) {
  const Files files{{"q.csv", kQuoted}, {"q-test.csv", kQuotedTest}};
  Result result = runTable(files, {"q.csv", {}, {}});
  EXPECT_EQ(result.out, kQuotedTree);
  result = runTable(files, {"q.csv", {}, "q-test.csv"});
  EXPECT_EQ(result.out, kQuotedTree + kQuotedReport);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);

  result = runTable(files, {"q.csv", {}, "q-test.csv"}, true);
  EXPECT_EQ(result.out,
            "| entropy in bits (log2); an attribute's gain = the node's entropy - the sum over its values of "
            "weight x entropy\n"
            "| node root: 4 rows: 1 2 3 4\n"
            "|   [go \"out\" 1, stay 2, wait 1] entropy 1.500000\n"
            "|   gain sky          1.000000 = 1.500000 - 0.500000\n"
            "|     sunny        weight 2/4 = 0.500000  [go \"out\" 1, stay 1, wait 0] entropy 1.000000\n"
            "|     rain, heavy  weight 1/4 = 0.250000  [go \"out\" 0, stay 1, wait 0] entropy 0.000000\n"
            "|     fog          weight 1/4 = 0.250000  [go \"out\" 0, stay 0, wait 1] entropy 0.000000\n"
            "|   gain wind, gusts  0.500000 = 1.500000 - 1.000000\n"
            "|     ?       weight 2/4 = 0.500000  [go \"out\" 1, stay 1, wait 0] entropy 1.000000\n"
            "|     strong  weight 2/4 = 0.500000  [go \"out\" 0, stay 1, wait 1] entropy 1.000000\n"
            "|   split on sky: the largest gain\n"
            "| node sky=sunny: 2 rows: 1 2\n"
            "|   [go \"out\" 1, stay 1, wait 0] entropy 1.000000\n"
            "|   gain wind, gusts  1.000000 = 1.000000 - 0.000000\n"
            "|     ?       weight 1/2 = 0.500000  [go \"out\" 1, stay 0, wait 0] entropy 0.000000\n"
            "|     strong  weight 1/2 = 0.500000  [go \"out\" 0, stay 1, wait 0] entropy 0.000000\n"
            "|   split on wind, gusts: the largest gain\n"
            "| node sky=sunny, wind, gusts=?: 1 row: 1\n"
            "|   [go \"out\" 1, stay 0, wait 0] entropy 0.000000\n"
            "|   leaf go \"out\": every row is go \"out\"\n"
            "| node sky=sunny, wind, gusts=strong: 1 row: 2\n"
            "|   [go \"out\" 0, stay 1, wait 0] entropy 0.000000\n"
            "|   leaf stay: every row is stay\n"
            "| node sky=rain, heavy: 1 row: 3\n"
            "|   [go \"out\" 0, stay 1, wait 0] entropy 0.000000\n"
            "|   leaf stay: every row is stay\n"
            "| node sky=fog: 1 row: 4\n"
            "|   [go \"out\" 0, stay 0, wait 1] entropy 0.000000\n"
            "|   leaf wait: every row is wait\n" +
                kQuotedTree +
                "| test row 1: sky=sunny, wind, gusts=strong: stay; actual stay\n"
                "| test row 2: sky=sunny, wind, gusts=?: go \"out\"; actual go \"out\"\n"
                "| test row 3: sky=fog: wait; actual wait\n"
                "| test row 4: sky=rain, heavy: stay; actual stay\n"
                "| test row 5: sky=sunny, wind, gusts=weak: no branch for this value, cannot classify; "
                "actual wait\n"
                "| test row 6: sky=hail: no branch for this value, cannot classify; actual stay\n" +
                kQuotedReport);
}

TEST(TableRun, TheStepsOfATableNameTheTiesOfItsClasses) {
  // Classes B 1, A 2 (B first in the file). a (x 1:1, y A) and b (u 1:1, z A) both gain
  // 0.918296 - 2/3: a, the earlier. Below x, b has u only: gain 0, split all the same; u has no
  // attribute left and ties 1:1, z no row at all: both leaves take the tie, B.
  const Files files{{"t.csv", "a,b,c\nx,u,B\nx,u,A\ny,z,A\n"}};
  const Result result = runTable(files, {"t.csv", {}, {}}, true);
  EXPECT_NE(result.out.find("|   split on a: the largest gain, tied with b; the earliest candidate wins\n"),
            std::string::npos);
  EXPECT_NE(
      result.out.find("| node a=x, b=u: 2 rows: 1 2\n|   [B 1, A 1] entropy 1.000000\n"
                      "|   leaf B: no attribute left, the majority (a tie goes to B, the class that comes "
                      "first in the file)\n"
                      "| node a=x, b=z: 0 rows\n"
                      "|   leaf B: no row has this value, the parent's majority of [B 1, A 1] (a tie goes to "
                      "B, the class that comes first in the file)\n"),
      std::string::npos);
  EXPECT_EQ(result.out.substr(result.out.find("the decision tree")),
            tree("a\n\tx\n\t\tb\n\t\tu\n\t\t\tB\n\t\tz\n\t\t\tB\n\ty\n\t\tA\n", 5));
}

TEST(TableRun, AFileThatCannotBeUsedGetsOneLineAndNothingIsComputed) {
  const std::string good = "a,b,c\nx,p,yes\ny,q,no\n";
  struct {
    const char* what;
    Files files;
    TableRun run;
    std::string err;
  } cases[] = {
      {"no such file", {}, {"absent.csv", {}, {}}, "infogain: absent.csv: cannot open: "},
      {"a folder", {{"dir/x.csv", good}}, {"dir", {}, {}}, "infogain: dir: a folder, not a table\n"},
      {"a row short of a cell",
       {{"t.csv", "a,b,c\nx,p,yes\ny,q\n"}},
       {"t.csv", {}, {}},
       "infogain: t.csv, line 3: 3 values expected, 2 found\n"},
      {"a quote not closed",
       {{"t.csv", "a,b,c\nx,\"p,yes\ny,q,no\n"}},
       {"t.csv", {}, {}},
       "infogain: t.csv, line 2, cell 2: a quoted cell is not closed\n"},
      {"one column",
       {{"t.csv", "c\nyes\nno\n"}},
       {"t.csv", {}, {}},
       "infogain: t.csv: 1 column; at least 2 are needed\n"},
      {"column names only",
       {{"t.csv", "a,b,c\n"}},
       {"t.csv", {}, {}},
       "infogain: t.csv: no rows below the column names\n"},
      {"an empty file",
       {{"t.csv", ""}},
       {"t.csv", {}, {}},
       "infogain: t.csv: no header row (the first line names the columns)\n"},
      {"--class names no column",
       {{"t.csv", good}},
       {"t.csv", {"Class", std::nullopt}, {}},
       "infogain: t.csv: no column Class (its columns: a, b, c)\n"},
      {"--ignore names no column",
       {{"t.csv", good}},
       {"t.csv", {std::nullopt, "a,d"}, {}},
       "infogain: t.csv: no column d (its columns: a, b, c)\n"},
      {"--ignore names the class column",
       {{"t.csv", good}},
       {"t.csv", {std::nullopt, "c"}, {}},
       "infogain: t.csv: --ignore leaves out the class column c\n"},
      {"one class only",
       {{"t.csv", "a,c\nx,yes\ny,yes\n"}},
       {"t.csv", {}, {}},
       "infogain: t.csv: every row has the class yes in column c; a classifier needs two classes or more\n"},
      {"an ARFF value not declared",
       {{"t.arff", "@relation r\n@attribute a {x,y}\n@attribute c {p,q}\n@data\nx,p\nz,q\n"}},
       {"t.arff", {}, {}},
       "infogain: t.arff, line 6: 'z' is not a value of attribute a {x, y}\n"},
      {"a test file without the class column",
       {{"t.csv", good}, {"test.csv", "a,b\nx,p\n"}},
       {"t.csv", {}, "test.csv"},
       "infogain: test.csv: no column c (its columns: a, b)\n"},
      {"a test file cut short",
       {{"t.csv", good}, {"test.csv", "a,b,c\nx,p\n"}},
       {"t.csv", {}, "test.csv"},
       "infogain: test.csv, line 2: 3 values expected, 2 found\n"},
      {"no test file", {{"t.csv", good}}, {"t.csv", {}, "absent.csv"}, "infogain: absent.csv: cannot open: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Result result = runTable(c.files, c.run);
    EXPECT_EQ(result.out, "");
    if (c.err.ends_with('\n')) {
      EXPECT_EQ(result.err, c.err);
    } else {  // the system's reason follows
      EXPECT_TRUE(result.err.starts_with(c.err)) << result.err;
      EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
    }
    EXPECT_EQ(result.status, 1);
  }
}

TEST(TableRun, ATreePastItsNodeLimitIsRefusedWithStatus1) {
  const Files files{{"t.csv", playTennisCsv(false)}};
  const Result result = runTable(files, {"t.csv", {}, {}}, false, 4);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "the decision tree would grow beyond 4 nodes at a split on Humidity, which has 2 values in the "
            "training "
            "set; no tree is printed\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(runTable(files, {"t.csv", {}, {}}, false, 8).out, kTextbookTree);
}

TEST(RunOnConsole, TheTableOptionsNeedATable) {
  std::istringstream in;
  std::ostringstream out, err;
  common::Console console{in, out, err};
  for (const char* option : {"--class", "--ignore", "--test"}) {
    SCOPED_TRACE(option);
    common::Options options;
    options.words[option] = "x";
    try {
      runOnConsole(console, options);
      ADD_FAILURE() << "taken without --data";
    } catch (const common::UsageProblem& problem) {
      EXPECT_EQ(problem.what(), std::string(option) + " needs --data FILE");
    }
  }
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace infogain
