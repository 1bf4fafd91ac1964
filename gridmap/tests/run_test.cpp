#include "run.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "common/files.hpp"
#include "common/random.hpp"
#include "common/testing/support.hpp"
#include "data_files.hpp"

namespace gridmap {
namespace {

namespace fs = std::filesystem;
using common::testing::filesBelow;
using common::testing::readFile;
using common::testing::TempDir;
using common::testing::utf8ToGbk;

const fs::path kSource = GRIDMAP_SOURCE_DIR;

fs::path inputFolder(const fs::path& base) {
  return common::dataPath(base, {names::kDataFolder, names::kInputFolder});
}
fs::path outputFolder(const fs::path& base) {
  return common::dataPath(base, {names::kDataFolder, names::kOutputFolder});
}

// Text as the program writes it on this platform, with text-mode line ends taken back to "\n".
std::string readText(const fs::path& path) {
  std::string bytes = readFile(path);
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) text += bytes[i];
  }
  return text;
}

// The expectation of the golden run on the sample letters, as GBK bytes.
std::string sampleExpected(std::u8string_view name) {
  return utf8ToGbk(readFile(common::dataPath(kSource / "tests" / "golden" / "sample" / "files",
                                             {names::kDataFolder, names::kOutputFolder, name})));
}
std::string sampleStdout() {
  return utf8ToGbk(readFile(kSource / "tests" / "golden" / "sample" / "stdout.txt"));
}

// A working folder with the sample training letters and, if asked, the distorted ones.
void copySamples(const fs::path& base, bool withNonStandard, bool withOutputFolder) {
  const fs::path samples = inputFolder(kSource / "samples");
  fs::create_directories(inputFolder(base));
  fs::copy_file(samples / "input.txt", inputFolder(base) / "input.txt");
  if (withNonStandard) {
    fs::copy_file(common::dataPath(samples, {names::kNonStandardInput}),
                  common::dataPath(inputFolder(base), {names::kNonStandardInput}));
  }
  if (withOutputFolder) fs::create_directories(outputFolder(base));
}

TEST(Run, TwoRunsWriteTheSameBytes) {
  TempDir first;
  TempDir second;
  std::ostringstream firstOut;
  std::ostringstream secondOut;
  copySamples(first.path(), true, true);
  copySamples(second.path(), true, true);
  EXPECT_EQ(run(firstOut, first.path()), 0);
  EXPECT_EQ(run(secondOut, second.path()), 0);
  EXPECT_EQ(firstOut.str(), secondOut.str());
  const auto files = filesBelow(first.path());
  EXPECT_EQ(files.size(), 10u);  // two inputs, eight results
  EXPECT_EQ(files, filesBelow(second.path()));
}

TEST(Run, AMissingNonStandardInputIsCreatedAndTheStandardReportRepeated) {
  TempDir dir;
  copySamples(dir.path(), false, true);
  std::ostringstream out;
  EXPECT_EQ(run(out, dir.path()), 0);
  EXPECT_EQ(out.str(), sampleStdout());
  EXPECT_EQ(readFile(common::dataPath(inputFolder(dir.path()), {names::kNonStandardInput})), "");
  EXPECT_EQ(readText(common::dataPath(outputFolder(dir.path()), {names::kStandardReport})),
            sampleExpected(names::kStandardReport));
  EXPECT_EQ(readText(common::dataPath(outputFolder(dir.path()), {names::kNonStandardReport})),
            sampleExpected(names::kStandardReport));
}

TEST(Run, ANonStandardInputThatCannotOpenEndsTheRunAfterCompleteFiles) {
  TempDir dir;
  copySamples(dir.path(), false, true);
  fs::create_directory(common::dataPath(inputFolder(dir.path()), {names::kNonStandardInput}));  // not a file
  std::ostringstream out;
  EXPECT_EQ(run(out, dir.path()), 0);
  EXPECT_EQ(out.str(), sampleStdout() + "Can not open input file!\n");
  for (const char8_t* name :
       {names::kPatternEcho, names::kInitialWeights, names::kIterationCounts, names::kAllWeights,
        names::kWinningWeights, names::kWinners, names::kStandardReport}) {
    SCOPED_TRACE(reinterpret_cast<const char*>(name));
    EXPECT_EQ(readText(common::dataPath(outputFolder(dir.path()), {name})), sampleExpected(name));
  }
  EXPECT_EQ(readFile(common::dataPath(outputFolder(dir.path()), {names::kNonStandardReport})), "");
}

TEST(Run, WithoutAnOutputFolderTheConsoleIsStillComplete) {
  TempDir dir;
  copySamples(dir.path(), true, false);
  std::ostringstream out;
  EXPECT_EQ(run(out, dir.path()), 0);
  EXPECT_EQ(out.str(), sampleStdout());
  EXPECT_FALSE(fs::exists(outputFolder(dir.path())));
  EXPECT_EQ(filesBelow(dir.path()).size(), 2u);
}

TEST(Run, WithoutAnInputFolderOnlyTheMessageIsWritten) {
  TempDir dir;
  fs::create_directories(outputFolder(dir.path()));
  std::ostringstream out;
  EXPECT_EQ(run(out, dir.path()), 0);
  EXPECT_EQ(out.str(), "Can not open input file!\n");
  EXPECT_TRUE(filesBelow(dir.path()).empty());
}

TEST(WriteTrainingResults, ListsTheWinnersInNodeOrder) {
  TempDir dir;
  fs::create_directories(outputFolder(dir.path()));
  auto state = std::make_unique<MapState>();
  common::RuntimeRandom rng;
  initialiseWeights(*state, rng);
  state->taken[5][2] = kTakenMark;  // claimed by, say, A, B and C in this order
  state->taken[0][7] = kTakenMark;
  state->taken[0][3] = kTakenMark;
  MapFiles files;
  std::ostringstream console;
  writeTrainingResults(*state, files, console, dir.path());
  files.closeTrainingResults();

  EXPECT_EQ(readText(common::dataPath(outputFolder(dir.path()), {names::kWinners})),
            "Node[1][4]\nNode[1][8]\nNode[6][3]\n");
  const std::string winning = readText(common::dataPath(outputFolder(dir.path()), {names::kWinningWeights}));
  const auto first = winning.find("Node[1][4]");
  const auto second = winning.find("Node[1][8]");
  const auto third = winning.find("Node[6][3]");
  EXPECT_EQ(first, 3u);
  EXPECT_LT(first, second);
  EXPECT_LT(second, third);
  // 96 + 3 blocks of "\n\n\n" and seven rows, each row led by "\n" and holding five weights.
  EXPECT_EQ(console.str().size(), 99u * (3 + 7 * (1 + 5 * 11)));
}

}  // namespace
}  // namespace gridmap
