// One whole run of probtally or probtally2, the settings that tell them apart, and their entries
// under common::runProgram.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>

#include "common/program.hpp"
#include "common/steps.hpp"
#include "weather_records.hpp"

namespace probtally {

/// What tells the two programs apart.
struct Settings {
  std::u8string_view fileName;  // the weather file, in the working folder
  bool waitsForCharacter;       // at the end, read one character from the input and write its code
};

/// probtally: weather.csv (the home platform's .\weather.csv, in the working folder), no wait.
inline constexpr Settings kProbtallySettings{.fileName = u8"weather.csv", .waitsForCharacter = false};
/// probtally2: weather.txt, then the wait for one character.
inline constexpr Settings kProbtally2Settings{.fileName = u8"weather.txt", .waitsForCharacter = true};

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

/// probtally under common::runProgram: the run with kProbtallySettings on the console, with its
/// steps for --steps.
int runOnConsole(common::Console& console, const common::Options& options);

/// probtally2 under common::runProgram: the same with kProbtally2Settings.
int runOnConsole2(common::Console& console, const common::Options& options);

}  // namespace probtally
