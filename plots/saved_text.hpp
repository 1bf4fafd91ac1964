// What a program left behind, as the readers take it: a file's bytes, a console report as UTF-8,
// and the lines and numbers of a text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plots {

/// The file's bytes, or an empty text when it is missing (a missing trace reads as no records).
std::string readFile(const std::filesystem::path& path);

/// The programs print GBK, or UTF-8 in their UTF-8 text mode; the saved report is taken as UTF-8
/// when all of it is valid UTF-8 (a leading byte-order mark dropped), else as GBK and converted
/// (a byte that is no GBK character becomes U+FFFD). Pure ASCII reads the same either way.
std::string consoleText(std::string_view bytes);

/// Splits a file's text into lines; "\r\n", "\n" and a last line without an end all count.
std::vector<std::string_view> splitLines(std::string_view text);

/// Parses all numbers of `text` separated by any of `separators`; false when a cell is not one.
bool parseNumbers(std::string_view text, std::string_view separators, std::vector<double>& out);

/// A whole decimal number of at most `digits` digits and nothing else; nothing otherwise.
std::optional<std::uint64_t> wholeNumber(std::string_view text, std::size_t digits = 18);

/// A cell that is a number in full, as strtod reads it (the programs' three-digit exponents
/// "5e-005" too); nothing for an empty cell or one with anything after the number.
std::optional<double> numberCell(std::string_view cell);

/// The seed that a clock-seeded run of `program` announced on standard error, as the line
/// "<program>: seed S (repeat with --seed S)", when the saved text holds it (saved with 2>&1).
/// The last such line counts.
std::optional<std::uint32_t> announcedSeed(std::string_view text, std::string_view program);

}  // namespace plots
