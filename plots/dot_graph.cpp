// The dot text that every graph writes the same way.
#include "dot_graph.hpp"

#include "picture_font.hpp"

namespace plots {
namespace {

// The length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string dotQuoted(const std::string& text) {
  std::string result = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') result += '\\';
    result += c;
  }
  return result + "\"";
}

std::string dotNumber(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

std::string plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

double textPixels(std::string_view text, double points) {
  double ems = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = sequenceLength(static_cast<unsigned char>(text[at]));
    // Three and four bytes: CJK and other wide characters (U+0800 and above).
    ems += length >= 3 ? 1.0 : 0.62;
    at += length;
  }
  return ems * points * 4.0 / 3.0;
}

std::string shortened(std::string_view text, std::size_t characters) {
  std::size_t at = 0, count = 0;
  while (at < text.size() && count < characters)
    at += sequenceLength(static_cast<unsigned char>(text[at])), ++count;
  if (at >= text.size()) return std::string(text);
  // Room for the ellipsis: one character less.
  std::size_t keep = 0;
  for (std::size_t i = 0; i + 1 < characters; ++i)
    keep += sequenceLength(static_cast<unsigned char>(text[keep]));
  return std::string(text.substr(0, keep)) + "…";
}

void openGraph(std::ostringstream& out, const char* kind, const Graph& graph, const std::string& title,
               const std::string& extra) {
  out << kind << " G {\n  graph [size=\"" << graph.width / 96.0 << ',' << graph.height / 96.0
      << "\", pad=0.15, labelloc=t, fontsize=" << kGraphTitlePoints << ", fontname=" << dotQuoted(kCjkFont)
      << ", label=" << dotQuoted(title) << extra << "];\n  node [fontname=" << dotQuoted(kCjkFont)
      << ", fontsize=" << kNodePoints << "];\n  edge [fontname=" << dotQuoted(kCjkFont)
      << ", fontsize=" << kEdgePoints << "];\n";
}

}  // namespace plots
