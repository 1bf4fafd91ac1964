// The help texts of probtally and probtally2: one program, two file names.
#include "help.hpp"

#include <string>
#include <string_view>

namespace probtally {
namespace {

/// The input rules and the output, the same for both programs but for the file and the ending.
std::string details(std::string_view file, std::string_view ending, std::string_view example) {
  return "Input: the file " + std::string(file) +
         " in the working folder (or in DIR with -C DIR), a table of records:\n"
         "  - the first line is the header: the column titles, separated by commas;\n"
         "  - every other line is one record, its cells separated by commas, as many as the header\n"
         "    has; the last column is the class, every other column an attribute;\n"
         "  - a cell is taken exactly as written, blanks included; no cell may contain \"|\";\n"
         "  - an empty cell cannot be written: two commas in a row, or a comma at either end, give\n"
         "    no cell, and a record with a cell too few or too many is refused (its line is named\n"
         "    and nothing is counted); empty lines are echoed and skipped;\n"
         "  - line ends LF or CR LF; the text GBK, or UTF-8 with a byte-order mark, or UTF-8\n"
         "    without one when the text mode is UTF-8 (see SUITE_TEXT below).\n"
         "\n"
         "Output, to standard output only (no file is written): the file as read; the count under\n"
         "every key, in byte order of the keys: each class (key Play=no, the class title and a\n"
         "class) and each attribute value with each class (key Outlook=Sunny|Play=no); the same keys\n"
         "as probabilities: the prior of each class (its count / the number of records) and the\n"
         "conditional of each value (its count / the class's count), without smoothing; then every\n"
         "record classified again: the product of the prior and the record's conditionals for each\n"
         "class, and the class with the largest product (the first in byte order on a tie, none\n"
         "when every product is 0). " +
         std::string(ending) +
         "\n"
         "\n"
         "With --steps each record's line follows its products, factor by factor with the keys they\n"
         "come from, and the class chosen.\n"
         "\n"
         "Example:\n  " +
         std::string(example) + "\n";
}

const std::string kDetails =
    details("weather.csv", "A missing file is reported as \"Fail to open file weather!\".",
            "probtally -C probtally/samples --steps    the 14 records of the play-tennis table");

const std::string kDetails2 =
    details("weather.txt",
            "At the end it reads one character from standard input and\n"
            "writes its code (10 for Enter, -1 at the end of input).",
            "probtally2 -C probtally/samples    the same table saved with CR LF line ends");

}  // namespace

const common::ProgramInfo kProgramInfo{
    .name = "probtally",
    .summary = "Naive Bayes on a weather table: counts, probabilities, and every record classified again.",
    .details = kDetails,
    .options = {},
};

const common::ProgramInfo kProgramInfo2{
    .name = "probtally2",
    .summary = "Naive Bayes on a weather table (weather.txt), then a wait for one character.",
    .details = kDetails2,
    .options = {},
};

}  // namespace probtally
