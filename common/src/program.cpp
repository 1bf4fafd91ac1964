// A program's life from its command line to its exit status: the options every program takes, its
// help, the text mode, the working folder and the converted console.
#include "common/program.hpp"

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "common/encoding.hpp"
#include "common/files.hpp"
#include "common/text_mode.hpp"
#include "console_streams.hpp"
#include "text_streams.hpp"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#define isatty _isatty
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifndef SUITE_VERSION
#define SUITE_VERSION "0.0.0"
#endif

namespace common {

namespace {

std::string runningName;

constexpr std::string_view kCommonOptions[][2] = {
    {"-h, --help", "show this help and exit"},
    {"--version", "show the program's name and the suite's version and exit"},
    {"-C DIR", "run as if started in DIR: every file is read and written relative to it"},
    {"--steps", "also show the working, step by step, on lines that start with \"| \""},
};

const ProgramOption* findOption(const ProgramInfo& info, std::string_view name) {
  for (const ProgramOption& option : info.options) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

std::optional<std::uint64_t> wholeNumber(std::string_view text, const ProgramOption& option) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  if (value < option.minValue || value > option.maxValue) return std::nullopt;
  return value;
}

std::string needsNumber(const ProgramOption& option) {
  return std::string(option.name) + " needs a whole number from " + std::to_string(option.minValue) + " to " +
         std::to_string(option.maxValue);
}

}  // namespace

std::string_view suiteVersion() { return SUITE_VERSION; }

std::string_view programName() { return runningName; }

std::optional<std::uint64_t> Options::value(std::string_view name) const {
  const auto found = values.find(name);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

CommandLine parseCommandLine(const std::vector<std::string>& args, const ProgramInfo& info) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word == "-h" || word == "--help") return ShowHelp{};
    if (word == "--version") return ShowVersion{};
    if (word == "--steps") {
      options.steps = true;
    } else if (word == "-C") {
      if (i + 1 == args.size()) return UsageError{"-C needs a folder"};
      options.folder = args[++i];
    } else if (word == "--") {
      if (i + 1 < args.size()) return UsageError{"unexpected argument " + args[i + 1]};
    } else if (word.starts_with("--")) {
      const std::size_t equals = word.find('=');
      const ProgramOption* option = findOption(info, std::string_view(word).substr(0, equals));
      if (option == nullptr) return UsageError{"unknown option " + word.substr(0, equals)};
      std::optional<std::string> text;
      if (equals != std::string::npos) {
        text = word.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        text = args[++i];
      }
      const std::optional<std::uint64_t> value = text ? wholeNumber(*text, *option) : std::nullopt;
      if (!value) return UsageError{needsNumber(*option)};
      options.values[std::string(option->name)] = *value;
    } else if (word.size() > 1 && word[0] == '-') {
      return UsageError{"unknown option " + word};
    } else {
      return UsageError{"unexpected argument " + word};
    }
  }
  return options;
}

std::string usageLine(const ProgramInfo& info) {
  std::string line = "usage: " + std::string(info.name) + " [-h] [--version] [-C DIR] [--steps]";
  for (const ProgramOption& option : info.options) {
    line += " [" + std::string(option.name) + " " + std::string(option.valueName) + "]";
  }
  return line + "\n";
}

std::string helpText(const ProgramInfo& info) {
  std::ostringstream text;
  text << "Usage:" << usageLine(info).substr(std::string_view("usage:").size()) << '\n'
       << info.summary << "\n\n"
       << info.details;
  if (!info.details.empty() && !info.details.ends_with('\n')) text << '\n';
  text << "\nOptions:\n";
  auto row = [&](std::string_view left, std::string_view help) {
    text << "  " << left << std::string(left.size() < 14 ? 14 - left.size() : 1, ' ') << help << '\n';
  };
  for (const auto& [left, help] : kCommonOptions) row(left, help);
  for (const ProgramOption& option : info.options) {
    row(std::string(option.name) + " " + std::string(option.valueName), option.help);
  }
  text << "\nEnvironment:\n"
          "  SUITE_TEXT    the character set of the console and the text files: gbk (the programs'\n"
          "                classic bytes), utf-8, or auto (the default: UTF-8 when the locale's\n"
          "                character set is UTF-8, else GBK)\n";
  return text.str();
}

std::uint32_t seedOrClock(const Options& options, const ProgramInfo& info, std::ostream& err) {
  if (const auto seed = options.value("--seed")) return static_cast<std::uint32_t>(*seed);
  const auto seed = static_cast<std::uint32_t>(std::time(nullptr));
  err << info.name << ": seed " << seed << " (repeat with --seed " << seed << ")\n";
  return seed;
}

namespace {

bool standardOutputIsTerminal() { return isatty(1) != 0; }

// The character set the locale asks for; on Windows that of the console when output is one.
std::string_view charsetForRun() {
#ifdef _WIN32
  DWORD mode = 0;
  return localeCharset(GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0);
#else
  return localeCharset(true);
#endif
}

// Whether standard input may make a read wait for a person (a terminal or a pipe), so that what
// was written before it must be on the screen first.
bool standardInputMayWait() {
#ifdef _WIN32
  return GetFileType(GetStdHandle(STD_INPUT_HANDLE)) != FILE_TYPE_DISK;
#else
  struct stat info {};
  return fstat(0, &info) != 0 || !S_ISREG(info.st_mode);
#endif
}

}  // namespace

int runProgram(int argc, char** argv, const ProgramInfo& info,
               const std::function<int(Console& console, const Options& options)>& body) {
  runningName = std::string(info.name);
  std::ios::sync_with_stdio(false);
  const std::uint64_t failuresBefore = outputFileFailures();

  const char* variable = std::getenv("SUITE_TEXT");
  // The locale is asked only when the variable leaves the choice to it.
  const bool named =
      variable != nullptr && (std::string_view(variable) == "gbk" || std::string_view(variable) == "utf-8");
  const std::optional<TextMode> mode = chooseTextMode(
      variable ? std::optional<std::string_view>(variable) : std::nullopt, named ? "" : charsetForRun());
  if (!mode) {
    std::cerr << info.name << ": SUITE_TEXT=" << variable << " is not a text mode; use " << kTextModeValues
              << '\n';
    return 2;
  }
  setTextMode(*mode);
  const bool utf8 = *mode == TextMode::kUtf8;

  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const CommandLine line = parseCommandLine(args, info);
  if (std::holds_alternative<ShowHelp>(line) || std::holds_alternative<ShowVersion>(line)) {
    // A help text may name the program's files in its own (GBK) text: converted like the console.
    detail::TextOutputBuffer outBuffer(std::cout.rdbuf(), utf8, true);
    std::ostream out(&outBuffer);
    if (std::holds_alternative<ShowHelp>(line)) {
      out << helpText(info);
    } else {
      out << info.name << ' ' << suiteVersion() << '\n';
    }
    out.flush();
    return outBuffer.finish() ? 0 : 1;
  }
  if (const auto* error = std::get_if<UsageError>(&line)) {
    std::cerr << info.name << ": " << error->message << '\n' << usageLine(info);
    return 2;
  }
  const Options& options = std::get<Options>(line);

  if (options.folder) {
    std::error_code error;
    const std::filesystem::path folder(*options.folder);
    if (!std::filesystem::is_directory(folder, error)) {
      std::cerr << info.name << ": -C " << *options.folder << ": no such folder\n";
      return 2;
    }
    std::filesystem::current_path(folder, error);
    if (error) {
      std::cerr << info.name << ": -C " << *options.folder << ": " << error.message() << '\n';
      return 2;
    }
  }

  detail::TextOutputBuffer outBuffer(std::cout.rdbuf(), utf8, standardOutputIsTerminal());
  detail::TextOutputBuffer errBuffer(std::cerr.rdbuf(), utf8, true);
  detail::TextInputBuffer inBuffer(
      std::cin.rdbuf(), utf8 ? detail::TextInputBuffer::Kind::kAuto : detail::TextInputBuffer::Kind::kGbk);
  std::ostream out(&outBuffer);
  std::ostream err(&errBuffer);
  std::istream in(&inBuffer);
  err.setf(std::ios::unitbuf);
  if (standardInputMayWait()) inBuffer.beforeRead = [&outBuffer] { outBuffer.flushThrough(); };
  inBuffer.onUnsupported = [&err, &info](std::uint64_t lineNumber, char32_t code) {
    err << info.name << ": standard input, line " << lineNumber << ": " << codePointName(code)
        << " is a character GBK cannot hold; the input is read up to the line before it\n";
  };
  outBuffer.onInvalidGbk = [&err, &info](std::uint64_t offset) {
    err << info.name << ": the output holds bytes that are not GBK (first at byte " << offset
        << "); they are shown as U+FFFD\n";
  };

  std::ostream* previousErrors = setFileErrorStream(&err);
  const detail::ConsoleRegistration registration(in, outBuffer);
  Console console{in, out, err};
  int status = body(console, options);
  out.flush();
  if (!outBuffer.finish() && status == 0) {
    err << info.name << ": cannot write standard output\n";
    status = 1;
  }
  if (outputFileFailures() > failuresBefore && status == 0) status = 1;
  errBuffer.finish();
  setFileErrorStream(previousErrors);
  return status;
}

}  // namespace common
