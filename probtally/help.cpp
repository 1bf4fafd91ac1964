// The help texts of probtally and probtally2: one program, two file names.
#include "help.hpp"

#include <string>
#include <string_view>

namespace probtally {
namespace {

/// The input rules and the output, the same for both programs but for the file, the ending and
/// the examples.
std::string details(std::string_view file, std::string_view ending, std::string_view examples) {
  // The first piece is a std::string so that each + builds a string, and the views are converted
  // because they are joined to one. Neighbouring literals without a + merge into a single literal.
  // `file` goes in twice: as the input of the plain run, and as the table when only table options
  // are given, the way runAsAsked picks it. `ending` must come without a final line end, since the
  // blank line after it is added here, while `examples` must bring its own. The {samples} marks
  // pass through unchanged.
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
         "A learner's own table: name a CSV or ARFF file (FILE), or give --test, --class, --ignore\n"
         "or --laplace (the table is then " +
         std::string(file) +
         " itself). CSV has a header row of column names\n"
         "and cells separated by commas; a cell in double quotes may hold commas, quotes and line\n"
         "ends. ARFF has @relation, @attribute and @data lines. The class column is the last one,\n"
         "or the one --class names; --ignore leaves the columns it names out. Every column is taken\n"
         "as nominal: each distinct cell, as written, is a value (in a numeric column too: 1 and\n"
         "1.0 are two values). The report is the one above, the table echoed as CSV lines, the\n"
         "counts as whole numbers; then, for the training rows classified again or, with --test\n"
         "FILE, for the rows of FILE (its columns found by the training table's column names), the\n"
         "lines\n"
         "  accuracy: C of N test rows (P %)\n"
         "  cannot classify: U\n"
         "and the confusion matrix (rows: actual class, columns: predicted class), classes in order\n"
         "of first appearance in the training table. A row whose products are all 0 is one that\n"
         "cannot be classified.\n"
         "\n"
         "Missing values (an unquoted ?) are left out: a training row's missing value is counted\n"
         "only under its key Aj=?|T=c in the counts, so a conditional is the value's count / the\n"
         "rows of the class that know the attribute; a row's missing value is no factor of its\n"
         "products; a training row whose class is missing is not counted, and no row whose class is\n"
         "missing is scored. A value the training never saw has the conditional 0.\n"
         "\n"
         "With --laplace every conditional is smoothed by adding one: (count + 1) / (rows of the\n"
         "class that know the attribute + the number of values the attribute takes in the training\n"
         "rows), every value with every class, the priors unsmoothed; a value the training never\n"
         "saw counts as one value more: 1 / (rows + values + 1).\n"
         "\n"
         "A table that cannot be read or used (a malformed line, a column named that it lacks, a\n"
         "class column of one class) prints one line naming the file and the line on standard\n"
         "error and ends the run with status 1; nothing is computed.\n"
         "\n"
         "With --steps each record's line follows its products, factor by factor: each factor as\n"
         "the fraction of counts it is with its value (P(Play=no) = 5/14 = 0.357143), the product\n"
         "of those fractions, and the class chosen; where two products print alike at six digits,\n"
         "their digits and the distance between them in ulp tell them apart.\n"
         "\n"
         "Examples:\n" +
         std::string(examples);
}

// This string is built when the program starts, and such strings are initialised in the order they
// are defined in a source file, so it must stay above kProgramInfo, which takes it. The ending
// speaks of the plain weather run: there run writes the message to standard output and still
// returns 0, whereas a TableError in runTable gives a line on standard error and status 1.
const std::string kDetails =
    details("weather.csv", "A missing file is reported as \"Fail to open file weather!\".",
            "  probtally -C {samples} --steps\n"
            "the 14 records of the play-tennis table, every product worked as fractions;\n"
            "  probtally {samples}/weather.arff\n"
            "the same table as ARFF: the same report, then the accuracy on its own rows, 13 of 14;\n"
            "  probtally --laplace {samples}/vote.arff --test {samples}/vote-test.arff\n"
            "smoothed votes with missing values, scored on a test file;\n"
            "  probtally --class Outlook --ignore Windy {samples}/weather.csv\n"
            "the outlook foretold from temperature, humidity and play.\n");

// The wait described here is waitIfAsked, the last step of both run and runTable; a table error
// returns 1 before it, so there is no wait then. The code is what in.get() returns, one byte as an
// unsigned number, so a two-byte GBK character gives the code of its first byte and the second
// stays unread. The line breaks are placed by hand, as details does no wrapping.
const std::string kDetails2 =
    details("weather.txt",
            "At the end it waits for a character and Enter on standard\n"
            "input and writes the code of the first byte read (the character in GBK in both text modes:\n"
            "10 for Enter alone, -1 at the end of input), with no line end.",
            "  probtally2 -C {samples}\n"
            "the same table saved with CR LF line ends, then the wait;\n"
            "  probtally2 --ignore name {samples}/animals.csv --test {samples}/animals-test.csv\n"
            "four classes, without the column of the animals' names, scored on animals the training\n"
            "never saw, then the wait.\n");

// Both programs share this list. The names must match the strings runAsAsked asks for, and giving
// one of them is enough to leave the plain weather run: --laplace alone sends the program's own
// weather file through runTable. The kWord options carry a value, read with options.word;
// --laplace is read with options.flag and so has no valueName. The initialisers must keep the
// order in which ProgramOption declares its members.
const std::vector<common::ProgramOption> kOptions = {
    {.name = "--test",
     .valueName = "FILE",
     .help = "classify the rows of FILE (CSV or ARFF) and score them",
     .kind = common::OptionKind::kWord},
    {.name = "--class",
     .valueName = "NAME",
     .help = "the class column (default: the last)",
     .kind = common::OptionKind::kWord},
    {.name = "--ignore",
     .valueName = "LIST",
     .help = "leave out the columns of LIST: NAME[,NAME...]",
     .kind = common::OptionKind::kWord},
    {.name = "--laplace", .help = "smooth the conditionals by adding one", .kind = common::OptionKind::kFlag},
};

}  // namespace

// The extern declaration in help.hpp gives this constant external linkage; without it a const at
// namespace scope could not be reached from main.cpp. The limit of one operand fits runAsAsked,
// which reads only the first. The texts are ready by the time main runs, but an initialiser in
// another source file must not count on them, as the order between files is not fixed.
const common::ProgramInfo kProgramInfo{
    .name = "probtally",
    .summary = "Naive Bayes on a weather table: counts, probabilities, and every record classified again.",
    .details = kDetails,
    .options = kOptions,
    .operands = "[FILE]",
    .maxOperands = 1,
    .samples = "probtally",
};

// main2.cpp pairs this with runOnConsole2. The file name here and in kDetails2 is only text: the
// file opened is settings.fileName from kProbtally2Settings, so the two must be changed together.
const common::ProgramInfo kProgramInfo2{
    .name = "probtally2",
    .summary = "Naive Bayes on a weather table (weather.txt), then a wait for one character.",
    .details = kDetails2,
    .options = kOptions,
    .operands = "[FILE]",
    .maxOperands = 1,
    .samples = "probtally",
};

}  // namespace probtally
