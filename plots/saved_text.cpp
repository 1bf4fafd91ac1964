// Reading a saved file, detecting the character set of a report, and taking a text apart.
#include "saved_text.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/encoding.hpp"

namespace plots {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string consoleText(std::string_view bytes) {
  std::string_view text = bytes;
  if (text.starts_with(common::kUtf8ByteOrderMark)) text.remove_prefix(common::kUtf8ByteOrderMark.size());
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
      // strtod reads the three-digit exponents ("5e-005") as they are written.
      std::string cell(text.substr(pos, end - pos));
      char* stop = nullptr;
      double value = std::strtod(cell.c_str(), &stop);
      if (stop != cell.c_str() + cell.size()) return false;
      out.push_back(value);
    }
    pos = end + 1;
  }
  return true;
}

}  // namespace plots
