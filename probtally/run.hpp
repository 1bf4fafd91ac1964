// One whole run of probtally or probtally2, the settings that tell them apart, and their entries
// under common::runProgram.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "common/program.hpp"
#include "common/steps.hpp"
#include "common/table.hpp"
#include "table_model.hpp"
#include "weather_records.hpp"

namespace probtally {

/// What tells the two programs apart.
struct Settings {
  std::string_view name;        // the program's name, which starts its messages
  std::u8string_view fileName;  // the weather file, in the working folder
  bool waitsForCharacter;       // at the end, read one character from the input and write its code
};

/// probtally: weather.csv (the home platform's .\weather.csv, in the working folder), no wait.
inline constexpr Settings kProbtallySettings{
    .name = "probtally", .fileName = u8"weather.csv", .waitsForCharacter = false};
/// probtally2: weather.txt, then the wait for one character.
inline constexpr Settings kProbtally2Settings{
    .name = "probtally2", .fileName = u8"weather.txt", .waitsForCharacter = true};

/// The method on records as readWeatherRecords accepts them (a header of at least one cell, every
/// data record as long, no cell holding "|"), however they were read: prints the counts, the
/// probabilities and the reclassification; with `steps` on, the reclassification also shows its
/// products.
void classifyRecords(WeatherRecords records, std::ostream& out, const common::Steps& steps = {});

/// From the heading on: echoes `file` under "读取原始数据如下:", then classifies its records. A file
/// that cannot be counted (no header, a record of the wrong number of cells, a cell holding "|")
/// prints one line saying why after the echo, and nothing is counted.
void classifyWeatherFile(std::istream& file, std::ostream& out, const common::Steps& steps = {});

/// Opens the settings' file in `folder` ("" for the working folder) and classifies it; a file that
/// does not open, or is a folder, prints "Fail to open file weather!". The file is read as GBK
/// text: a UTF-8 file (marked by a byte-order mark, or in UTF-8 mode valid UTF-8) is converted.
/// Then, when the settings ask for it, reads one character from `in` and writes its code with no
/// newline (-1 at the end of input). Returns 0, the exit status.
int run(const Settings& settings, std::istream& in, std::ostream& out, const std::filesystem::path& folder,
        const common::Steps& steps = {});

/// What a run on a learner's table is asked for besides its files.
struct TableOptions {
  std::optional<std::string> classColumn;  // --class NAME; the last column without it
  std::optional<std::string> ignored;      // --ignore NAME[,NAME...]
  bool laplace = false;                    // --laplace
};

/// A run on a learner's table made ready: every file read and checked, the model trained.
struct TableRun {
  common::Table training;
  TableLayout layout;
  CodedRows rows;
  TableModel model;
  std::optional<common::Table> test;
  TableLayout testLayout;
  CodedRows testRows;
};

/// Chooses the columns, codes the rows, counts the training rows and finds the model's columns in
/// the test table. Throws common::TableError for a table that cannot be used.
TableRun prepareTableRun(common::Table training, std::optional<common::Table> test,
                         const TableOptions& options);

/// The report of a run made ready: the training table echoed, its counts and probabilities, the
/// rows classified (those of the test table, else the training rows again), then the accuracy
/// line and the confusion matrix.
void reportTableRun(const TableRun& run, std::ostream& out, const common::Steps& steps = {});

/// Reads the table `training` (and `test`), both CSV or ARFF, and reports on them; then, when the
/// settings ask for it, the wait for one character. A file that cannot be read or used prints its
/// one line "<program>: <message>" on `err` and returns 1 at once, nothing written on `out`;
/// otherwise returns 0.
int runTable(const Settings& settings, const std::filesystem::path& training,
             const std::optional<std::filesystem::path>& test, const TableOptions& options, std::istream& in,
             std::ostream& out, std::ostream& err, const common::Steps& steps = {});

/// probtally under common::runProgram: the run with kProbtallySettings on the console, with its
/// steps for --steps; a run on a table for a FILE operand, --test, --class, --ignore or --laplace.
int runOnConsole(common::Console& console, const common::Options& options);

/// probtally2 under common::runProgram: the same with kProbtally2Settings.
int runOnConsole2(common::Console& console, const common::Options& options);

}  // namespace probtally
