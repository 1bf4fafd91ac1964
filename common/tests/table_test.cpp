// Reading a learner's table: CSV and ARFF on small files written out here, the choice of format,
// the character sets, and the one line that refuses each kind of bad file.
#include "common/table.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/run_state.hpp"
#include "common/testing/support.hpp"

namespace {

using common::ColumnType;
using common::parseTable;

// Every cell of a table, row by row, "|" between cells and "?!" for a missing value.
std::string cellsOf(const common::Table& table) {
  // One string carries both the shape and the content of the table, so a single comparison catches
  // a lost row, an extra cell or a wrong value. A missing cell needs its own mark because `cell`
  // returns ? for it, the same text as a quoted "?".
  std::string text;
  for (std::size_t row = 0; row < table.rowCount(); ++row) {
    for (std::size_t column = 0; column < table.columnCount(); ++column) {
      if (column > 0) text += '|';
      text += table.isMissing(row, column) ? std::string("?!") : std::string(table.cell(row, column));
    }
    text += '\n';
  }
  return text;
}

// Calls `read` and checks that it refuses with exactly `message`.
void expectRefusal(const std::function<void()>& read, const std::string& message) {
  // Two outcomes fail the test here: `read` returning normally, and a TableError with another
  // text. An exception of another type passes through this handler and out of the test body, where
  // GoogleTest reports it.
  try {
    read();
    ADD_FAILURE() << "no refusal; expected: " << message;
  } catch (const common::TableError& error) {
    // `message` is a std::string, so this compares the characters and not two pointers.
    EXPECT_EQ(error.what(), message);
  }
}

// Joins the column names with a bar, in table order, so that one comparison checks the names,
// their number and their order.
std::string namesOf(const common::Table& table) {
  std::string text;
  for (const common::TableColumn& column : table.columns) text += (text.empty() ? "" : "|") + column.name;
  return text;
}

TEST(CsvTable, QuotedCellsLineEndsAndMissingValues) {
  // A quoted cell holds a comma, a doubled quote and a line end; CR LF and LF mix; a blank line is
  // skipped; a comma at a line's end gives an empty last cell; only an unquoted ? is missing.
  const common::Table table = parseTable(
      "Day,Outlook,Note\r\n"
      "1,sunny,\"hot, dry\"\r\n"
      "\r\n"
      "2,\"rain\",\"he said \"\"no\"\"\"\n"
      "3,?,\"two\nlines\"\n"
      "4,\"?\",\n",
      "days.csv");
  EXPECT_EQ(table.format, common::TableFormat::kCsv);
  EXPECT_EQ(namesOf(table), "Day|Outlook|Note");
  EXPECT_EQ(cellsOf(table),
            "1|sunny|hot, dry\n"
            "2|rain|he said \"no\"\n"
            "3|?!|two\nlines\n"
            "4|?|\n");
  EXPECT_EQ(table.cell(2, 1), "?");  // a missing value still reads as ?
  // Each row's line: the blank line counts, and so does the line end inside the quoted cell.
  EXPECT_EQ(table.lineOf(0), 2u);
  EXPECT_EQ(table.lineOf(1), 4u);
  EXPECT_EQ(table.lineOf(2), 5u);
  EXPECT_EQ(table.lineOf(3), 7u);
  EXPECT_EQ(table.columns[0].type, ColumnType::kNumeric);
  // The quoted ? in the last row is an ordinary value here, but the words above it already make
  // the column nominal.
  EXPECT_EQ(table.columns[1].type, ColumnType::kNominal);
}

TEST(CsvTable, ColumnTypesNumbersAndTheLastLine) {
  // No line end after the last row; blanks around numbers, a leading +, an exponent; a column of
  // numbers with a missing value is numeric, one with a word among numbers is not.
  const common::Table table = parseTable("x,y,label\n 1.5 ,+2,a\n?,1e-3,b\n-4,2x,c", "points.csv");
  // The third row ends with the text itself, so a reader that stored a row only on seeing a line
  // end would give 2 here.
  EXPECT_EQ(table.rowCount(), 3u);
  EXPECT_EQ(table.columns[0].type, ColumnType::kNumeric);
  EXPECT_EQ(table.columns[1].type, ColumnType::kNominal);
  EXPECT_EQ(table.columns[2].type, ColumnType::kNominal);
  const std::vector<double> x = table.numbers(0);
  EXPECT_EQ(x[0], 1.5);
  // A missing value takes its place as NaN instead of being left out, which keeps index and row in
  // step: x[2] below is still the -4 of row 2. NaN equals nothing, itself included, hence isnan
  // and not EXPECT_EQ.
  EXPECT_TRUE(std::isnan(x[1]));
  EXPECT_EQ(x[2], -4.0);
  expectRefusal([&] { table.numbers(1); }, "points.csv, line 4: 2x in column y is not a number");
}

TEST(CellNumber, BlanksAroundAndOneLeadingPlus) {
  struct {
    const char* cell;
    // Empty stands for a cell that is not a number. That includes ?, for which `Table::numbers`
    // gives NaN, so a missing value and a malformed one are told apart by the table and not by
    // `cellNumber`.
    std::optional<double> number;
  } cases[] = {
      {"1", 1.0},  {" 2.5\t", 2.5}, {"+3", 3.0},   {"-0", -0.0}, {"1e3", 1000.0},
      {"", {}},    {"?", {}},       {"++1", {}},   {"+-1", {}},  {"1,5", {}},
      {"inf", {}}, {"nan", {}},     {"1e999", {}}, {"0x10", {}},  // from_chars reads the 0 and leaves the
                                                                  // rest
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    // Two optionals are equal when both are empty or when their values compare equal. Since 0.0 ==
    // -0.0, the "-0" case checks that a zero was read and not its sign.
    EXPECT_EQ(common::cellNumber(c.cell), c.number);
  }
}

TEST(NominalColumn, ValuesInOrderOfFirstAppearance) {
  const common::Table csv = parseTable("a,b\nz,1\ny,2\nz,3\n?,4\n", "t.csv");
  const common::NominalColumn column = csv.nominal(0);
  // The missing value gets an entry of its own, placed like the others by its first appearance.
  EXPECT_EQ(column.values, (std::vector<std::string>{"z", "y", "?"}));
  // Each entry is an index into `values`, one per row: z, y, z, ? become 0, 1, 0, 2.
  EXPECT_EQ(column.rows, (std::vector<std::uint32_t>{0, 1, 0, 2}));

  // ARFF: the order of first appearance, not the order declared; ? among them where it appears.
  const common::Table arff = parseTable(
      "@relation r\n@attribute o {sunny, overcast, rainy}\n@attribute c {yes,no}\n@data\n"
      "rainy,no\n?,yes\nsunny,no\nrainy,yes\n",
      "w.arff");
  const common::NominalColumn outlook = arff.nominal(0);
  // overcast is declared but stands in no row, so it has no entry. Code that needs the full
  // declared set has to take it from `declaredValues`.
  EXPECT_EQ(outlook.values, (std::vector<std::string>{"rainy", "?", "sunny"}));
  EXPECT_EQ(outlook.rows, (std::vector<std::uint32_t>{0, 1, 2, 0}));
  EXPECT_EQ(arff.nominal(1).values, (std::vector<std::string>{"no", "yes"}));
}

// The keys are i % 19 letters x followed by the digits of i, so they run from 1 character ("0") to
// 22 (18 letters and four digits). The digits keep all 5000 distinct.
TEST(NominalColumn, ManyDistinctValuesAndLongOnes) {
  // Enough values to make the index grow several times, of lengths around its 8-byte word.
  std::string text = "k,v\n";
  for (int i = 0; i < 5000; ++i)
    text += std::string(static_cast<std::size_t>(i % 19), 'x') + std::to_string(i) + ",1\n";
  // The same keys a second time: each must now be found in the grown index and not added again, so
  // 10000 rows still give 5000 values.
  for (int i = 0; i < 5000; ++i)
    text += std::string(static_cast<std::size_t>(i % 19), 'x') + std::to_string(i) + ",2\n";
  const common::Table table = parseTable(text, "many.csv");
  const common::NominalColumn column = table.nominal(0);
  // ASSERT stops the test on a wrong count, before `values[4999]` is read below.
  ASSERT_EQ(column.values.size(), 5000u);
  for (std::uint32_t i = 0; i < 5000; ++i) {
    ASSERT_EQ(column.rows[i], i);
    // Row 5000 + i repeats the key of row i, so both must carry the same index, which is i because
    // the first pass adds the keys in order.
    ASSERT_EQ(column.rows[5000 + i], i);
  }
  // 4999 = 19 * 263 + 2, so the last key is "xx4999".
  EXPECT_EQ(column.values[4999], std::string(4999 % 19, 'x') + "4999");
}

TEST(ArffTable, DeclarationsCommentsQuotesAndCase) {
  const common::Table table = parseTable(
      "% the weather, nominal\n"
      "@RELATION 'weather days'\n"
      "\n"
      "@attribute 'out look' { sunny , 'over cast',rainy}\n"
      "@Attribute temperature REAL\n"
      "@attribute count integer\n"
      "@attribute note string\n"
      "@attribute when date \"yyyy-MM-dd\"\n"
      "@attribute play{yes,no}\n"
      "@DATA\n"
      "% a comment among the rows\n"
      "sunny, 85 ,3,'it\\'s hot',2026-01-01,no\n"
      "'over cast',?,4,\"a, b\",?,yes\r\n"
      "  rainy,70.5,5,plain text,2026-01-03,yes\n",
      "weather.arff");
  EXPECT_EQ(table.format, common::TableFormat::kArff);
  // The quotes are taken off and the blank inside them stays. The keyword is in capitals in the
  // text, so keywords match in any case.
  EXPECT_EQ(table.relation, "weather days");
  EXPECT_EQ(namesOf(table), "out look|temperature|count|note|when|play");
  // Blanks around a declared value are dropped, as in " sunny ", while the blank inside 'over
  // cast' belongs to the value.
  EXPECT_EQ(table.columns[0].declaredValues, (std::vector<std::string>{"sunny", "over cast", "rainy"}));
  // REAL and integer both become numeric. A date is held as a string, and its format text does not
  // become part of the column's name.
  const ColumnType types[] = {ColumnType::kNominal, ColumnType::kNumeric, ColumnType::kNumeric,
                              ColumnType::kString,  ColumnType::kString,  ColumnType::kNominal};
  for (std::size_t c = 0; c < 6; ++c) EXPECT_EQ(table.columns[c].type, types[c]) << c;
  // Inside single quotes a backslash and quote give a plain quote, and a comma inside double
  // quotes does not end the cell. Unquoted text may hold blanks, with those at its ends removed.
  EXPECT_EQ(cellsOf(table),
            "sunny|85|3|it's hot|2026-01-01|no\n"
            "over cast|?!|4|a, b|?!|yes\n"
            "rainy|70.5|5|plain text|2026-01-03|yes\n");
  EXPECT_EQ(table.lineOf(0), 12u);
  EXPECT_EQ(table.lineOf(2), 14u);
  const std::vector<double> temperature = table.numbers(1);
  EXPECT_EQ(temperature[0], 85.0);
  EXPECT_TRUE(std::isnan(temperature[1]));
}

TEST(CsvTable, OneColumnWhereAUseTakesOne) {
  // The last argument is the smallest number of columns accepted. Without it the least is two, as
  // the refusal of a one-column file in the error cases below shows.
  const common::Table points = parseTable("x\n1\n 2.5\n", "line.csv", 1);
  EXPECT_EQ(points.numbers(0), (std::vector<double>{1.0, 2.5}));
  expectRefusal([] { parseTable("x\n1\n", "line.csv", 3); }, "line.csv: 1 column; at least 3 are needed");
}

TEST(TableFormat, ByNameOrByTheFirstLineThatSaysAnything) {
  const struct {
    const char* name;
    const char* text;
    common::TableFormat format;
  } cases[] = {
      {"a.arff", "@relation r\n@attribute x numeric\n@attribute y numeric\n@data\n1,2\n",
       common::TableFormat::kArff},
      {"A.ARFF", "@relation r\n@attribute x numeric\n@attribute y numeric\n@data\n1,2\n",
       common::TableFormat::kArff},
      {"a.txt", "% made by hand\n\n@Relation r\n@attribute x numeric\n@attribute y numeric\n@data\n1,2\n",
       common::TableFormat::kArff},
      {"a.txt", "x,y\n1,2\n", common::TableFormat::kCsv},
      {"a.csv", "@relationship,y\n1,2\n", common::TableFormat::kCsv},  // no @relation line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ": " + c.text);
    // The whole text is parsed, not just its first line, so each case has to be a valid table with
    // two columns and a row. The name a.txt appears with both formats: there the text decides,
    // after comments and blank lines are passed over.
    EXPECT_EQ(parseTable(c.text, c.name).format, c.format);
  }
}

TEST(TableText, Utf8IsHeldAsGbk) {
  const std::string gbkTable = "\xCC\xEC\xC6\xF8,\xC0\xE0\n\xC7\xE7,\xCA\xC7\n";  // 天气,类 / 晴,是
  const std::string utf8Table = "天气,类\n晴,是\n";
  // The text mode is shared by the whole process, so the value found here is put back at the end
  // for the tests that run later.
  const common::TextMode previous = common::textMode();
  for (const common::TextMode mode : {common::TextMode::kGbk, common::TextMode::kUtf8}) {
    common::setTextMode(mode);
    SCOPED_TRACE(mode == common::TextMode::kGbk ? "GBK mode" : "UTF-8 mode");
    // A byte-order mark makes a file UTF-8 in either mode; GBK bytes stay GBK in either mode.
    EXPECT_EQ(cellsOf(parseTable("\xEF\xBB\xBF" + utf8Table, "t.csv")), "\xC7\xE7|\xCA\xC7\n");
    // The names in the header are converted as well as the cells, so a lookup by column name has
    // to use GBK bytes.
    EXPECT_EQ(parseTable("\xEF\xBB\xBF" + utf8Table, "t.csv").columns[0].name, "\xCC\xEC\xC6\xF8");
    // These bytes cannot be taken for UTF-8: \xCC would need a following byte from 80 to BF, and
    // \xEC is not one. UTF-8 mode therefore leaves them as they are.
    EXPECT_EQ(cellsOf(parseTable(gbkTable, "t.csv")), "\xC7\xE7|\xCA\xC7\n");
  }
  // Without a mark, UTF-8 text is UTF-8 in UTF-8 mode only.
  common::setTextMode(common::TextMode::kUtf8);
  EXPECT_EQ(cellsOf(parseTable(utf8Table, "t.csv")), "\xC7\xE7|\xCA\xC7\n");
  common::setTextMode(common::TextMode::kGbk);
  EXPECT_EQ(cellsOf(parseTable(utf8Table, "t.csv")), "晴|是\n");  // the bytes as they are
  // The checks above are EXPECT and not ASSERT, so a failed comparison still reaches this line.
  common::setTextMode(previous);
}

TEST(TableErrors, OneLineNamingTheFileTheLineAndWhatWasExpected) {
  // A fault of the whole file, such as no header or too few columns, is reported with the name
  // alone; one at a place adds the line, and some CSV faults the cell, counted from 1. An unclosed
  // CSV quote is reported where it opens, since such a cell may run over several lines; an ARFF
  // quote must close on its own line.
  const struct {
    const char* name;
    std::string text;
    const char* message;
  } cases[] = {
      {"t.csv", "a,b,c\n1,2,3\n1,2\n", "t.csv, line 3: 3 values expected, 2 found"},
      {"t.csv", "a,b\n1,2,3\n", "t.csv, line 2: 2 values expected, 3 found"},
      {"t.csv", "a,b\n1,\"open\n2,3\n", "t.csv, line 2, cell 2: a quoted cell is not closed"},
      {"t.csv", "a,b\n1,\"x\"y\n",
       "t.csv, line 2, cell 2: text after the closing quote (a quote inside a quoted cell is written twice)"},
      {"t.csv", "", "t.csv: no header row (the first line names the columns)"},
      {"t.csv", "\n\r\n", "t.csv: no header row (the first line names the columns)"},
      {"t.csv", "only\n1\n2\n", "t.csv: 1 column; at least 2 are needed"},
      {"t.csv", "a,b\n", "t.csv: no rows below the column names"},
      {"t.csv",
       "\xEF\xBB\xBF"
       "a,b\n1,2\n\xF0\x9F\x98\x80,3\n",
       "t.csv, line 3: U+1F600 is a character GBK cannot hold"},
      {"t.csv",
       "\xEF\xBB\xBF"
       "a,b\n1,\xFF\n",
       "t.csv, line 2: bytes that are not UTF-8 in a file marked as UTF-8"},
      {"v.arff", "@relation v\n@attribute a {y,n}\n@attribute b {y,n}\n@data\ny,n\ny\n",
       "v.arff, line 6: 2 values expected, 1 found"},
      {"v.arff", "@relation v\n@attribute a {y,n}\n@attribute b {y,n}\n@data\ny,maybe\n",
       "v.arff, line 5: 'maybe' is not a value of attribute b {y, n}"},
      {"v.arff", "@relation v\n@attribute a {y,n}\n@attribute b {y,n}\n",
       "v.arff: no @data line (an ARFF file declares its attributes, then @data, then the rows)"},
      {"v.arff", "@relation v\n@data\n", "v.arff: no @attribute before @data"},
      {"v.arff", "@relation v\nhello\n", "v.arff, line 2: @relation, @attribute or @data expected"},
      {"v.arff", "@relation v\n@attribute a\n", "v.arff, line 2: @attribute needs a name and a type"},
      {"v.arff", "@relation v\n@attribute a bytes\n",
       "v.arff, line 2: the type of attribute a must be numeric, real, integer, string, date or {values}; "
       "found bytes"},
      {"v.arff", "@relation v\n@attribute a {y,n\n",
       "v.arff, line 2: the values of attribute a are not closed by }"},
      {"v.arff", "@relation v\n@attribute a {}\n", "v.arff, line 2: attribute a declares no values"},
      {"v.arff", "@relation v\n@attribute a {y,n,y}\n", "v.arff, line 2: attribute a declares y twice"},
      {"v.arff", "@relation v\n@attribute a {y,n}\n@attribute b {y,n}\n@data\n{0 y, 1 n}\n",
       "v.arff, line 5: a sparse row ({index value, ...}) is not read; save the file with every value "
       "written"},
      {"v.arff", "@relation v\n@attribute a string\n@attribute b string\n@data\n'open,x\n",
       "v.arff, line 5: a quoted name or value is not closed on its line"},
      {"v.arff", "@relation v\n@attribute a string\n@attribute b string\n@data\n'x' y,z\n",
       "v.arff, line 5: text after a quoted value"},
      {"v.arff", "@relation v\n@attribute a string\n@attribute b string\n@data\n",
       "v.arff: no rows below the column names"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The name only labels the message and helps choose the format; the table comes from the text,
    // so no such file has to exist.
    expectRefusal([&] { parseTable(c.text, c.name); }, c.message);
  }
}

TEST(TableFiles, ReadWholeOrRefusedWithTheReason) {
  common::testing::TempDir dir;
  common::testing::writeFile(dir.path() / "t.csv", "a,b\n1,2\n");
  EXPECT_EQ(cellsOf(common::readTable(dir.path() / "t.csv")), "1|2\n");
  // Messages begin with the path as it was passed, which is known only at run time, so the cases
  // hold just the endings. The first ending includes the system's own text for a file that does
  // not exist.
  for (const auto& [path, end] :
       {std::pair{dir.path() / "missing.csv", std::string(": cannot open: No such file or directory")},
        std::pair{dir.path(), std::string(": a folder, not a table")}}) {
    // `path` is a structured binding, and capturing one in a lambda needs C++20.
    expectRefusal([&] { common::readTable(path); }, path.string() + end);
  }
}

TEST(TableColumns, ByNameAndTheClassColumn) {
  const common::Table table = parseTable("Day,Outlook,Play\n1,sunny,no\n2,rain,no\n", "days.csv");
  EXPECT_EQ(common::requireColumn(table, "Play"), 2u);
  // The result follows the order of the request and not of the table, and a repeated name counts
  // once: Play, Day, Play gives 2 and then 0.
  EXPECT_EQ(common::requireColumns(table, "Play,Day,Play"), (std::vector<std::size_t>{2, 0}));
  const struct {
    // Each lambda has a type of its own; std::function lets them share one array.
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {[&] { common::requireColumn(table, "play"); },
       "days.csv: no column play (its columns: Day, Outlook, Play)"},
      {[&] { common::requireColumns(table, "Day,,Play"); },
       "days.csv: no column  (its columns: Day, Outlook, Play)"},
      {[&] { common::requireTwoClasses(table, 2); },
       "days.csv: every row has the class no in column Play; a classifier needs two classes or more"},
  };
  // Names match by exact case, so play does not find Play. The empty name between two commas is
  // looked up like any other and refused, which leaves two blanks in its message.
  for (const auto& c : cases) expectRefusal(c.call, c.message);
  // Outlook holds sunny and rain, exactly the two different values that are the least accepted.
  EXPECT_NO_THROW(common::requireTwoClasses(table, 1));
}

}  // namespace
