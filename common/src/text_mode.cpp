// The choice of the run's text mode, from SUITE_TEXT and the locale's character set.
#include "common/text_mode.hpp"

#include <cctype>
#include <clocale>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>
#endif

namespace common {

namespace {

// "UTF-8", "utf8", "CP65001" in any case and spelling: letters and digits only, lower case.
std::string folded(std::string_view name) {
  std::string result;
  for (const char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return result;
}

}  // namespace

std::optional<TextMode> chooseTextMode(std::optional<std::string_view> variable, std::string_view charset) {
  if (variable && *variable == "gbk") return TextMode::kGbk;
  if (variable && *variable == "utf-8") return TextMode::kUtf8;
  if (variable && *variable != "auto" && !variable->empty()) return std::nullopt;
  const std::string name = folded(charset);
  return name == "utf8" || name == "cp65001" ? TextMode::kUtf8 : TextMode::kGbk;
}

std::string_view localeCharset([[maybe_unused]] bool consoleOutput) {
  static std::string charset;
#ifdef _WIN32
  const UINT codePage = consoleOutput ? GetConsoleOutputCP() : GetACP();
  charset = "CP" + std::to_string(codePage);
#else
  // Asks the environment's locale for its character set, then puts the classic one back: the
  // programs' own character handling must not follow the user's locale.
  const char* previous = std::setlocale(LC_CTYPE, nullptr);
  const std::string saved = previous != nullptr ? previous : "C";
  if (std::setlocale(LC_CTYPE, "") != nullptr) {
    charset = nl_langinfo(CODESET);
  } else {
    charset = "ANSI_X3.4-1968";  // a locale that does not exist here: the C locale's set
  }
  std::setlocale(LC_CTYPE, saved.c_str());
#endif
  return charset;
}

}  // namespace common
