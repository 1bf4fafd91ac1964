// The dot text that every graph writes the same way.
#include "dot_graph.hpp"

#include "picture_font.hpp"

namespace plots {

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

void openGraph(std::ostringstream& out, const char* kind, const Graph& graph, const std::string& title,
               const std::string& extra) {
  out << kind << " G {\n  graph [size=\"" << graph.width / 100.0 << ',' << graph.height / 100.0
      << "\", dpi=100, labelloc=t, fontsize=18, fontname=" << dotQuoted(kCjkFont)
      << ", label=" << dotQuoted(title) << extra << "];\n  node [fontname=" << dotQuoted(kCjkFont)
      << "];\n  edge [fontname=" << dotQuoted(kCjkFont) << "];\n";
}

}  // namespace plots
