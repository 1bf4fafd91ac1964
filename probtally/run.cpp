// The entry of probtally and probtally2: read and echo, count, convert, reclassify, wait.
#include "run.hpp"

#include <filesystem>
#include <istream>
#include <ostream>
#include <system_error>
#include <utility>

#include "common/files.hpp"
#include "common/number_format.hpp"
#include "probability_table.hpp"
#include "reclassification.hpp"
#include "texts.hpp"

namespace probtally {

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
  if (settings.waitsForCharacter) {
    out.flush();
    const int code = in.get();  // the character's code as an unsigned byte, -1 at end of input
    out << code << std::flush;
  }
  return 0;
}

int runOnConsole(common::Console& console, const common::Options& options) {
  return run(kProbtallySettings, console.in, console.out, {}, options.stepsOn(console.out));
}

int runOnConsole2(common::Console& console, const common::Options& options) {
  return run(kProbtally2Settings, console.in, console.out, {}, options.stepsOn(console.out));
}

}  // namespace probtally
