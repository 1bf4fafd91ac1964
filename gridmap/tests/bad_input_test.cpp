// Whole runs of gridmap on input files as users hand them in: damaged, truncated, oddly encoded.
// The reader takes 910 "%d" numbers from each file; what it could not read stays as it was, so every
// row states the values it must have read, and where those are the sample letters or 26 zero
// patterns, the whole run must match the golden run worked out for them.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/files.hpp"
#include "common/testing/support.hpp"
#include "data_files.hpp"
#include "letter_map.hpp"
#include "run.hpp"

namespace gridmap {
namespace {

namespace fs = std::filesystem;
using common::testing::readFile;
using common::testing::readTextFile;
using common::testing::utf8ToGbk;
using common::testing::withLineEnds;
using common::testing::WorkingFolder;
using common::testing::writeFile;

constexpr int kValueCount = kLetterCount * kPatternSize;  // 910
const fs::path kSource = GRIDMAP_SOURCE_DIR;

fs::path inputFile(const char8_t* name) {
  return common::dataPath({names::kDataFolder, names::kInputFolder, name});
}
fs::path outputFile(const char8_t* name) {
  return common::dataPath({names::kDataFolder, names::kOutputFolder, name});
}
fs::path inputFile(const fs::path& base, const char8_t* name) {
  return common::dataPath(base, {names::kDataFolder, names::kInputFolder, name});
}
fs::path outputFile(const fs::path& base, const char8_t* name) {
  return common::dataPath(base, {names::kDataFolder, names::kOutputFolder, name});
}

std::string sampleInput(const char8_t* name) { return readFile(inputFile(kSource / "samples", name)); }
const std::string& sampleLetters() {
  static const std::string bytes = sampleInput(names::kTrainingInput);
  return bytes;
}
const std::string& distortedLetters() {
  static const std::string bytes = sampleInput(names::kNonStandardInput);
  return bytes;
}

// The numbers of a clean file, read with the stream library rather than the program's reader.
std::vector<int> numbersOf(const std::string& text) {
  std::istringstream in(text);
  std::vector<int> values;
  for (int value = 0; in >> value;) values.push_back(value);
  return values;
}

// The first `count` of `values`, the rest of the 910 zero: what a run reads from a file cut short.
std::vector<int> firstThenZero(const std::vector<int>& values, std::size_t count) {
  std::vector<int> read(kValueCount, 0);
  std::copy(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count), read.begin());
  return read;
}

// `values` written five to a line, a blank line after every pattern.
std::string fileOf(const std::vector<int>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += std::to_string(values[i]);
    text += i % kPatternCols == kPatternCols - 1 ? "\n" : " ";
    if (i % kPatternSize == kPatternSize - 1) text += "\n";
  }
  return text;
}

// The first `count` of `values` as a file cut right after them.
std::string firstFile(const std::vector<int>& values, std::size_t count) {
  return fileOf(std::vector<int>(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count)));
}

// The pattern echo the run must write for the 910 values read.
std::string echoOf(const std::vector<int>& values) {
  std::string text;
  for (int p = 0; p < kLetterCount; ++p) {
    text += static_cast<char>('A' + p);
    text += "\n\n";
    for (int a = 0; a < kPatternRows; ++a) {
      for (int b = 0; b < kPatternCols; ++b)
        text += std::to_string(values[p * kPatternSize + a * kPatternCols + b]) + " ";
      text += "\n";
    }
    text += "\n\n\n";
  }
  return text;
}

const char8_t* const kResultFiles[] = {
    names::kPatternEcho,    names::kInitialWeights, names::kIterationCounts, names::kAllWeights,
    names::kWinningWeights, names::kWinners,        names::kStandardReport,  names::kNonStandardReport};

// A run in its own working folder, kept for the checks until the object goes away.
struct Run {
  WorkingFolder folder;
  std::string console;
  int status = -1;

  std::string result(const char8_t* name) const { return readTextFile(outputFile(name)); }
};

// One run with these input files (no non-standard file: it is left missing) and an output folder.
std::unique_ptr<Run> runOn(const std::string& training, const std::optional<std::string>& nonStandard) {
  auto run = std::make_unique<Run>();
  writeFile(inputFile(names::kTrainingInput), training);
  if (nonStandard) writeFile(inputFile(names::kNonStandardInput), *nonStandard);
  fs::create_directories(outputFile(u8""));
  std::ostringstream out;
  run->status = gridmap::run(out);
  run->console = out.str();
  return run;
}

// The whole run matches the golden run in tests/golden/<folder>: console and every result file.
void expectGolden(const Run& run, const char* folder) {
  const fs::path golden = kSource / "tests" / "golden" / folder;
  EXPECT_EQ(run.console, utf8ToGbk(readFile(golden / "stdout.txt")));
  for (const char8_t* name : kResultFiles) {
    SCOPED_TRACE(reinterpret_cast<const char*>(name));
    EXPECT_EQ(run.result(name), utf8ToGbk(readFile(outputFile(golden / "files", name))));
  }
}

// The report lines, "X's winner is Node[r][c]" each.
std::vector<std::string> reportLines(const std::string& report) {
  std::vector<std::string> lines;
  std::istringstream in(report);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

constexpr const char* kZeroLetters = "empty_input";  // 26 zero patterns, nothing else read
constexpr const char* kSampleLetters = "sample";     // the sample letters and their distortions

struct Row {
  const char* shows;
  std::string training;                    // input.txt
  std::optional<std::string> nonStandard;  // 非标准数据测试.txt; none: missing, created empty
  std::vector<int> read;                   // the 910 values the training file must yield
  const char* golden;                      // the golden run the whole run must match, if any
};

std::vector<Row> rows() {
  const std::vector<int> sample = numbersOf(sampleLetters());
  const std::vector<int> zero(kValueCount, 0);
  const std::string bom = "\xEF\xBB\xBF";
  const std::string megabyte(std::size_t{1} << 20, ' ');
  const std::string digits(std::size_t{1} << 20, '7');
  std::vector<int> afterLongNumber = firstThenZero(sample, kValueCount - 1);
  afterLongNumber.insert(afterLongNumber.begin(), INT_MAX);
  afterLongNumber.pop_back();
  std::vector<int> negated = sample;
  for (int& value : negated) value = -value;

  return {
      // Nothing to read: every letter is the zero pattern, as in the golden run on empty files.
      {"an empty file", "", std::nullopt, zero, kZeroLetters},
      {"only white space of every kind, 1 MB of it", " \t\r\n\v\f" + megabyte, std::nullopt, zero,
       kZeroLetters},
      {"a byte-order mark and nothing else", bom, std::nullopt, zero, kZeroLetters},
      // A byte-order mark at the start of either file is skipped, as editors add one unasked.
      {"byte-order marks before both files", bom + sampleLetters(), bom + distortedLetters(), sample,
       kSampleLetters},
      // Only a whole mark is one: a cut one is text that stops the reading. A mark is invisible, no
      // text, wherever it stands: a second one (two files joined) is dropped as well.
      {"half a byte-order mark", "\xEF\xBB" + sampleLetters(), std::nullopt, zero, kZeroLetters},
      {"two byte-order marks", bom + bom + sampleLetters(), std::nullopt, sample, nullptr},
      // Line ends are white space like any other.
      {"CR LF line ends", withLineEnds(sampleLetters(), {"\r\n"}), withLineEnds(distortedLetters(), {"\r\n"}),
       sample, kSampleLetters},
      {"lone CR line ends", withLineEnds(sampleLetters(), {"\r"}), withLineEnds(distortedLetters(), {"\r"}),
       sample, kSampleLetters},
      {"mixed line ends", withLineEnds(sampleLetters(), {"\n", "\r\n", "\r"}),
       withLineEnds(distortedLetters(), {"\n", "\r\n", "\r"}), sample, kSampleLetters},
      {"a 1 MB line of blanks before the letters", megabyte + sampleLetters(), megabyte + distortedLetters(),
       sample, kSampleLetters},
      {"numbers after the 910th are left unread", sampleLetters() + "1 1 1 0\n", distortedLetters() + "9 9\n",
       sample, kSampleLetters},
      // A NUL byte, or any byte that starts no number, stops every later read: the rest stays 0.
      {"a NUL byte first", std::string(1, '\0') + sampleLetters(), std::nullopt, zero, kZeroLetters},
      {"a NUL byte after 100 numbers", firstFile(sample, 100) + '\0' + sampleLetters(), std::nullopt,
       firstThenZero(sample, 100), nullptr},
      {"a 1 MB word of letters", std::string(std::size_t{1} << 20, 'x'), std::nullopt, zero, kZeroLetters},
      {"invalid UTF-8 after one pattern", firstFile(sample, 35) + "\xC3\x28\xFF " + sampleLetters(),
       std::nullopt, firstThenZero(sample, 35), nullptr},
      {"invalid GBK (a lead byte without its trail) first", "\x81\x20" + sampleLetters(), std::nullopt, zero,
       kZeroLetters},
      {"UTF-16 text with its byte-order mark",
       std::string("\xFF\xFE"
                   "1\0 \0"
                   "0\0",
                   8),
       std::nullopt, zero, kZeroLetters},
      // Numbers beyond int are read as its nearest limit; a 1 MB number is one number.
      {"a 1 MB number, then the letters", digits + "\n" + sampleLetters(), std::nullopt, afterLongNumber,
       nullptr},
      {"negative values", fileOf(negated), std::nullopt, negated, nullptr},
      // Cut short at any stage: what was read stays, the rest is 0.
      {"cut after the first number", firstFile(sample, 1), std::nullopt, firstThenZero(sample, 1), nullptr},
      {"cut after the first pattern", firstFile(sample, 35), std::nullopt, firstThenZero(sample, 35),
       nullptr},
      {"cut in the middle of the 14th pattern", firstFile(sample, 472), std::nullopt,
       firstThenZero(sample, 472), nullptr},
      {"cut one number short", firstFile(sample, 909), std::nullopt, firstThenZero(sample, 909), nullptr},
      {"cut inside a number (12 345 6789)", "12 345 67", std::nullopt, firstThenZero({12, 345, 67}, 3),
       nullptr},
      {"cut after a sign", "12 -", std::nullopt, firstThenZero({12}, 1), nullptr},
  };
}

TEST(BadInput, EveryRowRunsToItsEndWithWhatItCouldRead) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.shows);
    const auto run = runOn(row.training, row.nonStandard);
    EXPECT_EQ(run->status, 0);
    EXPECT_EQ(run->result(names::kPatternEcho), echoOf(row.read));
    if (row.golden != nullptr) {
      expectGolden(*run, row.golden);
    } else {
      // Trained on whatever was read: 96 nodes listed, then the taken ones, then one end of line.
      EXPECT_EQ(run->console.rfind("\n\n\n", 0), 0u);
      EXPECT_EQ(run->console.back(), '\n');
      EXPECT_EQ(run->console.find("Can not open input file!"), std::string::npos);
      EXPECT_EQ(reportLines(run->result(names::kStandardReport)).size(), 26u);
    }
    if (!row.nonStandard) {
      // The missing non-standard file is created empty, so the standard report is repeated.
      EXPECT_EQ(readFile(inputFile(names::kNonStandardInput)), "");
      EXPECT_EQ(run->result(names::kNonStandardReport), run->result(names::kStandardReport));
    }
  }
}

// The fixture's letters read back for the checks above; the rows mean nothing if this breaks.
TEST(BadInput, TheSampleFilesHold910NumbersEach) {
  EXPECT_EQ(numbersOf(sampleLetters()).size(), 910u);
  EXPECT_EQ(numbersOf(distortedLetters()).size(), 910u);
}

// Values beyond int, read as INT_MAX and INT_MIN (neighbouring letters thus opposite). 80 passes of
// the decaying rate leave at least 2e-8 of a weight's distance to its letter, about 43 of 2^31, so
// every squared distance stays above 35 x 43^2 = 64715, never under the bound 1000: no letter wins
// a node, each records 81 passes (26 x 81 = 2106 in all), and recognition keeps the first winner,
// Node[1][1].
TEST(BadInput, NumbersBeyondIntTrainNoNodeWithoutOverflowing) {
  std::string training;
  std::vector<int> read;
  const char* const kHuge[] = {"99999999999", "-2147483649", "2147483648", "-99999999999999999999999"};
  for (int i = 0; i < kValueCount; ++i) {
    training += std::string(kHuge[i % 4]) + (i % 5 == 4 ? "\n" : " ");
    read.push_back(i % 2 == 0 ? INT_MAX : INT_MIN);
  }
  const auto run = runOn(training, training);
  EXPECT_EQ(run->status, 0);
  EXPECT_EQ(run->result(names::kPatternEcho), echoOf(read));

  std::string counts;
  std::string report;
  for (int p = 0; p < kLetterCount; ++p) {
    const char letter = static_cast<char>('A' + p);
    counts += letter + utf8ToGbk(" 迭代81次！\n\n");
    report += letter + std::string("'s winner is Node[1][1]\n\n");
  }
  EXPECT_EQ(run->result(names::kIterationCounts), counts + utf8ToGbk("整个训练过程共迭代2106次！\n\n"));
  EXPECT_EQ(run->result(names::kWinners), "");
  EXPECT_EQ(run->result(names::kStandardReport), report);
  EXPECT_EQ(run->result(names::kNonStandardReport), report);
  EXPECT_EQ(run->console.find("nan"), std::string::npos);
  EXPECT_EQ(run->console.find("inf"), std::string::npos);
}

// A non-standard file cut in the 14th pattern: the 13 whole distorted letters are recognised as in
// the sample run, the 12 letters after the cut keep their training pattern and so their standard
// line; the cut letter is a mix of both and is only required to be reported.
TEST(BadInput, ACutNonStandardFileKeepsTheTrainingLettersAfterTheCut) {
  const std::vector<int> distorted = numbersOf(distortedLetters());
  const auto run = runOn(sampleLetters(), firstFile(distorted, 472));
  EXPECT_EQ(run->status, 0);
  const fs::path golden = kSource / "tests" / "golden" / "sample" / "files";
  const auto standard = reportLines(utf8ToGbk(readFile(outputFile(golden, names::kStandardReport))));
  const auto nonStandard = reportLines(utf8ToGbk(readFile(outputFile(golden, names::kNonStandardReport))));
  const auto lines = reportLines(run->result(names::kNonStandardReport));
  ASSERT_EQ(lines.size(), 26u);
  for (int p = 0; p < kLetterCount; ++p) {
    SCOPED_TRACE(p);
    if (p < 13) {
      EXPECT_EQ(lines[p], nonStandard[p]);
    } else if (p > 13) {
      EXPECT_EQ(lines[p], standard[p]);
    }
  }
  EXPECT_EQ(lines[13].rfind("N's winner is Node[", 0), 0u);
}

// Non-standard files from which nothing can be read leave the training letters in place: the
// non-standard report repeats the standard one line for line.
TEST(BadInput, AnUnreadableNonStandardFileRepeatsTheStandardReport) {
  const std::string cases[] = {
      "",                                                // empty
      " \r\n\r \n",                                      // white space only
      "\xEF\xBB\xBF",                                    // a byte-order mark only
      std::string(1, '\0') + distortedLetters(),         // a NUL byte first
      "\xB7\xC7\xB1\xEA\xD7\xBC " + distortedLetters(),  // Chinese text (GBK) before the numbers
      "\x80\xFF\xFE" + distortedLetters(),               // bytes valid in neither GBK nor UTF-8
      std::string(std::size_t{1} << 20, '-'),            // a 1 MB line of signs
  };
  for (const std::string& nonStandard : cases) {
    SCOPED_TRACE(nonStandard.substr(0, 8));
    const auto run = runOn(sampleLetters(), nonStandard);
    EXPECT_EQ(run->status, 0);
    const std::string standard = run->result(names::kStandardReport);
    EXPECT_EQ(reportLines(standard).size(), 26u);
    EXPECT_EQ(run->result(names::kNonStandardReport), standard);
  }
}

// A training input that is a folder cannot be opened: the message alone, status 0, no result file.
TEST(BadInput, ATrainingInputThatIsAFolderGivesOnlyTheMessage) {
  WorkingFolder folder;
  fs::create_directories(inputFile(names::kTrainingInput));
  fs::create_directories(outputFile(u8""));
  std::ostringstream out;
  EXPECT_EQ(run(out), 0);
  EXPECT_EQ(out.str(), "Can not open input file!\n");
  EXPECT_TRUE(fs::is_empty(outputFile(u8"")));
}

}  // namespace
}  // namespace gridmap
