// The entry of probtally and probtally2: read and echo, count, convert, reclassify, wait.
#include "run.hpp"

#include <filesystem>
#include <istream>
#include <ostream>
#include <system_error>
#include <utility>

#include "common/encoding.hpp"
#include "common/evaluation.hpp"
#include "common/files.hpp"
#include "common/number_format.hpp"
#include "common/run_state.hpp"
#include "common/text_template.hpp"
#include "probability_table.hpp"
#include "reclassification.hpp"
#include "table_report.hpp"
#include "texts.hpp"

namespace probtally {

namespace {

/// probtally2's ending: one character read from `in`, its code written with no newline.
void waitIfAsked(const Settings& settings, std::istream& in, std::ostream& out) {
  if (!settings.waitsForCharacter) return;
  out.flush();
  const int code = in.get();  // the character's code as an unsigned byte, -1 at end of input
  out << code << std::flush;
}

/// The run the command line asks for: on a table for a FILE operand or a table option, else the
/// weather file's.
int runAsAsked(const Settings& settings, common::Console& console, const common::Options& options) {
  const common::Steps steps = options.stepsOn(console.out);
  TableOptions table;
  if (const auto name = options.word("--class")) table.classColumn = common::argumentText(*name);
  if (const auto names = options.word("--ignore")) table.ignored = common::argumentText(*names);
  table.laplace = options.flag("--laplace");
  std::optional<std::filesystem::path> test;
  if (const auto file = options.word("--test")) test = std::filesystem::path(std::string(*file));
  if (options.operands.empty() && !test && !table.classColumn && !table.ignored && !table.laplace) {
    return run(settings, console.in, console.out, {}, steps);
  }
  // Without a FILE the table is the program's own weather file.
  const std::filesystem::path training = options.operands.empty()
                                             ? common::dataPath({settings.fileName})
                                             : std::filesystem::path(options.operands.front());
  return runTable(settings, training, test, table, console.in, console.out, console.err, steps);
}

}  // namespace

void classifyRecords(WeatherRecords records, std::ostream& out, const common::Steps& steps) {
  BayesTables tables;
  tables.weatherRecords = std::move(records);
  countFrequencies(tables);
  if (steps) tables.counts = tables.probabilityTable;  // the fractions behind each step's factors
  printCountsAndConditionals(tables, out);
  printProbabilities(tables, out);
  reclassifyRecords(tables, out, steps);
}

void classifyWeatherFile(std::istream& file, std::ostream& out, const common::Steps& steps) {
  out << text::kRawDataHeading << std::endl;
  WeatherRecords records;
  const std::string problem = readWeatherRecords(file, out, records);
  if (!problem.empty()) {
    out << problem << std::endl;
    return;
  }
  classifyRecords(std::move(records), out, steps);
}

int run(const Settings& settings, std::istream& in, std::ostream& out, const std::filesystem::path& folder,
        const common::Steps& steps) {
  common::useDefaultNumberFormat(out);
  const std::filesystem::path path = common::dataPath(folder, {settings.fileName});
  // A folder of that name opens on some systems and then reads as an empty file; it is no weather
  // file on any system.
  std::error_code error;
  common::InputFile file;
  if (!std::filesystem::is_directory(path, error)) {
    // Binary: a CR LF line end is taken apart by the reader, alike on every platform.
    file = common::openInputFile(path, std::ios::binary);
  }
  if (file.is_open()) {
    classifyWeatherFile(file, out, steps);
  } else {
    out << text::kFailToOpen << std::endl;
  }
  waitIfAsked(settings, in, out);
  return 0;
}

TableRun prepareTableRun(common::Table training, std::optional<common::Table> test,
                         const TableOptions& options) {
  TableRun run;
  run.training = std::move(training);
  run.layout = chooseColumns(run.training, options.classColumn, options.ignored);
  run.rows = codeTrainingRows(run.training, run.layout);
  run.model = trainModel(run.training, run.layout, run.rows, options.laplace);
  if (test) {
    run.test = std::move(test);
    run.testLayout = matchColumns(*run.test, run.model);
    run.testRows = codeTestRows(*run.test, run.testLayout, run.model);
  }
  return run;
}

void reportTableRun(const TableRun& run, std::ostream& out, const common::Steps& steps) {
  printTableEcho(run.training, out);
  printModelTables(run.model, out);
  common::ConfusionMatrix matrix(run.model.classes);
  if (run.test) {
    classifyTableRows(run.model, *run.test, run.testLayout, run.testRows,
                      common::fillFields(text::kTestRowsHeading, {run.test->name}), "test row", matrix, out,
                      steps);
  } else {
    classifyTableRows(run.model, run.training, run.layout, run.rows, text::kReclassifyHeading, "record",
                      matrix, out, steps);
  }
  matrix.print(out);
}

int runTable(const Settings& settings, const std::filesystem::path& training,
             const std::optional<std::filesystem::path>& test, const TableOptions& options, std::istream& in,
             std::ostream& out, std::ostream& err, const common::Steps& steps) {
  common::useDefaultNumberFormat(out);
  // Every file is read and checked before a line is written.
  TableRun prepared;
  try {
    common::Table trainingTable = common::readTable(training);
    std::optional<common::Table> testTable;
    if (test) testTable = common::readTable(*test);
    prepared = prepareTableRun(std::move(trainingTable), std::move(testTable), options);
  } catch (const common::TableError& error) {
    err << settings.name << ": " << error.what() << std::endl;
    return 1;
  }
  reportTableRun(prepared, out, steps);
  waitIfAsked(settings, in, out);
  return 0;
}

int runOnConsole(common::Console& console, const common::Options& options) {
  return runAsAsked(kProbtallySettings, console, options);
}

int runOnConsole2(common::Console& console, const common::Options& options) {
  return runAsAsked(kProbtally2Settings, console, options);
}

}  // namespace probtally
