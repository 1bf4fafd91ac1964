// What every gnuplot picture shares: the script with its data inline, the size it is drawn at, the
// font sizes, and the pieces of gnuplot text that each picture writes the same way.
#pragma once

#include <sstream>
#include <string>

namespace plots {

/// Font sizes in points. Both terminals set a point as 4/3 of a pixel (96 per inch), so the text
/// of the PNG and of the SVG has the same size on its canvas: the body text 13.3 pixels, the titles
/// 16.
inline constexpr int kTextPoints = 10;
inline constexpr int kTitlePoints = 12;

struct Picture {
  std::string name;    // file name without ".png" or ".svg"
  int width, height;   // in pixels
  std::string script;  // gnuplot commands, terminal and output left to fullScript
};

/// A stream for the inline data: ten significant digits, more than the programs print, so every
/// value appears as it was read.
std::ostringstream numberStream();

/// A gnuplot single-quoted string: the only special character is the quote itself, doubled. A line
/// break, which cannot stand in one, joins two of them as 'a' . "\n" . 'b'.
std::string gnuplotQuoted(const std::string& text);

/// " font ',12'": a font of `points` in the terminal's family.
std::string fontOf(int points);

/// The whole script: it draws `base`.png, or `base`.svg when gnuplot is started with
/// -e "format='svg'", at the picture's size in the CJK font, then runs the picture's commands.
std::string fullScript(const Picture& picture, const std::string& base);

}  // namespace plots
