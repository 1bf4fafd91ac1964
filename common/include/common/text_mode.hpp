// The run's text mode: which character set the console and the text files speak.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

/// The programs work on GBK text inside. In GBK mode every byte goes in and out as it is; in UTF-8
/// mode text is converted at the edges (console, text files read and written).
enum class TextMode { kGbk, kUtf8 };

/// The mode that the variable SUITE_TEXT (`variable`, absent when unset) and the locale's character
/// set (`charset`, e.g. "UTF-8", "ANSI_X3.4-1968", "GBK", or "CP65001" on Windows) ask for:
/// "gbk" and "utf-8" choose directly, "auto" or an unset variable follow the character set (UTF-8
/// when it is UTF-8, GBK for anything else). Values are compared as character set names are, in
/// any case and with or without a hyphen ("UTF-8", "utf8", "GBK"). Any other value: no mode.
std::optional<TextMode> chooseTextMode(std::optional<std::string_view> variable, std::string_view charset);

/// The allowed values of SUITE_TEXT, for the message that rejects any other.
inline constexpr std::string_view kTextModeValues = "gbk, utf-8 or auto";

/// The character set of this process's locale (LC_ALL, LC_CTYPE, LANG), or on Windows of the
/// console ("CP" and the console's output code page) or, when `consoleOutput` is false, of the
/// ANSI code page. A locale that is not installed is judged by its name: the codeset after its
/// "." ("en_US.UTF-8", or "UTF-8" alone as some terminals send it).
std::string_view localeCharset(bool consoleOutput);

/// The character set of a locale by its name alone (the first set of LC_ALL, LC_CTYPE, LANG):
/// "UTF-8" when its codeset is UTF-8 in any spelling, else the C locale's "ANSI_X3.4-1968".
std::string_view charsetOfLocaleName(std::string_view name);

/// How the input side takes text that carries no byte-order mark: as it decides (kDecide), or as
/// the variable SUITE_INPUT fixes it for a run.
enum class InputCharset { kDecide, kGbk, kUtf8 };

/// SUITE_INPUT's value (absent when unset): "gbk" or "utf-8" in any spelling, or "" / "auto" to
/// decide. Any other value: nothing.
std::optional<InputCharset> chooseInputCharset(std::optional<std::string_view> variable);

/// What a data file's text is, as the input side takes it.
enum class TextCharset { kAscii, kGbk, kUtf8 };

struct CharsetChoice {
  TextCharset charset = TextCharset::kAscii;
  bool alike = false;  // its non-ASCII bytes read as GBK and as UTF-8 alike: say which was taken
};

/// Chooses how to take `bytes` (without a byte-order mark; a file with one is UTF-8). GBK mode, or
/// SUITE_INPUT=gbk: GBK. SUITE_INPUT=utf-8: UTF-8. Else, in UTF-8 mode: UTF-8 when the bytes are
/// UTF-8 whose every character GBK can hold; GBK when they are GBK text but not such UTF-8; UTF-8
/// text with a character GBK lacks that is no GBK text is UTF-8 (and is cut at that character);
/// anything else is taken as the GBK bytes it is.
CharsetChoice chooseDataCharset(std::string_view bytes, TextMode mode, InputCharset input);

/// Whether a run with `mode` and `input` takes data without a byte-order mark as its GBK bytes,
/// without a look at them (so a data file may be read as it comes).
bool takesDataAsGbk(TextMode mode, InputCharset input);

/// Where UTF-8 text was cut: the line (1-based) and the character GBK cannot hold.
struct TextCut {
  std::uint64_t line;
  char32_t code;
};

/// Appends `utf8` to `gbk` converted, line by line: a line that is not UTF-8 keeps its bytes (the
/// first such line's number goes to `firstNotUtf8` when given). The text ends before the line of
/// the first character that GBK cannot hold, which is returned.
std::optional<TextCut> utf8LinesToGbk(std::string_view utf8, std::string& gbk,
                                      std::optional<std::uint64_t>* firstNotUtf8 = nullptr);

/// The one line that names a data file whose text reads as GBK and as UTF-8 alike, and the choice
/// (without the program's name and the line end).
std::string alikeNote(std::string_view file, TextCharset taken);

}  // namespace common
