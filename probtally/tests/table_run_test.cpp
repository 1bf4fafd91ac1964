// Whole table runs of both programs in a private working folder, as the command line asks for
// them: the weather file through the table reader, the wait of probtally2, every file refused with
// its one line and status 1 before anything is written, and names typed in UTF-8.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "common/run_state.hpp"
#include "common/testing/support.hpp"
#include "report.hpp"
#include "run.hpp"

namespace probtally {
namespace {

using common::testing::gbkToUtf8;
using common::testing::TempDir;
using common::testing::WorkingFolder;
using common::testing::writeFile;

const char kPlayTennis[] =
    "Outlook,Temperature,Humidity,Windy,Play\n"
    "Sunny,Hot,High,False,no\nSunny,Hot,High,True,no\nOvercast,Hot,High,False,yes\n"
    "Rainy,Mild,High,False,yes\nRainy,Cool,Normal,False,yes\nRainy,Cool,Normal,True,no\n"
    "Overcast,Cool,Normal,True,yes\nSunny,Mild,High,False,no\nSunny,Cool,Normal,False,yes\n"
    "Rainy,Mild,Normal,False,yes\nSunny,Mild,Normal,True,yes\nOvercast,Mild,High,True,yes\n"
    "Overcast,Hot,Normal,False,yes\nRainy,Mild,High,True,no\n";

// The classic reclassification gets 13 of the 14 days right: the sixth (Rainy Cool Normal True,
// no) goes to yes, 0.00342857 against 0.015873.
const char kPlayTennisEvaluation[] =
    "accuracy: 13 of 14 test rows (92.8571 %)\n"
    "cannot classify: 0\n"
    "confusion matrix (rows: actual class, columns: predicted class):\n"
    "     no  yes\n"
    "no    4    1\n"
    "yes   0    9\n";

struct Outcome {
  int status = 0;
  std::string out;
  std::string err;
  std::string inputLeft;  // what the run did not read from its input
};

Outcome runTableIn(const Settings& settings, const std::filesystem::path& training,
                   const std::optional<std::filesystem::path>& test, const TableOptions& options,
                   const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  Outcome outcome;
  outcome.status = runTable(settings, training, test, options, in, out, err);
  outcome.out = gbkToUtf8(out.str());
  outcome.err = gbkToUtf8(err.str());
  outcome.inputLeft = std::string(std::istreambuf_iterator<char>(in), {});
  return outcome;
}

TEST(TableRun, TheWeatherFileGivesTheClassicReportThenItsEvaluation) {
  TempDir folder;
  writeFile(folder.path() / "weather.csv", kPlayTennis);
  std::istringstream none;
  std::ostringstream classic;
  run(kProbtallySettings, none, classic, folder.path());

  const Outcome table = runTableIn(kProbtallySettings, folder.path() / "weather.csv", std::nullopt, {}, "x");
  EXPECT_EQ(table.status, 0);
  EXPECT_EQ(table.out, gbkToUtf8(classic.str()) + kPlayTennisEvaluation);
  EXPECT_EQ(table.err, "");
  EXPECT_EQ(table.inputLeft, "x");  // probtally does not wait
}

TEST(TableRun, Probtally2WaitsAfterTheEvaluation) {
  TempDir folder;
  writeFile(folder.path() / "weather.txt", common::testing::withLineEnds(kPlayTennis, {"\r\n"}));
  const Outcome outcome =
      runTableIn(kProbtally2Settings, folder.path() / "weather.txt", std::nullopt, {}, "\nmore");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_TRUE(outcome.out.ends_with(std::string(kPlayTennisEvaluation) + "10")) << outcome.out;
  EXPECT_EQ(outcome.inputLeft, "more");
}

TEST(TableRun, AFileThatCannotBeUsedHasItsOneLineAndNothingIsWritten) {
  WorkingFolder folder;
  writeFile("bad.csv", "A,B,C\nx,y,z\nx,y\n");
  writeFile("one.csv", "A,C\nx,z\ny,z\n");
  writeFile("two.csv", "A,C\nx,z\ny,w\n");
  writeFile("oneknown.csv", "A,C\nx,z\ny,?\n");
  writeFile("unknown.csv", "A,C\nx,?\ny,?\n");
  writeFile("three.csv", "A,B,C\nx,y,z\nx,u,w\n");
  writeFile("bad.arff", "@relation r\n@attribute A {x,y}\n@attribute C {z,w}\n@data\nx,z\nq,w\n");
  std::filesystem::create_directory("folder.csv");
  TableOptions noClass;
  noClass.classColumn = "Nope";
  TableOptions classIgnored;
  classIgnored.ignored = "A,C";
  const struct {
    const char* training;
    const char* test;
    TableOptions options;
    const char* message;
  } cases[] = {
      {"bad.csv", nullptr, {}, "bad.csv, line 3: 3 values expected, 2 found"},
      {"one.csv",
       nullptr,
       {},
       "one.csv: every row has the class z in column C; a classifier needs two classes or more"},
      {"oneknown.csv",
       nullptr,
       {},
       "oneknown.csv: every row whose class is known has the class z in column C; a classifier needs two "
       "classes or "
       "more"},
      {"unknown.csv",
       nullptr,
       {},
       "unknown.csv: every class in column C is missing (?); a classifier needs two classes or more"},
      {"two.csv", nullptr, noClass, "two.csv: no column Nope (its columns: A, C)"},
      {"two.csv", nullptr, classIgnored, "two.csv: C is the class column; --ignore cannot leave it out"},
      {"folder.csv", nullptr, {}, "folder.csv: a folder, not a table"},
      // The test file is read and matched before anything is written too.
      {"three.csv", "two.csv", {}, "two.csv: no column B (its columns: A, C)"},
      {"two.csv", "bad.arff", {}, "bad.arff, line 6: 'q' is not a value of attribute A {x, y}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const Outcome outcome =
        runTableIn(kProbtally2Settings, c.training,
                   c.test ? std::optional<std::filesystem::path>(c.test) : std::nullopt, c.options, "\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, std::string("probtally2: ") + c.message + "\n");
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.inputLeft, "\n");  // no wait after a refusal
  }
  const Outcome missing = runTableIn(kProbtallySettings, "two.csv", "nothere.csv", {});
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(missing.err.starts_with("probtally: nothere.csv: cannot open: ")) << missing.err;
}

/// The run as the command line asks for it, on a console of string streams, in `mode`.
std::string runAsAsked(const common::Options& options, common::TextMode mode) {
  const common::TextMode before = common::textMode();
  common::setTextMode(mode);
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  common::Console console{in, out, err};
  EXPECT_EQ(runOnConsole(console, options), 0) << err.str();
  common::setTextMode(before);
  return out.str();
}

TEST(TableRun, ANameOnTheCommandLineIsTakenInTheConsolesCharacterSet) {
  // A table with Chinese titles, UTF-8 with a byte-order mark: held as GBK whatever the mode.
  WorkingFolder folder;
  writeFile("weather-zh.csv", "\xEF\xBB\xBF天气,出去\n晴,是\n雨,否\n晴,是\n");
  common::Options options;
  options.operands = {"weather-zh.csv"};
  options.words["--class"] = "天气";  // typed on a UTF-8 console
  const std::string report = gbkToUtf8(runAsAsked(options, common::TextMode::kUtf8));
  EXPECT_NE(report.find("天气=晴:0.666667\n"), std::string::npos) << report;

  options.words["--class"] = common::testing::utf8ToGbk("天气");  // typed on a GBK console
  EXPECT_EQ(gbkToUtf8(runAsAsked(options, common::TextMode::kGbk)), report);
}

TEST(TableRun, AnOptionWithoutAFileTakesTheWeatherFileAsATable) {
  WorkingFolder folder;
  writeFile("weather.csv", kPlayTennis);
  common::Options classic;
  const std::string plain = runAsAsked(classic, common::TextMode::kGbk);
  common::Options laplace;
  laplace.flags.insert("--laplace");
  const std::string smoothed = gbkToUtf8(runAsAsked(laplace, common::TextMode::kGbk));
  // Overcast never occurs with no: (0 + 1) / (5 + 3) = 0.125.
  EXPECT_NE(smoothed.find("Outlook=Overcast|Play=no:0\n"), std::string::npos);
  EXPECT_NE(smoothed.find("Outlook=Overcast|Play=no:0.125\n"), std::string::npos);
  EXPECT_EQ(gbkToUtf8(plain).find("accuracy:"), std::string::npos);  // no option: the classic run
}

}  // namespace
}  // namespace probtally
