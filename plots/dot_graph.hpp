// What every Graphviz picture shares: the source with the size it asks for, and the pieces of dot
// text that each graph writes the same way.
#pragma once

#include <cstddef>
#include <sstream>
#include <string>

namespace plots {

struct Graph {
  std::string name;    // file name without ".png"
  int width, height;   // the PNG fits this box and fills one side of it, in pixels
  std::string source;  // the whole dot file
};

/// A dot double-quoted string: backslash and quote escaped, so a learner's text is taken literally.
std::string dotQuoted(const std::string& text);

/// A number as a stream writes it by default: at most six significant digits, with the exponent of
/// two digits or more that the standard library gives (1e-05; the programs print 1e-005).
std::string dotNumber(double value);

/// "1 node", "3 nodes".
std::string plural(std::size_t count, const char* one, const char* many);

/// The graph's opening ("digraph" or "graph" as `kind`): the largest size in inches at 100 pixels
/// per inch (a larger drawing is scaled down to fit, a smaller one keeps its size), the title on
/// top, the CJK font for every label, then the graph attributes in `extra` (", a=b, ...").
void openGraph(std::ostringstream& out, const char* kind, const Graph& graph, const std::string& title,
               const std::string& extra);

}  // namespace plots
