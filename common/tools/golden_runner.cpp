// Golden-output runner: starts a program in a fresh working folder with a given standard input and
// input files, then compares its exit status, standard output, standard error and every file it
// wrote with the expected bytes. Expected files are UTF-8; the program's GBK output is converted
// strictly before the comparison (invalid GBK fails), unless --raw asks for a plain byte compare.
//
//   golden_runner --program EXE --expected DIR [--stdin FILE] [--input PATH]... [--status N] [--raw]
//                 [--arg WORD]... [--text gbk|utf-8] [--launcher CMD] [--crlf] [--pause-file FILE]
//                 [--stderr FILE]
//
// The program runs with SUITE_TEXT=gbk (so the caller's locale never matters) unless --text says
// utf-8; its output is then compared as UTF-8, which it must be. --arg words go on its command line.
//
// DIR holds stdout.txt, optionally stderr.txt (else standard error must stay empty), and files/,
// the tree of files the program must leave in its working folder. Input files left unchanged need
// no expectation; any other file found there, or missing, fails the run.
//
// For a Windows build run under an emulator: --launcher starts the program through CMD, --crlf
// expects every line end as CR LF (text mode), and --pause-file holds what the platform's "pause"
// prints, which then stands in the expectation for the POSIX pause line.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/encoding.hpp"
#include "common/testing/support.hpp"

namespace fs = std::filesystem;
using common::testing::readFile;

namespace {

struct Options {
  fs::path program;
  fs::path expected;
  std::optional<fs::path> stdinFile;
  std::vector<fs::path> inputs;
  int status = 0;
  bool raw = false;
  bool utf8 = false;
  std::vector<std::string> args;
  std::optional<fs::path> launcher;
  bool crlf = false;
  std::optional<std::string> pauseText;
  std::optional<fs::path> stderrFile;  // the expected standard error, instead of DIR/stderr.txt
};

// The line that common::waitForKey writes on POSIX, as it stands in UTF-8 expectations.
const std::string kPosixPauseLine =
    "\xe8\xaf\xb7\xe6\x8c\x89\xe4\xbb\xbb\xe6\x84\x8f"
    "\xe9\x94\xae\xe7\xbb\xa7\xe7\xbb\xad. . .";  // 请按任意键继续. . .

[[noreturn]] void usage(const std::string& why) {
  std::cerr << "golden_runner: " << why << "\n"
            << "usage: golden_runner --program EXE --expected DIR [--stdin FILE] [--input PATH]..."
               " [--status N] [--raw] [--arg WORD]... [--text gbk|utf-8] [--launcher CMD] [--crlf]"
               " [--pause-file FILE] [--stderr FILE]\n";
  std::exit(2);
}

Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--raw") {
      options.raw = true;
      continue;
    }
    if (flag == "--crlf") {
      options.crlf = true;
      continue;
    }
    if (i + 1 >= argc) usage("missing value after " + flag);
    const std::string value = argv[++i];
    if (flag == "--program")
      options.program = value;
    else if (flag == "--expected")
      options.expected = value;
    else if (flag == "--stdin")
      options.stdinFile = value;
    else if (flag == "--input")
      options.inputs.emplace_back(value);
    else if (flag == "--arg")
      options.args.push_back(value);
    else if (flag == "--text" && (value == "gbk" || value == "utf-8"))
      options.utf8 = value == "utf-8";
    else if (flag == "--status")
      options.status = std::atoi(value.c_str());
    else if (flag == "--launcher")
      options.launcher = value;
    else if (flag == "--stderr")
      options.stderrFile = value;
    else if (flag == "--pause-file")
      options.pauseText = common::testing::gbkToUtf8(readFile(value));
    else
      usage("unknown option " + flag);
  }
  if (options.program.empty() || options.expected.empty()) usage("--program and --expected are required");
  return options;
}

// Runs the program in `work` and returns its wait status.
int runProgram(const Options& options, const fs::path& work, const fs::path& outFile,
               const fs::path& errFile) {
  const std::string program = fs::absolute(options.program).string();
  const std::string input = options.stdinFile ? fs::absolute(*options.stdinFile).string() : "/dev/null";
  const pid_t child = fork();
  if (child < 0) {
    perror("golden_runner: fork");
    std::exit(2);
  }
  if (child == 0) {
    const int in = open(input.c_str(), O_RDONLY);
    const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0 || chdir(work.c_str()) != 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    setenv("SUITE_TEXT", options.utf8 ? "utf-8" : "gbk", 1);
    std::vector<std::string> words;
    if (options.launcher) words.push_back(options.launcher->string());
    words.push_back(program);
    words.insert(words.end(), options.args.begin(), options.args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    if (options.launcher) {
      execvp(argv[0], argv.data());
    } else {
      execv(argv[0], argv.data());
    }
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The expected bytes, with line ends and the pause line as the target platform writes them.
std::string expectation(const fs::path& file, const Options& options) {
  std::string expected = readFile(file);
  if (options.crlf) replaceAll(expected, "\n", "\r\n");
  if (options.pauseText) {
    replaceAll(expected, kPosixPauseLine + (options.crlf ? "\r\n" : "\n"), *options.pauseText);
  }
  return expected;
}

// Compares one output with its expectation and says where they first differ.
bool matches(const std::string& what, const std::string& actualBytes, const fs::path& expectedFile,
             const Options& options) {
  std::string actual;
  if (options.raw) {
    actual = actualBytes;
  } else if (options.utf8) {
    actual = actualBytes;
    if (common::validUtf8Prefix(actual, true) != actual.size()) {
      std::cerr << what << ": not valid UTF-8 at offset " << common::validUtf8Prefix(actual, true) << "\n";
      return false;
    }
  } else {
    try {
      actual = common::testing::gbkToUtf8(actualBytes);
    } catch (const std::exception& e) {
      std::cerr << what << ": not valid GBK: " << e.what() << "\n";
      return false;
    }
  }
  const std::string expected = expectation(expectedFile, options);
  if (actual == expected) return true;
  const auto actualLines = splitLines(actual);
  const auto expectedLines = splitLines(expected);
  std::size_t line = 0;
  while (line < actualLines.size() && line < expectedLines.size() &&
         actualLines[line] == expectedLines[line]) {
    ++line;
  }
  std::cerr << what << ": differs from " << expectedFile.string() << " at line " << line + 1 << " ("
            << actual.size() << " bytes, expected " << expected.size() << ")\n"
            << "  expected: " << (line < expectedLines.size() ? expectedLines[line] : "<end>") << "\n"
            << "  actual:   " << (line < actualLines.size() ? actualLines[line] : "<end>") << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parseOptions(argc, argv);
  common::testing::TempDir scratch;
  const fs::path work = scratch.path() / "work";
  fs::create_directory(work);
  for (const fs::path& input : options.inputs) {
    fs::copy(input, work / input.filename(), fs::copy_options::recursive);
  }
  const auto inputFiles = common::testing::filesBelow(work);
  const fs::path outFile = scratch.path() / "stdout";
  const fs::path errFile = scratch.path() / "stderr";

  const int status = runProgram(options, work, outFile, errFile);
  bool ok = true;
  if (!WIFEXITED(status)) {
    std::cerr << "program ended abnormally (signal " << WTERMSIG(status) << ")\n";
    ok = false;
  } else if (WEXITSTATUS(status) != options.status) {
    std::cerr << "exit status " << WEXITSTATUS(status) << ", expected " << options.status << "\n";
    ok = false;
  }
  ok = matches("standard output", readFile(outFile), options.expected / "stdout.txt", options) && ok;
  const std::string errors = readFile(errFile);
  const fs::path expectedErrors = options.stderrFile ? *options.stderrFile : options.expected / "stderr.txt";
  if (fs::exists(expectedErrors)) {
    ok = matches("standard error", errors, expectedErrors, options) && ok;
  } else if (!errors.empty()) {
    std::cerr << "unexpected standard error:\n" << errors;
    ok = false;
  }

  const fs::path expectedFiles = options.expected / "files";
  for (const auto& [relative, bytes] : common::testing::filesBelow(work)) {
    const fs::path expected = expectedFiles / relative;
    if (fs::exists(expected)) {
      ok = matches(relative.string(), bytes, expected, options) && ok;
    } else if (auto input = inputFiles.find(relative); input == inputFiles.end() || input->second != bytes) {
      std::cerr << "unexpected file written: " << relative.string() << "\n";
      ok = false;
    }
  }
  if (fs::exists(expectedFiles)) {
    for (const auto& entry : fs::recursive_directory_iterator(expectedFiles)) {
      const fs::path relative = fs::relative(entry.path(), expectedFiles);
      if (entry.is_regular_file() && !fs::exists(work / relative)) {
        std::cerr << "expected file not written: " << relative.string() << "\n";
        ok = false;
      }
    }
  }
  std::cerr << (ok ? "golden run matches\n" : "golden run FAILED\n");
  return ok ? 0 : 1;
}
