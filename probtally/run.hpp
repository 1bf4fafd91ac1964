// One whole run of probtally or probtally2, as their mains do it.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>

#include "common/steps.hpp"

namespace probtally {

/// What tells the two programs apart.
struct Settings {
  std::u8string_view fileName;  // the weather file, in the working folder
  bool waitsForCharacter;       // at the end, read one character from the input and write its code
};

/// From the heading on: echoes `file` under "读取原始数据如下:", then prints the counts, the
/// probabilities and the reclassification. A file that cannot be counted (no header, a record of
/// the wrong number of cells, a cell holding "|") prints one line saying why after the echo, and
/// nothing is counted. With `steps` on, the reclassification also shows its products.
void classifyWeatherFile(std::istream& file, std::ostream& out, const common::Steps& steps = {});

/// Opens the settings' file in `folder` ("" for the working folder) and classifies it; a file that
/// does not open, or is a folder, prints "Fail to open file weather!". The file is read as GBK
/// text: a UTF-8 file (marked by a byte-order mark, or in UTF-8 mode valid UTF-8) is converted.
/// Then, when the settings ask for it, reads one character from `in` and writes its code with no
/// newline (-1 at the end of input). Returns 0, the exit status.
int run(const Settings& settings, std::istream& in, std::ostream& out, const std::filesystem::path& folder,
        const common::Steps& steps = {});

}  // namespace probtally
