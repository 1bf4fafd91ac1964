// Writing the dot source of medoids' objects and clusters.
#include "medoids_picture.hpp"

namespace plots {

Graph medoidGraph(const MedoidsReport& report) {
  Graph graph{"medoids", 900, 700, {}};
  std::ostringstream out;
  auto listed = [](const std::string& letters) {
    std::string text;
    for (char c : letters) text += (text.empty() ? "" : ", ") + std::string(1, c);
    return text.empty() ? std::string("none") : text;
  };
  std::string title = "PAM, two clusters:";
  const char* colourNames[] = {" (blue)", " (orange)"};
  for (std::size_t c = 0; c < report.clusters.size() && c < 2; ++c)
    title += (c ? " and {" : " {") + listed(report.clusters[c]) + "}" + colourNames[c];
  std::string finalPart = "final medoids " + listed(report.finalMedoids) + " (double ring)";
  if (report.finalMedoids.empty()) finalPart = "no final medoids in the report";
  if (!report.finalMedoids.empty() && report.initialMedoids == report.finalMedoids)
    finalPart = "kept as final: no swap lowers the cost (double ring)";
  title += "\ninitial medoids " + listed(report.initialMedoids) + " (dashed ring), " + finalPart +
           "\nedge labels: the distances; solid edges join objects of one cluster";
  if (report.names.empty()) title = "PAM: no distance matrix in the report";
  if (report.cutOff) title += "\n(report cut off or incomplete)";
  openGraph(out, "graph", graph, title, ", layout=neato, overlap=false, splines=true, sep=\"+20\"");
  const char* fills[] = {"#c9daf8", "#fce8b2"};
  const char* lines[] = {"#3c78d8", "#e69138"};
  auto clusterOf = [&](char name) {
    for (std::size_t c = 0; c < report.clusters.size() && c < 2; ++c)
      if (report.clusters[c].find(name) != std::string::npos) return static_cast<int>(c);
    return -1;
  };
  for (char name : report.names) {
    const int cluster = clusterOf(name);
    const bool initial = report.initialMedoids.find(name) != std::string::npos;
    const bool final = report.finalMedoids.find(name) != std::string::npos;
    std::string style = "filled";
    if (initial) style += ",dashed";
    out << "  " << name << " [shape=" << (final ? "doublecircle" : "circle") << ", style=" << dotQuoted(style)
        << ", penwidth=" << (initial || final ? 2.5 : 1)
        << ", fontsize=20, fillcolor=" << dotQuoted(cluster < 0 ? "#eeeeee" : fills[cluster]) << "];\n";
  }
  for (std::size_t i = 0; i < report.distances.size(); ++i)
    for (std::size_t j = i + 1; j < report.distances[i].size() && j < report.names.size(); ++j) {
      const char a = report.names[i], b = report.names[j];
      const int cluster = clusterOf(a);
      const bool inside = cluster >= 0 && cluster == clusterOf(b);
      // neato places the nodes so that each edge is about `len` inches long.
      out << "  " << a << " -- " << b << " [label=" << dotQuoted(dotNumber(report.distances[i][j]))
          << ", len=" << dotNumber(0.6 + 0.6 * report.distances[i][j]) << ", fontsize=15, "
          << (inside ? "penwidth=2.5, color=" + std::string(dotQuoted(lines[cluster]))
                     : std::string("style=dashed, color=\"#aaaaaa\""))
          << "];\n";
    }
  out << "}\n";
  graph.source = out.str();
  return graph;
}

}  // namespace plots
