// Whole runs of gridmap in a private working folder: repeatability, the failure paths of the inputs
// and the output folder, the order of the winner files, the --steps lines, and the program itself
// started on a FIFO input and with a standard descriptor closed.
#include "run.hpp"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/files.hpp"
#include "common/program.hpp"
#include "common/random.hpp"
#include "common/testing/support.hpp"
#include "common/text_mode.hpp"
#include "data_files.hpp"
#include "help.hpp"

namespace gridmap {
namespace {

namespace fs = std::filesystem;
using common::testing::filesBelow;
using common::testing::readFile;
using common::testing::readTextFile;
using common::testing::utf8ToGbk;
using common::testing::WorkingFolder;

const fs::path kSource = GRIDMAP_SOURCE_DIR;

fs::path inputFolder() { return common::dataPath({names::kDataFolder, names::kInputFolder}); }
fs::path outputFolder() { return common::dataPath({names::kDataFolder, names::kOutputFolder}); }
fs::path inputFile(const char8_t* name) { return common::dataPath(inputFolder(), {name}); }
fs::path outputFile(const char8_t* name) { return common::dataPath(outputFolder(), {name}); }

// The expectation of the golden run on the sample letters, as GBK bytes.
std::string sampleExpected(const char8_t* name) {
  return utf8ToGbk(readFile(common::dataPath(kSource / "tests" / "golden" / "sample" / "files",
                                             {names::kDataFolder, names::kOutputFolder, name})));
}
std::string sampleStdout() {
  return utf8ToGbk(readFile(kSource / "tests" / "golden" / "sample" / "stdout.txt"));
}

// The working folder gets the sample training letters and, if asked, the distorted ones.
void copySamples(bool withNonStandard, bool withOutputFolder) {
  const fs::path samples = common::dataPath(kSource / "samples", {names::kDataFolder, names::kInputFolder});
  fs::create_directories(inputFolder());
  fs::copy_file(samples / "input.txt", inputFile(names::kTrainingInput));
  if (withNonStandard) {
    fs::copy_file(common::dataPath(samples, {names::kNonStandardInput}), inputFile(names::kNonStandardInput));
  }
  if (withOutputFolder) fs::create_directories(outputFolder());
}

struct Outcome {
  int status;
  std::string console;
  std::map<fs::path, std::string> files;  // everything below the working folder afterwards
};

// One run in a fresh working folder on the sample letters, with or without its step lines.
Outcome runOnSamples(bool steps) {
  WorkingFolder folder;
  copySamples(true, true);
  std::ostringstream out;
  const int status = run(out, steps ? common::Steps(&out) : common::Steps());
  return {status, out.str(), filesBelow(folder.path())};
}

TEST(Run, TwoRunsWriteTheSameBytes) {
  const Outcome first = runOnSamples(false);
  const Outcome second = runOnSamples(false);
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(second.status, 0);
  EXPECT_EQ(first.console, second.console);
  EXPECT_EQ(first.files.size(), 10u);  // two inputs, eight results
  EXPECT_EQ(first.files, second.files);
}

TEST(Run, AMissingNonStandardInputIsCreatedAndTheStandardReportRepeated) {
  WorkingFolder folder;
  copySamples(false, true);
  std::ostringstream out;
  EXPECT_EQ(run(out), 0);
  EXPECT_EQ(out.str(), sampleStdout());
  EXPECT_EQ(readFile(inputFile(names::kNonStandardInput)), "");
  EXPECT_EQ(readTextFile(outputFile(names::kStandardReport)), sampleExpected(names::kStandardReport));
  EXPECT_EQ(readTextFile(outputFile(names::kNonStandardReport)), sampleExpected(names::kStandardReport));
}

TEST(Run, ANonStandardInputThatCannotOpenEndsTheRunAfterCompleteFiles) {
  WorkingFolder folder;
  copySamples(false, true);
  fs::create_directory(inputFile(names::kNonStandardInput));  // not a file
  std::ostringstream out;
  EXPECT_EQ(run(out), 0);
  EXPECT_EQ(out.str(), sampleStdout() + "Can not open input file!\n");
  for (const char8_t* name :
       {names::kPatternEcho, names::kInitialWeights, names::kIterationCounts, names::kAllWeights,
        names::kWinningWeights, names::kWinners, names::kStandardReport}) {
    SCOPED_TRACE(reinterpret_cast<const char*>(name));
    EXPECT_EQ(readTextFile(outputFile(name)), sampleExpected(name));
  }
  EXPECT_EQ(readFile(outputFile(names::kNonStandardReport)), "");
}

TEST(Run, WithoutAnOutputFolderTheConsoleIsStillComplete) {
  WorkingFolder folder;
  copySamples(true, false);
  std::ostringstream out;
  std::ostringstream lost;  // where the result files that cannot be created are named
  std::ostream* const previous = common::setFileErrorStream(&lost);
  run(out);
  common::setFileErrorStream(previous);
  EXPECT_EQ(out.str(), sampleStdout());
  const std::string names = lost.str();
  EXPECT_EQ(std::count(names.begin(), names.end(), '\n'), 8);
  EXPECT_FALSE(fs::exists(outputFolder()));
  EXPECT_EQ(filesBelow(folder.path()).size(), 2u);
}

TEST(Run, WithoutAnInputFolderOnlyTheMessageIsWritten) {
  WorkingFolder folder;
  fs::create_directories(outputFolder());
  std::ostringstream out;
  EXPECT_EQ(run(out), 0);
  EXPECT_EQ(out.str(), "Can not open input file!\n");
  EXPECT_TRUE(filesBelow(folder.path()).empty());
}

TEST(WriteTrainingResults, ListsTheWinnersInNodeOrder) {
  auto state = std::make_unique<MapState>();
  common::RuntimeRandom rng;
  initialiseWeights(*state, rng);
  state->taken[5][2] = kTakenMark;  // claimed by, say, A, B and C in this order
  state->taken[0][7] = kTakenMark;
  state->taken[0][3] = kTakenMark;
  std::ostringstream iterationCounts;
  std::ostringstream allWeights;
  std::ostringstream winningWeights;
  std::ostringstream winners;
  std::ostringstream console;
  writeTrainingResults(*state, {iterationCounts, allWeights, winningWeights, winners}, console);

  EXPECT_EQ(winners.str(), "Node[1][4]\nNode[1][8]\nNode[6][3]\n");
  const std::string winning = winningWeights.str();
  const auto first = winning.find("Node[1][4]");
  const auto second = winning.find("Node[1][8]");
  const auto third = winning.find("Node[6][3]");
  EXPECT_EQ(first, 3u);
  EXPECT_LT(first, second);
  EXPECT_LT(second, third);
  // 96 + 3 blocks of "\n\n\n" and seven rows, each row led by "\n" and holding five weights.
  EXPECT_EQ(console.str().size(), 99u * (3 + 7 * (1 + 5 * 11)));
  // 26 letters and the total, each a line and an empty line.
  const std::string counts = iterationCounts.str();
  EXPECT_EQ(std::count(counts.begin(), counts.end(), '\n'), 54);
  EXPECT_EQ(allWeights.str().find("\n\n\nNode[1][1]\n"), 0u);
}

// The console lines that are no step lines.
std::string withoutSteps(const std::string& console) {
  std::string plain;
  for (std::size_t start = 0; start < console.size();) {
    const std::size_t end = std::min(console.find('\n', start), console.size() - 1) + 1;
    if (console.compare(start, 2, "| ") != 0) plain.append(console, start, end - start);
    start = end;
  }
  return plain;
}

TEST(RunSteps, RemovingTheStepLinesGivesThePlainRun) {
  const Outcome plain = runOnSamples(false);
  const Outcome shown = runOnSamples(true);
  EXPECT_EQ(shown.status, 0);
  EXPECT_EQ(withoutSteps(shown.console), plain.console);
  EXPECT_EQ(plain.console, sampleStdout());
  EXPECT_EQ(shown.files, plain.files);  // the result files never carry step lines
}

TEST(RunSteps, ShowEveryPassOfEveryLetterBeforeTheWeights) {
  const Outcome shown = runOnSamples(true);
  // The sample letters need 302 passes in all and each claims a node (迭代次数.txt of the golden
  // run), so there are 302 pass lines and 26 claim lines, all before the first weight.
  std::vector<std::string> claims;
  int passes = 0;
  std::istringstream in(shown.console);
  bool stepsEnded = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("| ", 0) != 0) {
      stepsEnded = stepsEnded || !line.empty();
      continue;
    }
    EXPECT_FALSE(stepsEnded) << line;
    if (line.find(" pass ") == 3) {
      ++passes;
    } else {
      const auto at = line.find(" claims Node[");
      ASSERT_EQ(at, 3u) << line;
      claims.push_back(line.substr(at + 8, line.find(" in pass ") - at - 8));
    }
  }
  EXPECT_EQ(passes, 302);
  ASSERT_EQ(claims.size(), 26u);
  EXPECT_EQ(shown.console.rfind("| A pass  1  winner Node[", 0), 0u);
  // The nodes claimed, in node order, are the winner list.
  std::sort(claims.begin(), claims.end(), [](const std::string& a, const std::string& b) {
    int ar = 0, ac = 0, br = 0, bc = 0;
    std::sscanf(a.c_str(), "Node[%d][%d]", &ar, &ac);
    std::sscanf(b.c_str(), "Node[%d][%d]", &br, &bc);
    return std::pair(ar, ac) < std::pair(br, bc);
  });
  std::string list;
  for (const std::string& node : claims) list += node + "\n";
  EXPECT_EQ(list, sampleExpected(names::kWinners));
}

// A start of the program as main does it, with the command line `args`; standard output and error
// are caught. The text mode follows SUITE_TEXT and the locale as in a real start, so the expectations
// below ask which mode was chosen; GBK is restored afterwards for the other tests of this process.
struct ProgramRun {
  int status;
  std::string out;
  std::string err;
  bool utf8;
};

ProgramRun startProgram(std::vector<std::string> args) {
  std::string name = "gridmap";
  std::vector<char*> argv{name.data()};
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::ostringstream out;
  std::ostringstream err;
  // The program's start unties the standard streams from C's, which gives them new buffers once;
  // untie them first, so that the buffers swapped in here stay.
  std::ios::sync_with_stdio(false);
  std::streambuf* const previousOut = std::cout.rdbuf(out.rdbuf());
  std::streambuf* const previousErr = std::cerr.rdbuf(err.rdbuf());
  const int status =
      common::runProgram(static_cast<int>(argv.size()) - 1, argv.data(), kProgramInfo, runOnConsole);
  std::cout.rdbuf(previousOut);
  std::cerr.rdbuf(previousErr);
  const bool utf8 = common::textMode() == common::TextMode::kUtf8;
  common::setTextMode(common::TextMode::kGbk);
  return {status, out.str(), err.str(), utf8};
}

// A file name as the program writes it in its messages: GBK, or UTF-8 in UTF-8 mode.
std::string shownName(const fs::path& path, bool utf8) {
  const std::u8string name = path.u8string();
  const std::string bytes(name.begin(), name.end());
  return utf8 ? bytes : utf8ToGbk(bytes);
}

TEST(Program, LostResultFilesAreNamedOnStandardErrorAndEndWithStatusOne) {
  WorkingFolder folder;
  copySamples(true, false);  // no 相关数据/输出数据
  const auto failuresBefore = common::outputFileFailures();
  const ProgramRun run = startProgram({});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, sampleStdout());  // the whole console all the same (digits and spaces only)
  EXPECT_EQ(common::outputFileFailures() - failuresBefore, 8u);
  // One line per result file, in the order the run opens them, each with the reason after the name.
  std::istringstream lines(run.err);
  for (const char8_t* name :
       {names::kPatternEcho, names::kInitialWeights, names::kIterationCounts, names::kAllWeights,
        names::kWinningWeights, names::kWinners, names::kStandardReport, names::kNonStandardReport}) {
    SCOPED_TRACE(reinterpret_cast<const char*>(name));
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    const std::string start = "gridmap: cannot write " + shownName(outputFile(name), run.utf8) + ": ";
    EXPECT_EQ(line.substr(0, start.size()), start);
    EXPECT_GT(line.size(), start.size());
  }
  std::string extra;
  EXPECT_FALSE(std::getline(lines, extra)) << extra;
  EXPECT_EQ(filesBelow(folder.path()).size(), 2u);  // the two inputs, nothing else
}

TEST(Program, RunsInTheFolderGivenWithC) {
  WorkingFolder folder;
  const fs::path mine = folder.path() / "mine";
  fs::create_directory(mine);
  fs::current_path(mine);
  copySamples(true, true);
  fs::current_path(folder.path());
  const auto failuresBefore = common::outputFileFailures();
  const ProgramRun run = startProgram({"-C", "mine", "--steps"});
  EXPECT_EQ(common::outputFileFailures(), failuresBefore);  // every result file written
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(withoutSteps(run.out), sampleStdout());
  EXPECT_EQ(run.out.rfind("| A pass  1  winner Node[", 0), 0u);
  const auto files = filesBelow(folder.path());
  EXPECT_EQ(files.size(), 10u);  // two inputs and eight results, all below mine
  for (const char8_t* name :
       {names::kPatternEcho, names::kInitialWeights, names::kIterationCounts, names::kAllWeights,
        names::kWinningWeights, names::kWinners, names::kStandardReport, names::kNonStandardReport}) {
    SCOPED_TRACE(reinterpret_cast<const char*>(name));
    const fs::path golden = common::dataPath(kSource / "tests" / "golden" / "sample" / "files",
                                             {names::kDataFolder, names::kOutputFolder, name});
    const std::string expected = run.utf8 ? readFile(golden) : utf8ToGbk(readFile(golden));
    EXPECT_EQ(readTextFile(mine / outputFile(name)), expected);
  }
}

#ifndef _WIN32

// The program started as a process in the working folder, standard input /dev/null, standard
// output and error into files of `capture`, then descriptor `closed` (if any) closed; GBK mode.
pid_t startGridmap(const fs::path& capture, int closed) {
  const std::string out = (capture / "stdout").string(), err = (capture / "stderr").string();
  const pid_t child = fork();
  if (child == 0) {
    dup2(open("/dev/null", O_RDONLY), 0);
    dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
    dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
    if (closed >= 0) close(closed);
    setenv("SUITE_TEXT", "gbk", 1);
    execl(GRIDMAP_PROGRAM, "gridmap", static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

// The child's exit status, or -1 when it had not ended after two minutes (it is then killed), so
// that a run that never ends fails the test instead of holding it.
int statusWithin(pid_t child) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

#endif

TEST(Process, AFifoTrainingInputIsReadWholeAndTheRunEnds) {
#ifdef _WIN32
  GTEST_SKIP() << "FIFOs are POSIX";
#else
  WorkingFolder folder;
  copySamples(true, true);
  const fs::path fifo = inputFile(names::kTrainingInput);
  const std::string letters = readFile(fifo);
  fs::remove(fifo);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  common::testing::TempDir capture;
  const pid_t child = startGridmap(capture.path(), -1);

  // Write the letters once the program holds the reading end, then close: the end of the data.
  int writer = -1;
  for (int tries = 0; writer < 0 && tries < 12000; ++tries) {
    writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GE(writer, 0) << "the program never opened input.txt for reading";
  if (writer >= 0) {
    fcntl(writer, F_SETFL, fcntl(writer, F_GETFL) & ~O_NONBLOCK);
    EXPECT_EQ(write(writer, letters.data(), letters.size()), static_cast<ssize_t>(letters.size()));
    close(writer);
  }
  ASSERT_EQ(statusWithin(child), 0);
  EXPECT_EQ(readFile(capture.path() / "stdout"), sampleStdout());
  EXPECT_EQ(readFile(capture.path() / "stderr"), "");
  for (const char8_t* name :
       {names::kPatternEcho, names::kInitialWeights, names::kIterationCounts, names::kAllWeights,
        names::kWinningWeights, names::kWinners, names::kStandardReport, names::kNonStandardReport}) {
    SCOPED_TRACE(reinterpret_cast<const char*>(name));
    EXPECT_EQ(readFile(outputFile(name)), sampleExpected(name));
  }
  EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);  // read, never replaced
#endif
}

TEST(Process, AClosedStandardDescriptorLeavesTheInputFilesAsTheyWere) {
#ifdef _WIN32
  GTEST_SKIP() << "descriptors are closed the POSIX way here";
#else
  // The first file the program opens is input.txt; started with descriptor 1 or 2 closed, it
  // would get that number, and the console or the error lines would land in it. A console that
  // went nowhere is a lost result (status 1, said on standard error); so are lost result files.
  const struct {
    const char* what;
    int closed;
    bool outputFolder;  // without it the eight result files are lost and named on standard error
    int status;
  } cases[] = {
      {"standard output closed", 1, true, 1},
      {"standard error closed, with result files lost", 2, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WorkingFolder folder;
    copySamples(true, c.outputFolder);
    const std::string letters = readFile(inputFile(names::kTrainingInput));
    const std::string distorted = readFile(inputFile(names::kNonStandardInput));
    common::testing::TempDir capture;
    EXPECT_EQ(statusWithin(startGridmap(capture.path(), c.closed)), c.status);
    // Compared whole, but reported short: a changed input would hold the whole console.
    EXPECT_TRUE(readFile(inputFile(names::kTrainingInput)) == letters) << "input.txt was written to";
    EXPECT_TRUE(readFile(inputFile(names::kNonStandardInput)) == distorted)
        << "the distorted letters were written to";
    if (c.outputFolder) {
      const std::string errors = readFile(capture.path() / "stderr");
      EXPECT_EQ(errors.rfind("gridmap: cannot write standard output", 0), 0u) << errors;
      EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
      EXPECT_EQ(filesBelow(folder.path()).size(), 10u);  // two inputs, eight results
      EXPECT_EQ(readFile(outputFile(names::kIterationCounts)), sampleExpected(names::kIterationCounts));
    } else {
      EXPECT_EQ(readFile(capture.path() / "stdout"), sampleStdout());
      EXPECT_EQ(filesBelow(folder.path()).size(), 2u);  // the two inputs, nothing else
    }
  }
#endif
}

}  // namespace
}  // namespace gridmap
