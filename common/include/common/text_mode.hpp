// The run's text mode: which character set the console and the text files speak.
#pragma once

#include <optional>
#include <string_view>

namespace common {

/// The programs work on GBK text inside. In GBK mode every byte goes in and out as it is; in UTF-8
/// mode text is converted at the edges (console, text files read and written).
enum class TextMode { kGbk, kUtf8 };

/// The mode that the variable SUITE_TEXT (`variable`, absent when unset) and the locale's character
/// set (`charset`, e.g. "UTF-8", "ANSI_X3.4-1968", "GBK", or "CP65001" on Windows) ask for:
/// "gbk" and "utf-8" choose directly, "auto" or an unset variable follow the character set (UTF-8
/// when it is UTF-8, GBK for anything else). Any other value of the variable: no mode.
std::optional<TextMode> chooseTextMode(std::optional<std::string_view> variable, std::string_view charset);

/// The allowed values of SUITE_TEXT, for the message that rejects any other.
inline constexpr std::string_view kTextModeValues = "gbk, utf-8 or auto";

/// The character set of this process's locale (LC_ALL, LC_CTYPE, LANG), or on Windows of the
/// console ("CP" and the console's output code page) or, when `consoleOutput` is false, of the
/// ANSI code page.
std::string_view localeCharset(bool consoleOutput);

}  // namespace common
