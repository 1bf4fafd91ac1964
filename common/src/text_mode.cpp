// The choice of the run's text mode, from SUITE_TEXT and the locale's character set.
#include "common/text_mode.hpp"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/encoding.hpp"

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
  if (variable) {
    const std::string value = folded(*variable);
    if (value == "gbk") return TextMode::kGbk;
    if (value == "utf8") return TextMode::kUtf8;
    if (value != "auto" && !variable->empty()) return std::nullopt;
  }
  const std::string name = folded(charset);
  return name == "utf8" || name == "cp65001" ? TextMode::kUtf8 : TextMode::kGbk;
}

std::string_view charsetOfLocaleName(std::string_view name) {
  std::string_view codeset = name.substr(0, name.find('@'));
  if (const std::size_t dot = codeset.find('.'); dot != std::string_view::npos)
    codeset = codeset.substr(dot + 1);
  return folded(codeset) == "utf8" ? "UTF-8" : "ANSI_X3.4-1968";
}

std::optional<InputCharset> chooseInputCharset(std::optional<std::string_view> variable) {
  if (!variable || variable->empty()) return InputCharset::kDecide;
  const std::string value = folded(*variable);
  if (value == "gbk") return InputCharset::kGbk;
  if (value == "utf8") return InputCharset::kUtf8;
  if (value == "auto") return InputCharset::kDecide;
  return std::nullopt;
}

namespace {

bool isAscii(std::string_view bytes) {
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {  // eight bytes at a time: data is mostly ASCII
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + i, sizeof word);
    if ((word & 0x8080808080808080u) != 0) return false;
  }
  return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.end(),
                     [](char c) { return (c & 0x80) == 0; });
}

}  // namespace

bool takesDataAsGbk(TextMode mode, InputCharset input) {
  return input == InputCharset::kGbk || (mode == TextMode::kGbk && input != InputCharset::kUtf8);
}

CharsetChoice chooseDataCharset(std::string_view bytes, TextMode mode, InputCharset input) {
  if (isAscii(bytes)) return {TextCharset::kAscii, false};
  if (takesDataAsGbk(mode, input)) return {TextCharset::kGbk, false};
  if (input == InputCharset::kUtf8) return {TextCharset::kUtf8, false};
  if (validUtf8Prefix(bytes, true) != bytes.size()) return {TextCharset::kGbk, false};
  const bool gbk = validGbk(bytes);
  std::string converted;
  Utf8ToGbk converter;
  const bool held = !converter.convert(bytes, converted, true).unsupported;
  // A byte-order mark inside (two files joined) says UTF-8 as surely as one at the start.
  if (held) return {TextCharset::kUtf8, gbk && bytes.find(kUtf8ByteOrderMark) == std::string_view::npos};
  return gbk ? CharsetChoice{TextCharset::kGbk, true} : CharsetChoice{TextCharset::kUtf8, false};
}

std::optional<TextCut> utf8LinesToGbk(std::string_view utf8, std::string& gbk,
                                      std::optional<std::uint64_t>* firstNotUtf8) {
  Utf8ToGbk converter;
  std::uint64_t line = 1;
  for (std::size_t pos = 0; pos < utf8.size(); ++line) {
    const std::size_t end = std::min(utf8.find('\n', pos), utf8.size() - 1) + 1;
    const std::string_view one = utf8.substr(pos, end - pos);
    const std::size_t before = gbk.size();
    if (validUtf8Prefix(one, true) < one.size()) {
      gbk.append(one);  // not UTF-8: its bytes as they are
      if (firstNotUtf8 != nullptr && !*firstNotUtf8) *firstNotUtf8 = line;
    } else if (const Utf8ToGbk::Result result = converter.convert(one, gbk, true); result.unsupported) {
      gbk.resize(before);
      return TextCut{line, *result.unsupported};
    }
    pos = end;
  }
  return std::nullopt;
}

std::string alikeNote(std::string_view file, TextCharset taken) {
  const bool utf8 = taken == TextCharset::kUtf8;
  return std::string(file) + ": its text reads as UTF-8 and as GBK alike; taken as " +
         (utf8 ? "UTF-8" : "GBK") + " (SUITE_INPUT=" + (utf8 ? "gbk" : "utf-8") + " takes it as " +
         (utf8 ? "GBK" : "UTF-8") + ")";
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
    // A locale that is not installed here (a container, a locale sent over ssh): its name says
    // what the terminal speaks.
    std::string_view name;
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
      const char* value = std::getenv(variable);
      if (value != nullptr && *value != '\0') {
        name = value;
        break;
      }
    }
    charset = charsetOfLocaleName(name);
  }
  std::setlocale(LC_CTYPE, saved.c_str());
#endif
  return charset;
}

}  // namespace common
