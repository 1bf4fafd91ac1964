// Writing the dot source of medoids' objects and clusters.
#include "medoids_picture.hpp"

#include <algorithm>
#include <cmath>

#include "metric_layout.hpp"

namespace plots {
namespace {

// Three significant digits, for a drawn length.
std::string brief(double value) {
  // Without the fixed flag the precision counts significant digits and trailing zeros are dropped:
  // 2.0 gives "2", 3.14159 gives "3.14".
  std::ostringstream out;
  out.precision(3);
  out << value;
  return out.str();
}

// Three decimals, for the stress.
std::string decimals(double value) {
  // With the fixed flag the precision counts digits after the point, so a stress of 0 still prints
  // as "0.000".
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(3);
  out << value;
  return out.str();
}

}  // namespace

// Builds the title first, then takes the scale from the layout, then writes the nodes and an edge
// for each pair. Objects are single characters throughout: a cluster or medoid set is a string of
// them, and membership is a character search.
Graph medoidGraph(const MedoidsReport& report, std::optional<std::uint32_t> seed) {
  Graph graph{"medoids", 1000, 900, {}};
  std::ostringstream out;
  auto listed = [](const std::string& letters) {
    std::string text;
    for (char c : letters) text += (text.empty() ? "" : ", ") + std::string(1, c);
    return text.empty() ? std::string("none") : text;
  };
  // A seed passed by the caller wins over the one in the report; with neither, the title names no
  // seed.
  if (!seed) seed = report.seed;
  std::string title = seed ? "PAM, seed " + std::to_string(*seed) + ":" : "PAM:";
  title += " two clusters";
  const char* colourNames[] = {" (blue)", " (orange)"};
  for (std::size_t c = 0; c < report.clusters.size() && c < 2; ++c)
    title += (c ? " and {" : " {") + listed(report.clusters[c]) + "}" + colourNames[c];
  std::string finalPart = "final medoids " + listed(report.finalMedoids) + " (double ring)";
  if (report.finalMedoids.empty()) finalPart = "no final medoids in the report";
  if (!report.finalMedoids.empty() && report.initialMedoids == report.finalMedoids)
    finalPart = "kept as final: no swap lowers the cost (double ring)";
  title += "\ninitial medoids " + listed(report.initialMedoids) + " (dashed ring), " + finalPart;
  // The matrix as read: a row cut off leaves the objects after it without distances.
  const std::size_t n = report.distances.size() == report.names.size() ? report.names.size() : 0;
  // With n = 0 this is empty, and the stress text, positions and edges below all drop out.
  // Otherwise each row needs n values, since later code indexes them directly.
  std::vector<std::vector<double>> distances(report.distances.begin(), report.distances.begin() + n);
  const PlaneLayout layout = metricLayout(distances);
  auto pair = [&](std::size_t a, std::size_t b) {
    return std::string(1, report.names[a]) + "–" + std::string(1, report.names[b]);
  };
  if (n >= 2) {
    title +=
        "\nedge labels: the distances; the objects stand as far apart as they say, as near as a plane "
        "allows\n(multidimensional scaling): stress " +
        decimals(layout.stress);
    // 5e-4 is where the three printed decimals stop rounding to 0.000, so a misfit is named only
    // when the title shows a stress above zero.
    if (layout.stress >= 5e-4)
      title += "\nlargest misfit " + pair(layout.worstA, layout.worstB) + ": " +
               dotNumber(distances[layout.worstA][layout.worstB]) + " drawn as " + brief(layout.worstDrawn);
    // A detour breaks the triangle inequality: with a–b = 9 but a–c = 2 and c–b = 3, no placement
    // of the points can show all three lengths.
    if (const auto detour = worstDetour(distances))
      title += "; no drawing fits every distance: " + pair(detour->from, detour->to) + " = " +
               dotNumber(distances[detour->from][detour->to]) + " > " + pair(detour->from, detour->through) +
               " + " + pair(detour->through, detour->to) + " = " +
               dotNumber(distances[detour->from][detour->through]) + " + " +
               dotNumber(distances[detour->through][detour->to]);
    title += "\nsolid edges join objects of one cluster";
  }
  // This replaces the whole title built so far, so it must come before the cut-off note is
  // appended.
  if (report.names.empty())
    title = (seed ? "PAM, seed " + std::to_string(*seed) + ": " : std::string("PAM: ")) +
            "no distance matrix in the report";
  if (report.cutOff) title += "\n(report cut off or incomplete)";
  // Nodes are pinned where the layout puts them: the largest distance about 5 inches, and no two
  // objects nearer than 0.9 inch where the layout keeps them apart.
  double largest = 0, nearest = 0;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      largest = std::max(largest, distances[i][j]);
      const double drawn =
          std::hypot(layout.points[i][0] - layout.points[j][0], layout.points[i][1] - layout.points[j][1]);
      // Points that coincide are left out, as their near-zero gap would blow up the scale; a
      // nearest of 0 means no gap has been found yet.
      if (drawn > 1e-9 && (nearest == 0 || drawn < nearest)) nearest = drawn;
    }
  // Inches per unit of distance. If the largest distance is 10 and the nearest drawn gap 1.2, this
  // gives 0.5, then 0.9 / 1.2 = 0.75 wins and the largest distance takes 7.5 inches.
  double inches = largest > 0 ? 5.0 / largest : 1.0;
  if (nearest > 0) inches = std::max(inches, 0.9 / nearest);
  openGraph(out, "graph", graph, title, ", layout=neato, splines=true");
  const char* fills[] = {"#c9daf8", "#fce8b2"};
  const char* lines[] = {"#3c78d8", "#e69138"};
  auto clusterOf = [&](char name) {
    // The limit of two keeps the result a valid index into the two-entry colour arrays.
    for (std::size_t c = 0; c < report.clusters.size() && c < 2; ++c)
      if (report.clusters[c].find(name) != std::string::npos) return static_cast<int>(c);
    return -1;
  };
  // Runs over all names, not just n, so objects still appear when the matrix is incomplete.
  for (std::size_t i = 0; i < report.names.size(); ++i) {
    const char name = report.names[i];
    const int cluster = clusterOf(name);
    const bool initial = report.initialMedoids.find(name) != std::string::npos;
    const bool final = report.finalMedoids.find(name) != std::string::npos;
    std::string style = "filled";
    if (initial) style += ",dashed";
    out << "  " << name << " [shape=" << (final ? "doublecircle" : "circle") << ", style=" << dotQuoted(style)
        << ", penwidth=" << (initial || final ? 2.5 : 1)
        << ", fontsize=16, width=0.5, fixedsize=true, fillcolor="
        << dotQuoted(cluster < 0 ? "#eeeeee" : fills[cluster]);
    // The "!" pins the node, so neato keeps the computed place; nodes without a position are
    // placed by neato itself.
    if (i < n)
      out << ", pos=\"" << dotNumber(layout.points[i][0] * inches) << ','
          << dotNumber(layout.points[i][1] * inches) << "!\"";
    out << "];\n";
  }
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      const char a = report.names[i], b = report.names[j];
      const int cluster = clusterOf(a);
      // Two objects outside both clusters share the value -1, so equality alone would count them
      // as together and index the colours with -1.
      const bool inside = cluster >= 0 && cluster == clusterOf(b);
      std::string label = dotNumber(distances[i][j]);
      if (i == layout.worstA && j == layout.worstB && layout.stress >= 5e-4)
        label += " (drawn " + brief(layout.worstDrawn) + ")";
      out << "  " << a << " -- " << b << " [label=" << dotQuoted(label) << ", "
          << (inside ? "penwidth=2.5, color=" + std::string(dotQuoted(lines[cluster]))
                     : std::string("style=dashed, color=\"#999999\""))
          << "];\n";
    }
  out << "}\n";
  graph.source = out.str();
  return graph;
}

}  // namespace plots
