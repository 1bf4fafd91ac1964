// The options every program takes, its help, and a program's start as a user sees it: status,
// standard output and standard error of the fixture program for each kind of command line.
#include "common/program.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <variant>

#include "common/testing/support.hpp"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// --seed names no lower bound and so starts at 0; the trailing 1 of --max-epochs is its lower
// bound, which is why the cases below refuse 0 for it. The upper bound of --seed is the largest
// 32-bit value, so 4294967296 must be refused and not wrap to 0.
const common::ProgramInfo kInfo{"demo",
                                "Does a demo.",
                                "Reads nothing.\n",
                                {{"--seed", "N", 4294967295u, "seed the generator with N"},
                                 {"--max-epochs", "N", 1000000000u, "stop after N epochs", 1}}};

// Flattens the parse result into one line, so a table can compare it as text. The three other
// outcomes are handled first; std::get would throw if the result were still something other than
// Options.
std::string describe(const common::CommandLine& line) {
  if (std::holds_alternative<common::ShowHelp>(line)) return "help";
  if (std::holds_alternative<common::ShowVersion>(line)) return "version";
  if (const auto* error = std::get_if<common::UsageError>(&line)) return "error: " + error->message;
  const auto& options = std::get<common::Options>(line);
  std::string text = options.steps ? "steps" : "run";
  if (options.folder) text += " in " + *options.folder;
  // The values come out in order of name, not as typed: --seed 0 --max-epochs 5000 is expected as
  // --max-epochs=5000 --seed=0.
  for (const auto& [name, value] : options.values) text += " " + name + "=" + std::to_string(value);
  return text;
}

TEST(CommandLine, EachKindOfArgument) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "run"},
      {{"--steps"}, "steps"},
      {{"-h"}, "help"},
      {{"--help", "--bogus"}, "help"},  // read in order: the help comes first
      {{"--bogus", "--help"}, "error: unknown option --bogus"},
      {{"--version"}, "version"},
      {{"-C", "data", "--steps"}, "steps in data"},
      {{"-C"}, "error: -C needs a folder"},
      {{"--seed", "42"}, "run --seed=42"},
      {{"--seed=4294967295"}, "run --seed=4294967295"},
      {{"--seed", "0", "--max-epochs", "5000"}, "run --max-epochs=5000 --seed=0"},
      {{"--max-epochs", "0"}, "error: --max-epochs needs a whole number from 1 to 1000000000"},
      {{"--max-epochs", "1000000001"}, "error: --max-epochs needs a whole number from 1 to 1000000000"},
      {{"--seed", "1", "--seed", "2"}, "run --seed=2"},  // the last one counts
      {{"--seed", "4294967296"}, "error: --seed needs a whole number from 0 to 4294967295"},
      {{"--seed", "-1"}, "error: --seed needs a whole number from 0 to 4294967295"},
      {{"--seed", "+1"}, "error: --seed needs a whole number from 0 to 4294967295"},
      {{"--seed", "1e3"}, "error: --seed needs a whole number from 0 to 4294967295"},
      {{"--seed="}, "error: --seed needs a whole number from 0 to 4294967295"},
      {{"--seed"}, "error: --seed needs a whole number from 0 to 4294967295"},
      {{"--steps=1"}, "error: unknown option --steps"},
      {{"-x"}, "error: unknown option -x"},
      {{"input.txt"}, "error: unexpected argument input.txt"},
      {{"--", "input.txt"}, "error: unexpected argument input.txt"},
      {{"--"}, "run"},
      {{"-"}, "error: unexpected argument -"},
  };
  for (const auto& [args, expected] : cases) {
    std::string shown;
    // Joins the arguments so that a failure shows the command line it belongs to.
    for (const std::string& arg : args) shown += arg + " ";
    EXPECT_EQ(describe(common::parseCommandLine(args, kInfo)), expected) << shown;
  }
}

// Words, flags and operands, with a check that refuses some words.
std::string shareCheck(std::string_view text) {
  // An empty result accepts the word; other text completes the message "--share needs ...". The
  // test for a value comes before the dereference, because text such as 0.8x yields none. Both
  // ends are excluded, so 0 and 1 are refused.
  const std::optional<double> share = common::parseDecimal(text);
  return share && *share > 0 && *share < 1 ? "" : "a share between 0 and 1";
}

// One option that takes its word unchecked, one whose word is checked, one flag, and room for a
// single operand, so that b.csv after a.csv is an unexpected argument.
const common::ProgramInfo kTableInfo{
    .name = "table",
    .summary = "Reads a table.",
    .details = "",
    .options = {{.name = "--class",
                 .valueName = "NAME",
                 .help = "the class column",
                 .kind = common::OptionKind::kWord},
                {.name = "--share",
                 .valueName = "S",
                 .help = "the training share",
                 .kind = common::OptionKind::kWord,
                 .check = shareCheck},
                {.name = "--laplace", .help = "smooth", .kind = common::OptionKind::kFlag}},
    .operands = "[FILE]",
    .maxOperands = 1,
};

// Has no branch for help or version: std::get throws on those, so the cases given to it must end
// in options or a usage error.
std::string describeTable(const common::CommandLine& line) {
  if (const auto* error = std::get_if<common::UsageError>(&line)) return "error: " + error->message;
  const auto& options = std::get<common::Options>(line);
  std::string text = "run";
  // Words come first, then flags, then operands, wherever they stood on the command line. The
  // brackets keep an operand from being mistaken for a flag.
  for (const auto& [name, word] : options.words) text += " " + name + "=" + word;
  for (const auto& name : options.flags) text += " " + name;
  for (const auto& operand : options.operands) text += " [" + operand + "]";
  return text;
}

TEST(CommandLine, WordsFlagsAndOperands) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"weather.csv"}, "run [weather.csv]"},
      {{"--class", "Play", "a.csv"}, "run --class=Play [a.csv]"},
      {{"--class=Play"}, "run --class=Play"},
      {{"--class="}, "run --class="},  // an empty word is a word; the program judges it
      {{"--class"}, "error: --class needs NAME"},
      {{"--share", "0.8", "--laplace"}, "run --share=0.8 --laplace"},
      {{"--share", "1.5"}, "error: --share needs a share between 0 and 1"},
      {{"--share", "0.8x"}, "error: --share needs a share between 0 and 1"},
      {{"--share", "nan"}, "error: --share needs a share between 0 and 1"},
      {{"--laplace=1"}, "error: --laplace takes no value"},
      {{"a.csv", "b.csv"}, "error: unexpected argument b.csv"},
      {{"--", "-odd-name.csv"}, "run [-odd-name.csv]"},  // after "--" a word starting with - is a file
      {{"-odd-name.csv"}, "error: unknown option -odd-name.csv"},
  };
  for (const auto& [args, expected] : cases) {
    std::string shown;
    for (const std::string& arg : args) shown += arg + " ";
    EXPECT_EQ(describeTable(common::parseCommandLine(args, kTableInfo)), expected) << shown;
  }
  // The common options lead, the program's own follow in the order declared, and the operands
  // close the line. A flag appears without a value name.
  EXPECT_EQ(
      common::usageLine(kTableInfo),
      "usage: table [-h] [--version] [-C DIR] [--steps] [--class NAME] [--share S] [--laplace] [FILE]\n");
  const std::string help = common::helpText(kTableInfo);
  // The help texts line up in one column: --class NAME, at twelve characters, sets the width, so
  // the nine of --laplace are followed by three spaces of padding and the two of the gap.
  EXPECT_NE(help.find("  --laplace     smooth\n"), std::string::npos) << help;
  EXPECT_NE(help.find("  --class NAME  the class column\n"), std::string::npos) << help;
}

TEST(CommandLine, Decimals) {
  // The whole text must be a finite decimal number: a trailing space, a hexadecimal form, inf and
  // nan all give no value. The comparison has no tolerance, so a parsed number must be the very
  // double the compiler makes of the literal.
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"0.8", 0.8},          {"15", 15.0},          {"1e-3", 0.001},
      {"-2.5", -2.5},        {"", std::nullopt},    {"0.8 ", std::nullopt},
      {"inf", std::nullopt}, {"nan", std::nullopt}, {"0x10", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(common::parseDecimal(text), expected);
  }
}

TEST(CommandLine, HelpListsEveryOptionAndTheUsageLineTheOwnOnes) {
  EXPECT_EQ(common::usageLine(kInfo),
            "usage: demo [-h] [--version] [-C DIR] [--steps] [--seed N] [--max-epochs N]\n");
  const std::string help = common::helpText(kInfo);
  EXPECT_TRUE(
      help.starts_with("Usage: demo [-h] [--version] [-C DIR] [--steps] [--seed N] [--max-epochs N]\n\n"
                       "Does a demo.\n\nReads nothing.\n"))
      << help;
  // SUITE_TEXT is an environment variable, not an option, but the help has to mention it too.
  for (const char* option :
       {"-h, --help", "--version", "-C DIR", "--steps", "--seed N", "--max-epochs N", "SUITE_TEXT"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

#ifndef _WIN32
// The help names the sample folder, and writes it for each "{samples}"; a folder that is nowhere
// to be found is said to be in a checkout.
TEST(CommandLine, HelpNamesTheSamples) {
  common::testing::TempDir dir;
  std::filesystem::create_directory(dir.path() / "demo");
  // Works on a copy, because the other tests expect kInfo without samples and with its own
  // details.
  common::ProgramInfo info = kInfo;
  info.details = "Example:\n  demo -C {samples} --steps\n";
  info.samples = "demo";
  // The last argument replaces a value the caller's environment may already hold. The demo folder
  // was created above, so the lookup has something to find.
  setenv("SUITE_SAMPLES", dir.path().c_str(), 1);
  const std::string folder = (dir.path() / "demo").string();
  const std::string help = common::helpText(info);
  EXPECT_NE(help.find("Example:\n  demo -C " + folder + " --steps\n\nSample data: " + folder + "\n"),
            std::string::npos)
      << help;
  // The variable belongs to the whole test process, so it is removed before the second lookup and
  // before other tests run. The expectation above does not return on failure, so this line is
  // reached either way.
  unsetenv("SUITE_SAMPLES");
  info.samples = "no-such-program";
  EXPECT_NE(common::helpText(info).find("  demo -C no-such-program/samples --steps\n\nSample data: "
                                        "no-such-program/samples in a checkout of the suite"),
            std::string::npos);
}
#endif

TEST(SeedOrClock, TheGivenSeedOrTheClockWithTheLineThatRepeatsIt) {
  std::ostringstream err;
  common::Options options;
  options.values["--seed"] = 7;
  // A seed given by the user is returned as it is and nothing is printed. err thus stays empty,
  // and the last check can compare the whole stream with the clock's line.
  EXPECT_EQ(common::seedOrClock(options, kInfo, err), 7u);
  EXPECT_EQ(err.str(), "");
  // Read before the call, so the clock seed cannot be smaller unless the clock is set back. The
  // five seconds allowed below leave room for a slow machine.
  const auto before = static_cast<std::uint32_t>(std::time(nullptr));
  const std::uint32_t seed = common::seedOrClock(common::Options{}, kInfo, err);
  EXPECT_GE(seed, before);
  EXPECT_LE(seed, before + 5);
  const std::string s = std::to_string(seed);
  EXPECT_EQ(err.str(), "demo: seed " + s + " (repeat with --seed " + s + ")\n");
}

#ifndef _WIN32

// The status is -1 until a run fills it in, and also when the program ended by a signal instead of
// exiting.
struct FixtureRun {
  int status = -1;
  std::string out, err;
};

// Runs the fixture program in `folder` with `args`, standard input from `input`, and SUITE_TEXT set
// to `text` (unset when empty).
// What a hostile environment hands the program instead of the plain files.
struct Surroundings {
  bool inputIsFolder = false;  // standard input a folder: every read fails
  bool outputClosed = false;   // started with standard output closed
  bool outputFull = false;     // standard output a full disk (/dev/full)
  std::string input = {};      // SUITE_INPUT, unset when empty
};

// The input file is written before the fork so that the child can open it. The child then
// redirects its descriptors, sets its own environment and becomes the fixture; the parent waits,
// and reads the two output files once the child has ended. Environment changes made in the child
// do not reach the test process.
FixtureRun runFixture(const std::filesystem::path& folder, std::vector<std::string> args,
                      const std::string& input, const std::string& text, const Surroundings& around = {}) {
  common::testing::writeFile(folder / ".stdin", input);
  const auto outPath = folder / ".stdout", errPath = folder / ".stderr";
  const pid_t child = fork();
  if (child == 0) {
    // Comes first, because the names opened below are relative to the folder. Status 126 tells a
    // folder that could not be entered from a program that could not be started.
    if (chdir(folder.c_str()) != 0) _exit(126);
    // A folder can be opened for reading, but a read from it fails, so the error appears at the
    // fixture's first read and not at its start.
    dup2(open(around.inputIsFolder ? "." : ".stdin", O_RDONLY), 0);
    dup2(open(".stdout", O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
    dup2(open(".stderr", O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
    // Closed after the redirection, so .stdout still exists, empty, for the parent to read.
    // Descriptor 1 is now free, and the next file the fixture opens could be given that number.
    if (around.outputClosed) close(1);
    if (around.outputFull) dup2(open("/dev/full", O_WRONLY), 1);
    // An empty setting removes the variable instead of leaving it alone, so a value in the
    // tester's own environment cannot change the result. SUITE_TEXT is treated the same way below.
    if (around.input.empty()) {
      unsetenv("SUITE_INPUT");
    } else {
      setenv("SUITE_INPUT", around.input.c_str(), 1);
    }
    if (text.empty()) {
      unsetenv("SUITE_TEXT");
    } else {
      setenv("SUITE_TEXT", text.c_str(), 1);
    }
    // Overrides the other locale settings. The case without SUITE_TEXT relies on the C locale, and
    // system messages such as "Is a directory" are compared in English.
    setenv("LC_ALL", "C", 1);
    // Becomes argv[0] and the path given to execv, which does not search PATH. The folder has
    // already changed, so a relative path would be looked up from there.
    args.insert(args.begin(), GOLDEN_FIXTURE);
    std::vector<char*> argv;
    // The pointers refer to the strings inside args, so args must not change from here until
    // execv. The null added after the loop marks the end of the list.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached when execv fails. Unlike exit, _exit does not flush stream buffers copied from the
    // parent or run its exit handlers.
    _exit(127);
  }
  FixtureRun run;
  int status = 0;
  waitpid(child, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = common::testing::readFile(outPath);
  run.err = common::testing::readFile(errPath);
  // Leaves the folder with just what the fixture itself made, and lets the next run in it begin
  // afresh.
  for (const auto& path : {folder / ".stdin", outPath, errPath}) std::filesystem::remove(path);
  return run;
}

// The fixture's greeting and its result line, in GBK.
const std::string kGreeting = "\xC4\xE3\xBA\xC3\n";       // 你好
// The number is 1e6 as the suite's format writes it. The space also ends the escape before it,
// since a hexadecimal escape takes in as many hexadecimal digits as follow.
const std::string kResult = "\xCA\xFD\xBE\xDD 1e+006\n";  // 数据 1e+006

// The cases share one folder, so made.txt is written over by run after run. Its content is
// therefore checked after the loop, following runs made for that purpose.
TEST(ProgramStart, AsAUserSeesIt) {
  common::testing::TempDir dir;
  std::filesystem::create_directory(dir.path() / "sub");
  std::filesystem::create_directory(dir.path() / "made.txt.d");
  struct Case {
    std::string what;
    std::vector<std::string> args;
    std::string text;
    std::string input;
    int status;
    std::string out;
    std::string err;  // a part of standard error ("" for none at all)
  };
  const std::string usage =
      "usage: golden_fixture [-h] [--version] [-C DIR] [--steps] [--repeat N] [--name WORD]\n";
  const Case cases[] = {
      {"no arguments, GBK", {}, "gbk", "a\n", 0, kGreeting + "a\n", ""},
      {"the C locale chooses GBK", {}, "", "a\n", 0, kGreeting + "a\n", ""},
      {"UTF-8 mode converts both ways", {}, "utf-8", "牛奶\n", 0, "你好\n牛奶\n", ""},
      {"a byte-order mark makes input UTF-8",
       {},
       "gbk",
       "\xEF\xBB\xBF牛奶\n",
       0,
       kGreeting + "\xC5\xA3\xC4\xCC\n",
       ""},
      {"its own option",
       {"--repeat", "2", "--steps"},
       "gbk",
       "",
       0,
       kGreeting + kGreeting + "| a step\n",
       ""},
      {"version", {"--version"}, "gbk", "", 0, "golden_fixture 1.0.0\n", ""},
      {"a bad value",
       {"--repeat", "10"},
       "gbk",
       "",
       2,
       "",
       "golden_fixture: --repeat needs a whole number from 0 to 9\n" + usage},
      {"a stray argument", {"x"}, "gbk", "", 2, "", "golden_fixture: unexpected argument x\n" + usage},
      {"a word option", {"--name", "Ann"}, "gbk", "", 0, kGreeting + "Ann\n", ""},
      {"a value the body refuses: reported like a usage error, nothing read or written",
       {"--name", "nobody"},
       "gbk",
       "a\n",
       2,
       "",
       "golden_fixture: --name nobody: no one to greet\n" + usage},
      {"a bad text mode",
       {},
       "latin1",
       "",
       2,
       "",
       "golden_fixture: SUITE_TEXT=latin1 is not a text mode; use gbk, utf-8 or auto\n"},
      {"-C to a missing folder",
       {"-C", "nowhere"},
       "gbk",
       "",
       2,
       "",
       "golden_fixture: -C nowhere: no such folder\n"},
      {"-C to a file", {"-C", ".gitkeep"}, "gbk", "", 2, "", "golden_fixture: -C .gitkeep: not a folder\n"},
      {"SUITE_TEXT in capitals", {}, "UTF-8", "牛奶\n", 0, "你好\n牛奶\n", ""},
      {"UTF-8 mode: each line judged on its own, the first GBK one named",
       {},
       "utf-8",
       "a\n\xC5\xA3\xC4\xCC\n牛奶\n",
       0,
       "你好\na\n牛奶\n牛奶\n",
       "golden_fixture: standard input, line 2 is not UTF-8 that GBK can hold: it is read as GBK, as is "
       "every "
       "such line (SUITE_INPUT=gbk or utf-8 fixes how input is read)\n"},
      {"input cut short by a character GBK lacks: status 1",
       {},
       "utf-8",
       "a\n\xE2\x98\x83\nb\n",
       1,
       "你好\na\n",
       "golden_fixture: standard input, line 2: U+2603 is a character GBK cannot hold; the input is read up "
       "to the line before it\n"},
  };
  // Gives the case "-C to a file" something that exists but is not a folder; without it the
  // message would be "no such folder".
  common::testing::writeFile(dir.path() / ".gitkeep", "");
  for (const Case& c : cases) {
    // The input goes before the text mode here, while Case holds them the other way round. Both
    // are strings, so a swap would still compile.
    const FixtureRun run = runFixture(dir.path(), c.args, c.input, c.text);
    EXPECT_EQ(run.status, c.status) << c.what;
    EXPECT_EQ(run.out, c.out) << c.what;
    // Compared whole, so an expected message needs its final newline and, for a usage error, the
    // usage line after it.
    EXPECT_EQ(run.err, c.err) << c.what;
  }
  // -C: the result file lands in the folder named, and in UTF-8 mode it is UTF-8.
  EXPECT_EQ(runFixture(dir.path(), {}, "", "gbk").status, 0);
  // The run before this one left a GBK made.txt in the parent folder. If -C were ignored, this one
  // would replace it with UTF-8 text, and the last check would fail.
  EXPECT_EQ(runFixture(dir.path(), {"-C", "sub"}, "", "utf-8").status, 0);
  EXPECT_EQ(common::testing::readFile(dir.path() / "sub" / "made.txt"), "数据 1e+006\n");
  EXPECT_EQ(common::testing::readFile(dir.path() / "made.txt"), kResult);
}

// A closed standard output, standard input that cannot be read, a bad SUITE_INPUT.
TEST(ProgramStart, HostileSurroundings) {
  common::testing::TempDir dir;
  // Closed: the result file does not take its place, and the run says it could not write.
  FixtureRun run = runFixture(dir.path(), {}, "a\n", "gbk", {.outputClosed = true});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "golden_fixture: cannot write standard output: it is closed\n");
  // Just the result line: had the file taken over descriptor 1, the greeting and the echoed input
  // would have landed in it too.
  EXPECT_EQ(common::testing::readFile(dir.path() / "made.txt"), kResult);
  // A folder as standard input: what came before the read stands, one line, status 1.
  run = runFixture(dir.path(), {}, "", "gbk", {.inputIsFolder = true});
  EXPECT_EQ(run.status, 1);
  // The fixture greets before its first read, so the greeting has to survive the failure that
  // follows.
  EXPECT_EQ(run.out, kGreeting);
  EXPECT_EQ(run.err, "golden_fixture: cannot read standard input: Is a directory; the input ends there\n");
  run = runFixture(dir.path(), {}, "a\n", "gbk", {.input = "latin1"});
  EXPECT_EQ(run.status, 2);
  // No greeting, so the bad setting is refused before the program's body runs. It ends with status
  // 2 like a wrong option, but without the usage line.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "golden_fixture: SUITE_INPUT=latin1 is not a character set; use gbk, utf-8 or auto\n");
  // The help to a full disk says it could not be written.
  if (std::filesystem::exists("/dev/full")) {
    // The device accepts the open and fails the write, so the loss shows when the help is written
    // out. Systems without /dev/full skip this part.
    run = runFixture(dir.path(), {"--help"}, "", "gbk", {.outputFull = true});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "golden_fixture: cannot write standard output\n");
  }
  // Out of memory: what was written stands, one line, status 1.
  run = runFixture(dir.path(), {"--name", "memory"}, "", "gbk");
  EXPECT_EQ(run.status, 1);
  // The fixture throws right after printing the name, so text still held in a buffer at that
  // moment has to be written out before the program ends.
  EXPECT_EQ(run.out, kGreeting + "memory\n");
  EXPECT_EQ(run.err, "golden_fixture: out of memory while running; the run stops here\n");
  // SUITE_INPUT=gbk in UTF-8 mode: the GBK line taken without a word.
  run = runFixture(dir.path(), {}, "\xC5\xA3\xC4\xCC\n", "utf-8", {.input = "gbk"});
  EXPECT_EQ(run.status, 0);
  // The input bytes are 牛奶 in GBK and come out as UTF-8. Without SUITE_INPUT such a line is
  // converted as well, but with a notice on standard error.
  EXPECT_EQ(run.out, "你好\n牛奶\n");
  EXPECT_EQ(run.err, "");
}

TEST(ProgramStart, ALostResultFileIsNamedAndEndsWithStatusOne) {
  common::testing::TempDir dir;
  std::filesystem::create_directories(dir.path() / "made.txt");  // a folder where the file must go
  const FixtureRun run = runFixture(dir.path(), {}, "a\n", "gbk");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, kGreeting + "a\n");  // everything else as always
  // Checks the beginning alone, as the reason after the colon is left open. The count below then
  // requires exactly one line in total.
  EXPECT_TRUE(run.err.starts_with("golden_fixture: cannot write made.txt: ")) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
}

TEST(ProgramStart, HelpGoesToStandardOutput) {
  common::testing::TempDir dir;
  const FixtureRun run = runFixture(dir.path(), {"--help"}, "", "gbk");
  // Help that was asked for is a success on standard output, while a wrong command line gets its
  // usage line on standard error with status 2. Beginning with "Usage:" also shows that the
  // greeting was not printed first.
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.starts_with("Usage: golden_fixture")) << run.out;
  EXPECT_NE(run.out.find("--repeat N"), std::string::npos);
  EXPECT_EQ(run.err, "");
}

#endif

}  // namespace
