// Reading a saved file, detecting the character set of a report, and taking a text apart.
#include "saved_text.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/encoding.hpp"
#include "texts.hpp"

namespace plots {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  // If the file did not open, this inserts no characters and merely sets the fail state of
  // `bytes`, so str() below still returns an empty text.
  bytes << in.rdbuf();
  return bytes.str();
}

std::string consoleText(std::string_view bytes) {
  std::string_view text = bytes;
  if (text.starts_with(common::kUtf8ByteOrderMark)) text.remove_prefix(common::kUtf8ByteOrderMark.size());
  // One invalid sequence anywhere makes the valid prefix shorter than the text, and then the whole
  // report is converted as GBK, never a part of it.
  if (common::validUtf8Prefix(text, true) == text.size()) return std::string(text);
  return common::gbkToUtf8Text(bytes);
}

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool parseNumbers(std::string_view text, std::string_view separators, std::vector<double>& out) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find_first_of(separators, pos);
    if (end == std::string_view::npos) end = text.size();
    if (end > pos) {
      // Numbers before a bad cell are already in `out` when false is returned, so callers that
      // must not keep them pass a fresh vector.
      const std::optional<double> value = numberCell(text.substr(pos, end - pos));
      if (!value) return false;
      out.push_back(*value);
    }
    pos = end + 1;
  }
  return true;
}

std::optional<double> numberCell(std::string_view cell) {
  if (cell.empty()) return std::nullopt;
  const std::string text(cell);  // strtod reads the three-digit exponents as they are written
  char* stop = nullptr;
  const double value = std::strtod(text.c_str(), &stop);
  // strtod stops at the first character it cannot use: "12x" stops at the x, short of the end, and
  // is refused.
  if (stop != text.c_str() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::uint64_t> wholeNumber(std::string_view text, std::size_t digits) {
  // The length limit also guards against overflow: 18 digits stay below 10^18, well within 64
  // bits. Callers should not ask for more than 19.
  if (text.empty() || text.size() > digits) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return value;
}

std::optional<std::uint32_t> announcedSeed(std::string_view text, std::string_view program) {
  std::optional<std::uint32_t> seed;
  const std::string start = std::string(program) + text::kSeedMessageMiddle;
  const std::string_view repeat = text::kSeedMessageEnd;
  for (std::string_view line : splitLines(text)) {
    if (!line.starts_with(start) || !line.ends_with(')')) continue;
    line.remove_prefix(start.size());
    line.remove_suffix(1);
    // With start and ")" removed, "4 (repeat with --seed 4" remains, and the number is read on
    // both sides of the middle.
    const std::size_t middle = line.find(repeat);
    if (middle == std::string_view::npos) continue;
    const auto first = wholeNumber(line.substr(0, middle), 10);
    const auto again = wholeNumber(line.substr(middle + repeat.size()), 10);
    // Both numbers must agree and fit 32 bits. A later valid line overwrites the seed; a malformed
    // one leaves it alone.
    if (first && again && *first == *again && *first <= UINT32_MAX) seed = static_cast<std::uint32_t>(*first);
  }
  return seed;
}

}  // namespace plots
