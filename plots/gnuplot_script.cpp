// The terminal, output and quoting that every gnuplot script shares.
#include "gnuplot_script.hpp"

namespace plots {

std::ostringstream numberStream() {
  std::ostringstream out;
  out.precision(10);
  return out;
}

std::string gnuplotQuoted(const std::string& text) {
  std::string result = "'";
  for (char c : text) {
    result += c;
    if (c == '\'') result += '\'';
  }
  return result + "'";
}

std::string fullScript(const Picture& picture, const std::string& pngPath) {
  std::ostringstream out;
  out << "set terminal pngcairo size " << picture.width << ',' << picture.height << " noenhanced font "
      << gnuplotQuoted(picture.font + ",10") << "\nset output " << gnuplotQuoted(pngPath) << "\n"
      << picture.script << "unset output\n";
  return out.str();
}

}  // namespace plots
