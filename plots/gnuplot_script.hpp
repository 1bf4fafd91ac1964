// What every gnuplot picture shares: the script with its data inline, the PNG size it writes, and
// the pieces of gnuplot text that each picture writes the same way.
#pragma once

#include <sstream>
#include <string>

namespace plots {

struct Picture {
  std::string name;           // file name without ".png"
  int width, height;          // in pixels
  std::string script;         // gnuplot commands, "set output" left to fullScript
  std::string font = "sans";  // the terminal's font; a CJK font where the labels are the learner's
};

/// A stream for the inline data: ten significant digits, more than the programs print, so every
/// value appears as it was read.
std::ostringstream numberStream();

/// A gnuplot single-quoted string: the only special character is the quote itself, doubled.
std::string gnuplotQuoted(const std::string& text);

/// The whole script: terminal, size, output file `pngPath`, then the picture's commands.
std::string fullScript(const Picture& picture, const std::string& pngPath);

}  // namespace plots
