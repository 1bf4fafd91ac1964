// Splitting lines into cells and reading the weather file into records.
#include "weather_records.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace probtally {
namespace {

// A run of delimiters separates cells just as a single one does, so the number of cells can be
// smaller than the number of delimiters plus one: "a,,b" gives 2 cells, not 3. The record reader's
// cell count depends on this, which is why the row "x,,z" is refused further down with a count of
// 2 against a header of 3.
TEST(SplitLine, CellsAreThePiecesBetweenDelimiters) {
  const struct {
    const char* text;
    const char* delimiter;
    std::vector<std::string> cells;
  } cases[] = {
      {"Sunny,Hot,no", ",", {"Sunny", "Hot", "no"}},
      {"a,,b", ",", {"a", "b"}},           // adjacent commas give no empty cell
      {",a,", ",", {"a"}},                 // nor does a comma at either end
      {",,,", ",", {}},                    // commas only: no cell at all
      {" a , b ", ",", {" a ", " b "}},    // blanks stay part of the cells
      {"abc", ",", {"abc"}},               // no delimiter: the whole text
      {"x::y::z", "::", {"x", "y", "z"}},  // a longer delimiter is skipped whole
      {"x:y", "::", {"x:y"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(splitLine(c.text, c.delimiter), c.cells);
  }
}

// Empty text raises an error, whereas a text made only of delimiters, such as ",,,", returns an
// empty list.
TEST(SplitLine, FailsWithAMessageOnEmptyTextOrDelimiter) {
  const struct {
    const char* text;
    const char* delimiter;
    const char* message;
  } cases[] = {
      {"", ",", "Empty string!"},
      {"a,b", "", "Empty delimiter!"},
      {"", "", "Empty string!"},  // the text is checked first
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      splitLine(c.text, c.delimiter);
      // Without this line a call that returns normally would skip the handler and the case would
      // pass unchecked.
      ADD_FAILURE() << "no error raised";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

// What one reading leaves behind; an empty problem means the file was accepted.
struct Read {
  std::string echo;
  WeatherRecords records;
  std::string problem;
};

// The bytes go through a string stream, so no platform translates the line ends and a CR reaches
// the reader as written. The echo is taken only after the reader has returned, when it is
// complete.
Read readAll(const std::string& bytes) {
  std::istringstream file(bytes);
  std::ostringstream out;
  Read read;
  read.problem = readWeatherRecords(file, out, read.records);
  read.echo = out.str();
  return read;
}

// The echo ends each line with a bare LF, even where the input had CR LF or no line end at all, so
// "x,y" at the end of the file comes back as "x,y\n".
TEST(ReadWeatherRecords, LineEndsAndEmptyLines) {
  const WeatherRecords plain = {{"A", "C"}, {"x", "y"}};
  const struct {
    const char* what;
    std::string bytes;
    std::string echo;
    WeatherRecords records;
  } cases[] = {
      {"LF", "A,C\nx,y\n", "A,C\nx,y\n", plain},
      {"CR LF: same cells, same echo", "A,C\r\nx,y\r\n", "A,C\nx,y\n", plain},
      {"last line without a line end", "A,C\r\nx,y", "A,C\nx,y\n", plain},
      {"empty lines echoed, skipped", "\nA,C\n\r\n\nx,y\n", "\nA,C\n\n\nx,y\n", plain},
      {"a CR not before a LF is a byte of the cell",
       "A,C\nx,y\r",
       "A,C\nx,y\r\n",
       {{"A", "C"}, {"x", "y\r"}}},
      {"only the last CR belongs to the line end",
       "A,C\r\r\nx,y\n",
       "A,C\r\nx,y\n",
       {{"A", "C\r"}, {"x", "y"}}},
      {"blanks kept, echo as read", " A , C\nx ,,y\n", " A , C\nx ,,y\n", {{" A ", " C"}, {"x ", "y"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Read read = readAll(c.bytes);
    EXPECT_EQ(read.problem, "");
    EXPECT_EQ(read.echo, c.echo);
    EXPECT_EQ(read.records, c.records);
  }
}

TEST(ReadWeatherRecords, RejectsAFileThatCannotBeCountedAfterEchoingIt) {
  const struct {
    std::string bytes;
    const char* problem;
  } cases[] = {
      {"A,B,C\nx,y,z\nx,y\n", "Line 3: cell count 2 differs from the header's 3; file weather rejected!"},
      {"A,B,C\nx,y,z,w\n", "Line 2: cell count 4 differs from the header's 3; file weather rejected!"},
      {"A,B,C\nx,,z\n", "Line 2: cell count 2 differs from the header's 3; file weather rejected!"},
      {"A,B,C\n,,\n", "Line 2: cell count 0 differs from the header's 3; file weather rejected!"},
      // Line numbers count empty lines; only the first problem is named.
      {"A,B,C\n\nx|1,y,z\nx\n", "Line 3: a cell contains \"|\"; file weather rejected!"},
      {"A|B,C\nx,y\n", "Line 1: a cell contains \"|\"; file weather rejected!"},
      {",,\nx\n", "Line 1: the header has no cells; file weather rejected!"},
      {"", "File weather holds no header line!"},
      {"\n\r\n", "File weather holds no header line!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    const Read read = readAll(c.bytes);
    EXPECT_EQ(read.problem, c.problem);
    // Rows accepted before the problem are not kept either: in the first case the header and
    // "x,y,z" are valid, yet no record remains.
    EXPECT_TRUE(read.records.empty());
    EXPECT_EQ(std::count(read.echo.begin(), read.echo.end(), '\n'),
              std::count(c.bytes.begin(), c.bytes.end(), '\n'));
  }
}

}  // namespace
}  // namespace probtally
