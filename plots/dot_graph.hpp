// What every Graphviz picture shares: the source with the largest size it may take, the font
// sizes, and the pieces of dot text that each graph writes the same way.
#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>

namespace plots {

/// Font sizes in points. dot draws a PNG at 96 pixels per inch (a point is 4/3 pixel, as in the
/// gnuplot pictures: node labels 13.3 pixels, edge labels 12, titles 16) and an SVG in points,
/// which a browser shows at 96 pixels per inch too: both have the same size.
inline constexpr int kNodePoints = 10;
inline constexpr int kEdgePoints = 9;
inline constexpr int kGraphTitlePoints = 12;

struct Graph {
  std::string name;    // file name without ".png" or ".svg"
  int width, height;   // the largest size in pixels; each picture chooses what it draws to fit it
  std::string source;  // the whole dot file
};

/// A dot double-quoted string: backslash and quote escaped, so a learner's text is taken literally.
std::string dotQuoted(const std::string& text);

/// A number as a stream writes it by default: at most six significant digits, with the exponent of
/// two digits or more that the standard library gives (1e-05; the programs print 1e-005).
std::string dotNumber(double value);

/// "1 node", "3 nodes".
std::string plural(std::size_t count, const char* one, const char* many);

/// The width in pixels that a line of UTF-8 text takes at `points`, estimated from above for the
/// CJK font: a wide (CJK) character one em, any other 0.62 em.
double textPixels(std::string_view text, double points);

/// `text` cut to at most `characters` characters (not bytes), the last one then "…".
std::string shortened(std::string_view text, std::size_t characters);

/// The graph's opening ("digraph" or "graph" as `kind`): its largest size in inches (a drawing
/// that would be larger is scaled down to it, which the pictures avoid by choosing what they
/// draw), the title on top, the CJK font and the font sizes for every label,
/// then the graph attributes in `extra` (", a=b, ...").
void openGraph(std::ostringstream& out, const char* kind, const Graph& graph, const std::string& title,
               const std::string& extra);

}  // namespace plots
