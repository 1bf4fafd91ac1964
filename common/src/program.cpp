// A program's life from its command line to its exit status: the options every program takes, its
// help, the text mode, the working folder and the converted console.
#include "common/program.hpp"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <new>
#include <sstream>

#include "common/encoding.hpp"
#include "common/files.hpp"
#include "common/run_state.hpp"
#include "common/text_mode.hpp"
#include "common/text_template.hpp"
#include "console_streams.hpp"
#include "text_streams.hpp"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#define isatty _isatty
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifndef SUITE_VERSION
// Keeps --version working in a build that defines no SUITE_VERSION of its own.
#define SUITE_VERSION "0.0.0"
#endif

namespace common {

namespace {

// helpText prints these rows ahead of the program's own options. They are text only:
// parseCommandLine matches each of these words by hand and usageLine spells them out again, so a
// new common option needs a change in all three places.
constexpr std::string_view kCommonOptions[][2] = {
    {"-h, --help", "show this help and exit"},
    {"--version", "show the program's name and the suite's version and exit"},
    {"-C DIR", "run as if started in DIR: every file is read and written relative to it"},
    {"--steps", "also show the working, step by step, on lines that start with \"| \""},
};

// Matches the whole name, dashes included, so an abbreviation is not found. The pointer leads into
// info.options and is good only as long as those options are.
const ProgramOption* findOption(const ProgramInfo& info, std::string_view name) {
  for (const ProgramOption& option : info.options) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// Accepts digits alone: from_chars takes no leading space or '+', and no '-' for an unsigned type.
// Text beyond 64 bits is refused as out of range.
std::optional<std::uint64_t> wholeNumber(std::string_view text, const ProgramOption& option) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The stop position must be the end: "12x" parses as 12 but stops at the 'x', and so is refused.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  if (value < option.minValue || value > option.maxValue) return std::nullopt;
  return value;
}

// Used both for a value that is refused and for one that is absent. An option "--top" with limits
// 1 and 50 gives "--top needs a whole number from 1 to 50".
std::string needsNumber(const ProgramOption& option) {
  return std::string(option.name) + " needs a whole number from " + std::to_string(option.minValue) + " to " +
         std::to_string(option.maxValue);
}

// Takes the value of `option` into `options`; the reason when it is refused.
std::optional<std::string> takeValue(const ProgramOption& option, const std::string& text, Options& options) {
  const std::string name(option.name);
  if (option.kind == OptionKind::kNumber) {
    const std::optional<std::uint64_t> value = wholeNumber(text, option);
    if (!value) return needsNumber(option);
    // An option given twice keeps its last value; the same holds for words below.
    options.values[name] = *value;
    return std::nullopt;
  }
  if (option.check != nullptr) {
    // A check answers with an empty string to accept the text, otherwise with the words that
    // complete "<option> needs ...".
    if (std::string why = option.check(text); !why.empty()) return name + " needs " + why;
  }
  options.words[name] = text;
  return std::nullopt;
}

}  // namespace

std::string_view suiteVersion() { return SUITE_VERSION; }

// Holds only options of kind kNumber that were given; a text option is found through word(), and
// an absent one gives nullopt, so the caller supplies the default.
std::optional<std::uint64_t> Options::value(std::string_view name) const {
  const auto found = values.find(name);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

// The view refers to the text kept in words, so it must not outlive this Options.
std::optional<std::string_view> Options::word(std::string_view name) const {
  const auto found = words.find(name);
  if (found == words.end()) return std::nullopt;
  return found->second;
}

bool Options::flag(std::string_view name) const { return flags.find(name) != flags.end(); }

std::optional<std::uint32_t> Options::seed() const {
  // The cast keeps the low 32 bits, so 4294967296 would become 0. The upper limit a program
  // declares for --seed has to be 4294967295 or less for the number to arrive unchanged.
  if (const auto given = value("--seed")) return static_cast<std::uint32_t>(*given);
  return std::nullopt;
}

// parseCommandLine stores words just as they were typed. This turns one into the programs' own GBK
// text, and it depends on the text mode that chooseRunText has set by then.
std::string argumentText(std::string_view word) {
  return textMode() == TextMode::kUtf8 ? toGbkText(word) : std::string(word);
}

// Reads the same in every locale, with '.' as the decimal point: "-2", "1.5" and "1e3" pass, "+1"
// and " 1" do not.
std::optional<double> parseDecimal(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
  // from_chars also reads "inf" and "nan", which the isfinite test turns away; "1e999" is already
  // refused as out of range.
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Reads the words from left to right, and the first help, version or error ends it: "--help
// --bogus" shows the help, "--bogus --help" is a usage error. It prints nothing and opens nothing;
// runProgram acts on the alternative returned. The program's own name must not be among args.
CommandLine parseCommandLine(const std::vector<std::string>& args, const ProgramInfo& info) {
  Options options;
  const auto operand = [&](const std::string& word) -> std::optional<UsageError> {
    // Tested before the word is added, so the count never passes maxOperands; with a maximum of 0
    // the first operand is refused.
    if (options.operands.size() == info.maxOperands) return UsageError{"unexpected argument " + word};
    options.operands.push_back(word);
    return std::nullopt;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    // A word already taken as an option's value does not come by here: "-C --help" names a folder
    // called "--help".
    if (word == "-h" || word == "--help") return ShowHelp{};
    if (word == "--version") return ShowVersion{};
    if (word == "--steps") {
      options.steps = true;
    } else if (word == "-C") {
      if (i + 1 == args.size()) return UsageError{"-C needs a folder"};
      // A second -C replaces the first; the two are not joined.
      options.folder = args[++i];
    } else if (word == "--") {
      // Every word after "--" is an operand, even one that begins with a dash. The inner loop uses
      // up the arguments, which ends the outer one too.
      while (++i < args.size()) {
        if (auto error = operand(args[i])) return *error;
      }
    } else if (word.starts_with("--")) {
      // "--top=5" splits into "--top" and "5". Without '=' the position is npos, and substr(0,
      // npos) is the whole word.
      const std::size_t equals = word.find('=');
      const ProgramOption* option = findOption(info, std::string_view(word).substr(0, equals));
      if (option == nullptr) return UsageError{"unknown option " + word.substr(0, equals)};
      if (option->kind == OptionKind::kFlag) {
        if (equals != std::string::npos) return UsageError{std::string(option->name) + " takes no value"};
        options.flags.insert(std::string(option->name));
        continue;
      }
      std::optional<std::string> text;
      if (equals != std::string::npos) {
        // "--top=" gives an empty text, not a missing one: a number option refuses it, a text
        // option leaves it to its check, if it has one.
        text = word.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        // The next word is taken whatever it looks like, so "--name --steps" makes "--steps" the
        // value.
        text = args[++i];
      }
      // Reached without a text only when the option is the last word and has no '='.
      if (!text) {
        return UsageError{option->kind == OptionKind::kNumber
                              ? needsNumber(*option)
                              : std::string(option->name) + " needs " + std::string(option->valueName)};
      }
      if (auto refused = takeValue(*option, *text, options)) return UsageError{*refused};
    } else if (word.size() > 1 && word[0] == '-') {
      // A lone "-" is too short for this branch and becomes an operand. Short options cannot be
      // joined to a value, so "-Cdir" ends here, and so does "-5" unless it follows "--".
      return UsageError{"unknown option " + word};
    } else if (auto error = operand(word)) {
      return *error;
    }
  }
  return options;
}

// An option "--top" with the value name "N" appears as " [--top N]", a flag as its bare name. The
// line must begin with "usage:", which helpText cuts off to put its own heading there.
std::string usageLine(const ProgramInfo& info) {
  std::string line = "usage: ";
  line.append(info.name).append(" [-h] [--version] [-C DIR] [--steps]");
  for (const ProgramOption& option : info.options) {
    line.append(" [").append(option.name);
    if (option.kind != OptionKind::kFlag) line.append(" ").append(option.valueName);
    line.append("]");
  }
  if (!info.operands.empty()) line.append(" ").append(info.operands);
  return line.append("\n");
}

namespace {

// The path of the running program, for the samples installed beside it.
std::filesystem::path runningProgram() {
#ifdef _WIN32
  wchar_t name[4096];
  const DWORD length = GetModuleFileNameW(nullptr, name, 4096);
  // A path that does not fit is cut and reported with the buffer's size, so a length of 4096
  // counts as a failure, like 0.
  if (length > 0 && length < 4096) return std::filesystem::path(std::wstring(name, length));
  return {};
#else
  // A system without this link gives an error and so an empty path, and samplesFolder then skips
  // the installed place.
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self;
#endif
}

}  // namespace

// Tries SUITE_SAMPLES, then the installed samples, then the source tree. The folder from the
// variable is returned without a look at whether it exists, while the other two must be folders;
// nullopt means neither was.
std::optional<std::filesystem::path> samplesFolder(std::string_view name) {
  std::error_code error;
  if (const char* named = std::getenv("SUITE_SAMPLES"); named != nullptr && *named != '\0') {
    return std::filesystem::path(named) / std::filesystem::path(std::string(name));
  }
  const std::filesystem::path program = runningProgram();
  if (!program.empty()) {
    // Two steps up from the program: /opt/suite/bin/demo leads to
    // /opt/suite/share/data-mining-suite/samples/<name>.
    const std::filesystem::path installed =
        program.parent_path().parent_path() / "share" / "data-mining-suite" / "samples" / std::string(name);
    if (std::filesystem::is_directory(installed, error)) return installed;
  }
#ifdef SUITE_SOURCE_DIR
  // The source tree has the two names the other way round: <name>/samples.
  const std::filesystem::path checkout =
      std::filesystem::path(SUITE_SOURCE_DIR) / std::string(name) / "samples";
  if (std::filesystem::is_directory(checkout, error)) return checkout;
#endif
  return std::nullopt;
}

std::string helpText(const ProgramInfo& info) {
  std::ostringstream text;
  std::string details(info.details);
  // The final newline lets the "\nSample data" below begin after a blank line.
  if (!details.empty() && !details.ends_with('\n')) details += '\n';
  if (!info.samples.empty()) {
    const std::optional<std::filesystem::path> folder = samplesFolder(info.samples);
    const std::string shown = folder ? pathText(*folder) : std::string(info.samples) + "/samples";
    constexpr std::string_view kField = "{samples}";
    for (std::size_t at = findText(details, kField); at < details.size();
         at = findText(details, kField, at)) {
      details.replace(at, kField.size(), shown);
      // Steps over the text just put in, so a folder whose own path contains "{samples}" cannot
      // keep the loop going for ever.
      at += shown.size();
    }
    details +=
        folder ? "\nSample data: " + shown + "\n"
               : "\nSample data: " + shown + " in a checkout of the suite (not found beside this program)\n";
  }
  // Six characters are cut off and the space after them stays, which gives "Usage: demo [-h] ...".
  text << "Usage:" << usageLine(info).substr(std::string_view("usage:").size()) << '\n'
       << info.summary << "\n\n"
       << details;
  text << "\nOptions:\n";
  auto row = [&](std::string_view left, std::string_view help) {
    // The help starts in a fixed column: "--version" has 9 characters and gets 5 spaces. A name of
    // 14 or more still gets one space, and its help starts further right.
    text << "  " << left << std::string(left.size() < 14 ? 14 - left.size() : 1, ' ') << help << '\n';
  };
  for (const auto& [left, help] : kCommonOptions) row(left, help);
  for (const ProgramOption& option : info.options) {
    row(option.kind == OptionKind::kFlag ? std::string(option.name)
                                         : std::string(option.name) + " " + std::string(option.valueName),
        option.help);
  }
  text << "\nEnvironment:\n"
          "  SUITE_TEXT    the character set of the console and the text files: gbk (the programs'\n"
          "                classic bytes), utf-8, or auto (the default: UTF-8 when the locale's\n"
          "                character set is UTF-8, else GBK)\n"
          "  SUITE_INPUT   how text without a byte-order mark is read: gbk or utf-8 for every line\n"
          "                and file, or auto (the default: in UTF-8 mode each input line, and each\n"
          "                data file, is UTF-8 when it reads as such, else GBK)\n";
  return text.str();
}

// The clock counts whole seconds, so two runs begun in the same second share a seed. The seed goes
// to err, not to the results, so that a run can be repeated without its output changing.
std::uint32_t seedOrClock(const Options& options, const ProgramInfo& info, std::ostream& err) {
  if (const auto seed = options.seed()) return *seed;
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
  // GetConsoleMode succeeds only on a console handle, so its success is the answer wanted; the
  // mode it fills in is not used.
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
  // When fstat fails the input is taken as one that may wait: at worst that costs extra flushes,
  // never an unseen prompt.
  return fstat(0, &info) != 0 || !S_ISREG(info.st_mode);
#endif
}

// The text mode from SUITE_TEXT and the locale, and the input side from SUITE_INPUT; false (and
// the message written) for a bad value.
bool chooseRunText(const ProgramInfo& info) {
  const char* variable = std::getenv("SUITE_TEXT");
  const std::optional<std::string_view> value =
      variable ? std::optional<std::string_view>(variable) : std::nullopt;
  // The locale is asked only when the variable leaves the choice to it.
  const bool named = value && chooseTextMode(value, "") == chooseTextMode(value, "UTF-8");
  // The test above tries the value against two different locales: equal results mean the locale
  // has no say. A bad value gives nullopt both times, so it too counts as named and is refused
  // below without the locale being asked.
  const std::optional<TextMode> mode = chooseTextMode(value, named ? "" : charsetForRun());
  if (!mode) {
    std::cerr << info.name << ": SUITE_TEXT=" << variable << " is not a text mode; use " << kTextModeValues
              << '\n';
    return false;
  }
  const char* inputVariable = std::getenv("SUITE_INPUT");
  const std::optional<InputCharset> input =
      chooseInputCharset(inputVariable ? std::optional<std::string_view>(inputVariable) : std::nullopt);
  if (!input) {
    std::cerr << info.name << ": SUITE_INPUT=" << inputVariable
              << " is not a character set; use gbk, utf-8 or auto\n";
    return false;
  }
  // Both settings are stored only once both variables have proved good.
  setTextMode(*mode);
  runState().input = *input;
  return true;
}

#ifndef _WIN32
// Opens /dev/null on each of the standard descriptors that is closed, so that no file the program
// opens takes its place (a result written to "standard output", data read as the console). Returns
// whether standard output was closed.
bool guardStandardDescriptors() {
  bool outputClosed = false;
  // The order matters: open() returns the lowest free descriptor, and by the time fd is reached
  // all those below it have been dealt with.
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == 1) outputClosed = true;
    // A program that reads a closed standard input thus finds its end at once, and what is written
    // to a closed output vanishes without an error.
    const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened != fd && opened >= 0) ::close(opened);  // cannot happen: the lowest free one is fd
  }
  return outputClosed;
}
#else
bool guardStandardDescriptors() { return false; }
#endif

// --help or --version on standard output, converted like the console (a help text may name the
// program's files in its own GBK text). Its status.
int showHelpOrVersion(const CommandLine& line, const ProgramInfo& info, bool utf8) {
  // Help comes before the ConvertedConsole is built, so it needs a converting buffer of its own
  // over standard output.
  detail::TextOutputBuffer outBuffer(std::cout.rdbuf(), utf8, true);
  std::ostream out(&outBuffer);
  if (std::holds_alternative<ShowHelp>(line)) {
    out << helpText(info);
  } else {
    out << info.name << ' ' << suiteVersion() << '\n';
  }
  out.flush();
  // finish() also tells of a failed write, so help sent to a full disk ends with status 1.
  if (outBuffer.finish()) return 0;
  std::cerr << info.name << ": cannot write standard output\n";
  return 1;
}

// Serves errors on the command line, when err is still plain std::cerr, and a UsageProblem thrown
// by the body, when it is the converted stream. Status 2 sets wrong usage apart from a failed run,
// which gives 1.
int reportUsageError(std::ostream& err, const std::string& message, const ProgramInfo& info) {
  err << info.name << ": " << message << '\n' << usageLine(info);
  return 2;
}

// Changes to -C DIR; false (and the message written) when that is no folder.
bool enterFolder(const std::string& name, const ProgramInfo& info) {
  std::error_code error;
  const std::filesystem::path folder(name);
  if (!std::filesystem::is_directory(folder, error)) {
    const bool exists = std::filesystem::exists(folder, error);
    std::cerr << info.name << ": -C " << name << (exists ? ": not a folder\n" : ": no such folder\n");
    return false;
  }
  // A folder that exists can still refuse entry, for want of permission for instance, so this step
  // has its own message.
  std::filesystem::current_path(folder, error);
  if (error) {
    std::cerr << info.name << ": -C " << name << ": " << error.message() << '\n';
    return false;
  }
  return true;
}

// The standard streams converted to and from the run's text mode, registered as the run's console
// while it lives, with failures of files named on its standard error.
class ConvertedConsole {
 public:
  // The handlers set below keep `this` and a reference to info, so info must outlive the console.
  // inputKind reads the run's input setting, so chooseRunText has to come first.
  ConvertedConsole(const ProgramInfo& info, bool utf8)
      : outBuffer(std::cout.rdbuf(), utf8, standardOutputIsTerminal()),
        errBuffer(std::cerr.rdbuf(), utf8, true),
        inBuffer(std::cin.rdbuf(), inputKind(utf8)),
        out(&outBuffer),
        err(&errBuffer),
        in(&inBuffer),
        registration(in, outBuffer) {
    err.setf(std::ios::unitbuf);
    // Lets a prompt appear before the program waits for its answer. With a regular file nobody
    // waits, and the flush before each read is spared.
    if (standardInputMayWait()) inBuffer.beforeRead = [this] { outBuffer.flushThrough(); };
    inBuffer.onUnsupported = [this, &info](std::uint64_t lineNumber, char32_t code) {
      // runProgram turns a status of 0 into 1 on this mark, since the results rest on part of the
      // input.
      runState().inputCut = true;
      err << info.name << ": standard input, line " << lineNumber << ": " << codePointName(code)
          << " is a character GBK cannot hold; the input is read up to the line before it\n";
    };
    // Only a note: the lines are still read, and the exit status does not change.
    inBuffer.onGbkLine = [this, &info](std::uint64_t lineNumber) {
      err << info.name << ": standard input, line " << lineNumber
          << " is not UTF-8 that GBK can hold: it is read as GBK, as is every such line"
             " (SUITE_INPUT=gbk or utf-8 fixes how input is read)\n";
    };
    inBuffer.onReadError = [this, &info](const std::string& reason) {
      readFailed = true;
      err << info.name << ": cannot read standard input: " << reason << "; the input ends there\n";
    };
    outBuffer.onInvalidGbk = [this, &info](std::uint64_t offset) {
      err << info.name << ": the output holds bytes that are not GBK (first at byte " << offset
          << "); they are shown as U+FFFD\n";
    };
    // From here on, messages about files go through err and are converted like the rest. The
    // destructor puts the earlier stream back, so that nothing is left pointing at err once it is
    // gone.
    previousErrors = setFileErrorStream(&err);
  }
  // A copy's streams and handlers would still point into the first object.
  ConvertedConsole(const ConvertedConsole&) = delete;
  ConvertedConsole& operator=(const ConvertedConsole&) = delete;
  ~ConvertedConsole() { setFileErrorStream(previousErrors); }

  // The Console refers to the streams held here, so it must not outlive this object.
  Console console() { return Console{in, out, err}; }

  /// Puts out what is left; false when standard output could not be written.
  bool finish() {
    out.flush();
    return outBuffer.finish();
  }
  // Kept apart from finish(), because a failure of standard output has yet to be reported on err.
  void finishErrors() { errBuffer.finish(); }
  bool readFailed = false;

 private:
  static detail::TextInputBuffer::Kind inputKind(bool utf8) {
    using Kind = detail::TextInputBuffer::Kind;
    // A character set named in SUITE_INPUT wins over the text mode. Otherwise UTF-8 mode decides
    // by what it reads, and GBK mode takes the bytes as they are.
    switch (runState().input) {
      case InputCharset::kGbk: return Kind::kGbk;
      case InputCharset::kUtf8: return Kind::kUtf8;
      case InputCharset::kDecide: break;
    }
    return utf8 ? Kind::kAuto : Kind::kGbk;
  }

  // Members are built in this order and destroyed in reverse: the buffers come before the streams
  // that use them, and the registration, which uses both, comes last and goes first.
  detail::TextOutputBuffer outBuffer;
  detail::TextOutputBuffer errBuffer;
  detail::TextInputBuffer inBuffer;
  std::ostream out;
  std::ostream err;
  std::istream in;
  detail::ConsoleRegistration registration;
  std::ostream* previousErrors = nullptr;
};

}  // namespace

// Returns 0 for success, 1 for a run that failed and 2 for wrong usage or settings; any other
// status comes from the body. Exceptions other than UsageProblem and bad_alloc pass on to the
// caller.
int runProgram(int argc, char** argv, const ProgramInfo& info,
               const std::function<int(Console& console, const Options& options)>& body) {
  // Has to be first: any file opened earlier could take the number of a closed standard
  // descriptor.
  const bool outputClosed = guardStandardDescriptors();
  runState().name = std::string(info.name);
  // Must come before any use of the standard streams, and before their buffers are handed to the
  // converting ones.
  std::ios::sync_with_stdio(false);
  // The count is compared again at the end, so only failures during this run affect its status.
  const std::uint64_t failuresBefore = outputFileFailures();

  // The text mode, then the command line: help and usage errors speak the run's mode.
  if (!chooseRunText(info)) return 2;
  const bool utf8 = textMode() == TextMode::kUtf8;

  // Skips the program's name; with argc 0 there is none, and the range is empty.
  const CommandLine line =
      parseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), info);
  if (std::holds_alternative<ShowHelp>(line) || std::holds_alternative<ShowVersion>(line)) {
    return showHelpOrVersion(line, info, utf8);
  }
  if (const auto* error = std::get_if<UsageError>(&line))
    return reportUsageError(std::cerr, error->message, info);
  // The other three alternatives have returned by now, so get cannot throw. The reference leads
  // into line, which lives to the end of the run.
  const Options& options = std::get<Options>(line);

  // Comes before the body, so the relative paths it opens start from the new folder. Help and
  // version have returned already and ignore -C.
  if (options.folder && !enterFolder(*options.folder, info)) return 2;

  // The run itself, on the converted console.
  ConvertedConsole converted(info, utf8);
  Console console = converted.console();
  int status = 0;
  try {
    // A status other than 0 from the body is kept: the checks below only ever replace 0.
    status = body(console, options);
  } catch (const UsageProblem& problem) {
    status = reportUsageError(console.err, problem.what(), info);
  } catch (const std::bad_alloc&) {
    // What was written stands; the line says where the run stopped.
    console.out.flush();
    console.err << info.name << ": out of memory while " << runState().activity << "; the run stops here\n";
    status = 1;
  }

  // The final status: a lost standard output or result file, input that could not all be read or
  // was cut short, turn success into failure.
  if (!converted.finish() && status == 0) {
    // finish() stands first in the condition, so the remaining output is put out even when the run
    // has already failed; only the message and the status depend on success so far.
    console.err << info.name << ": cannot write standard output\n";
    status = 1;
  }
  if (outputClosed && status == 0) {
    // Needs its own test: /dev/null stands in for the closed output and accepts every write, so
    // finish() sees no failure.
    console.err << info.name << ": cannot write standard output: it is closed\n";
    status = 1;
  }
  // Result files that were local to the body are closed by now, so a write that failed only at
  // closing is counted as well.
  if (outputFileFailures() > failuresBefore && status == 0) status = 1;
  // inputCut covers data files too: InputFile::open sets it when a file is read only in part.
  if ((converted.readFailed || runState().inputCut) && status == 0) status = 1;
  // Last, because the checks above may still write to console.err.
  converted.finishErrors();
  return status;
}

}  // namespace common
