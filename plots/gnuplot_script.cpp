// The terminals, output and quoting that every gnuplot script shares.
#include "gnuplot_script.hpp"

#include "picture_font.hpp"

namespace plots {

std::ostringstream numberStream() {
  std::ostringstream out;
  // The default of six digits would turn 0.1234567 into 0.123457.
  out.precision(10);
  return out;
}

// The result brings its own quotes, so callers insert it as it is. After a line break it is an
// expression of joined strings, not a single literal.
std::string gnuplotQuoted(const std::string& text) {
  std::string result = "'";
  for (char c : text) {
    if (c == '\n') {
      result += "' . \"\\n\" . '";
      continue;
    }
    result += c;
    // The quote has already been copied once, so this adds its double: it's becomes 'it''s'.
    if (c == '\'') result += '\'';
  }
  return result + "'";
}

// The leading space lets callers append the result straight after a quoted title.
std::string fontOf(int points) { return " font '," + std::to_string(points) + "'"; }

// Terminal and output are set before the picture's commands, so its plot goes to the chosen file.
// The picture's script must end with a line break, because "unset output", which closes the file,
// follows it directly.
std::string fullScript(const Picture& picture, const std::string& base) {
  std::ostringstream out;
  const std::string size = std::to_string(picture.width) + ',' + std::to_string(picture.height);
  const std::string font = gnuplotQuoted(std::string(kCjkFont) + ',' + std::to_string(kTextPoints));
  // pngcairo sets a point as 4/3 pixel; the SVG terminal as one pixel unless scaled by 4/3.
  out << "# gnuplot FILE draws the PNG; gnuplot -e \"format='svg'\" FILE the SVG.\n"
      << "if (!exists(\"format\")) format = 'png'\n"
      << "if (format eq 'svg') {\n"
      << "  set terminal svg size " << size << " noenhanced font " << font
      << " fontscale 1.333333 background rgb 'white'\n"
      << "  set output " << gnuplotQuoted(base + ".svg") << "\n"
      << "} else {\n"
      << "  set terminal pngcairo size " << size << " noenhanced font " << font << "\n"
      << "  set output " << gnuplotQuoted(base + ".png") << "\n"
      << "}\n"
      << picture.script << "unset output\n";
  return out.str();
}

}  // namespace plots
