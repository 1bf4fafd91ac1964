// Whole runs with both programs' settings in a private folder: the file, a missing file, the wait.
#include "run.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/testing/support.hpp"
#include "report.hpp"

namespace probtally {
namespace {

using common::testing::gbkToUtf8;
using common::testing::TempDir;
using common::testing::writeFile;

const char kFile[] = "Outlook,Play\nSunny,no\nRainy,yes\n";

struct Outcome {
  std::string out;
  std::string inputLeft;  // what the run did not read from its input
};

Outcome runIn(const TempDir& folder, const Settings& settings, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  EXPECT_EQ(run(settings, in, out, folder.path()), 0);
  return {gbkToUtf8(out.str()), std::string(std::istreambuf_iterator<char>(in), {})};
}

TEST(Run, EachProgramReadsItsOwnFile) {
  TempDir folder;
  writeFile(folder.path() / "weather.csv", kFile);
  writeFile(folder.path() / "weather.txt", "Outlook,Play\nOvercast,yes\n");

  const Outcome first = runIn(folder, kProbtallySettings, "x");
  EXPECT_EQ(first.out, testing::classify(kFile));
  EXPECT_EQ(first.inputLeft, "x");  // probtally does not wait

  const Outcome second = runIn(folder, kProbtally2Settings, "x");
  EXPECT_EQ(second.out, testing::classify("Outlook,Play\nOvercast,yes\n") + "120");
  EXPECT_EQ(second.inputLeft, "");
}

TEST(Run, MissingFileIsReportedAlone) {
  TempDir folder;
  writeFile(folder.path() / "weather.txt", kFile);  // the other program's file
  EXPECT_EQ(runIn(folder, kProbtallySettings, "\n").out, "Fail to open file weather!\n");
  TempDir empty;
  EXPECT_EQ(runIn(empty, kProbtally2Settings, "\n").out, "Fail to open file weather!\n10");
}

TEST(Run, Probtally2WritesTheCodeOfOneCharacter) {
  TempDir folder;
  writeFile(folder.path() / "weather.txt", kFile);
  const std::string report = testing::classify(kFile);
  const struct {
    std::string input;
    const char* code;
    const char* left;
  } cases[] = {
      {"\nmore", "10", "more"},  // Enter
      {"", "-1", ""},            // input at its end: no wait
      {"\xc8", "200", ""},       // a byte above 127 as its unsigned value
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const Outcome outcome = runIn(folder, kProbtally2Settings, c.input);
    EXPECT_EQ(outcome.out, report + c.code);
    EXPECT_EQ(outcome.inputLeft, c.left);
  }
}

}  // namespace
}  // namespace probtally
