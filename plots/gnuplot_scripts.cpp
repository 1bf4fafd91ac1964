#include "gnuplot_scripts.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace plots {
namespace {

std::ostringstream numberStream() {
  std::ostringstream out;
  out.precision(10);
  return out;
}

// A gnuplot single-quoted string: the only special character is the quote itself, doubled.
std::string quoted(const std::string& text) {
  std::string result = "'";
  for (char c : text) {
    result += c;
    if (c == '\'') result += '\'';
  }
  return result + "'";
}

// The map's frame: nodes at x = column, y = row, row 1 on top.
void mapFrame(std::ostringstream& out, const std::string& title) {
  out << "set title " << quoted(title) << "\n"
      << "set xrange [0.5:" << kMapCols + 0.5 << "]\nset yrange [" << kMapRows + 0.5 << ":0.5]\n"
      << "set xtics 1 scale 0\nset ytics 1 scale 0\nset grid front\nset size ratio -1\n"
      << "set xlabel 'column'\nset ylabel 'row'\nunset key\n";
}

// A grey dot for every node that holds no letter.
void nodeDots(std::ostringstream& out, const std::set<std::pair<int, int>>& labelled) {
  out << "$nodes << EOD\n";
  for (int r = 1; r <= kMapRows; ++r)
    for (int c = 1; c <= kMapCols; ++c)
      if (!labelled.count({r, c})) out << c << ' ' << r << "\n";
  out << "EOD\nplot $nodes with points pt 7 ps 0.5 lc rgb '#bbbbbb' notitle\n";
}

}  // namespace

Picture surfacePicture(const std::vector<SurfacePoint>& samples) {
  std::ostringstream out = numberStream();
  out << "$surface << EOD\n";
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // A blank line between grid rows (a new x1) lets pm3d draw the mesh.
    if (i > 0 && samples[i].x1 != samples[i - 1].x1) out << "\n";
    out << samples[i].x1 << ' ' << samples[i].x2 << ' ' << samples[i].exact << ' ' << samples[i].estimate
        << "\n";
  }
  // Both panels share one height and colour scale, so they can be compared by eye.
  double low = 0, high = 1;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double a = std::min(samples[i].exact, samples[i].estimate);
    double b = std::max(samples[i].exact, samples[i].estimate);
    low = i == 0 ? a : std::min(low, a);
    high = i == 0 ? b : std::max(high, b);
  }
  if (high <= low) high = low + 1;
  out << "EOD\n"
      << "set multiplot layout 1,2\nset pm3d depthorder border lc rgb '#555555' lw 0.5\n"
      << "set xlabel 'x1'\nset ylabel 'x2'\nunset key\nset palette rgb 33,13,10\n"
      << "set zrange [" << low << ':' << high << "]\nset cbrange [" << low << ':' << high << "]\n"
      << "set title 'target function f(x1, x2)'\nsplot $surface using 1:2:3 with pm3d\n"
      << "set title 'network estimate after training'\nsplot $surface using 1:2:4 with pm3d\n"
      << "unset multiplot\n";
  return {"neuronet-surface", 1100, 480, out.str()};
}

Picture trainingPicture(const std::vector<double>& epochs, const std::vector<double>& errors,
                        const std::vector<Trace>& weights) {
  std::ostringstream out = numberStream();
  out << "$training << EOD\n";
  for (std::size_t i = 0; i < epochs.size(); ++i) {
    out << epochs[i] << ' ' << (i < errors.size() ? errors[i] : 0.0);
    for (const Trace& trace : weights) out << ' ' << (i < trace.values.size() ? trace.values[i] : 0.0);
    out << "\n";
  }
  out << "EOD\n"
      << "set multiplot layout 2,1\nset xlabel 'epoch'\nset grid\n";
  if (epochs.empty()) {
    out << "set title 'no progress record: training ended before epoch 1000'\n"
        << "unset key\nplot [0:1] [0:1] 2 notitle\nplot [0:1] [0:1] 2 notitle\n";
  } else {
    out << "set title 'squared error of the last sample (20, 20) of every 1000th epoch'\nset logscale y\n"
        << "set ylabel 'error'\nunset key\nplot $training using 1:2 with lines lw 2\n"
        << "unset logscale y\nset title 'traced weights'\nset ylabel 'weight'\n"
        << "set key outside right\nplot ";
    for (std::size_t w = 0; w < weights.size(); ++w)
      out << (w ? ", " : "") << "$training using 1:" << w + 3 << " with lines lw 2 title "
          << quoted(weights[w].title);
    if (weights.empty()) out << "[0:1] 2 notitle";
    out << "\n";
  }
  out << "unset multiplot\n";
  return {"neuronet-training", 900, 700, out.str()};
}

Picture clusterPicture(const std::vector<ClusterBlock>& clusters) {
  std::ostringstream out = numberStream();
  std::size_t dimension = 0;
  for (const ClusterBlock& cluster : clusters) dimension = std::max(dimension, cluster.centre.size());
  auto xy = [&](const std::vector<double>& point) {
    out << (point.empty() ? 0.0 : point[0]) << ' ' << (point.size() > 1 ? point[1] : 0.0) << "\n";
  };
  for (std::size_t c = 0; c < clusters.size(); ++c) {
    out << "$members" << c << " << EOD\n";
    for (const std::vector<double>& point : clusters[c].members) xy(point);
    out << "EOD\n$centre" << c << " << EOD\n";
    xy(clusters[c].centre);
    out << "EOD\n";
  }
  std::string title = "K-means: " + std::to_string(clusters.size()) + " clusters, centres marked";
  if (dimension == 1) title += " (one-dimensional points, shown on a line)";
  if (dimension > 2) title += " (first two of " + std::to_string(dimension) + " coordinates)";
  out << "set title " << quoted(title) << "\nset grid\nset key outside right\n"
      << "set xlabel 'coordinate 1'\nset ylabel " << quoted(dimension == 1 ? "" : "coordinate 2") << "\n";
  if (clusters.empty()) {
    out << "set title 'no clusters in the report'\nplot [0:1] [0:1] 2 notitle\n";
    return {"centroids", 800, 600, out.str()};
  }
  out << "set offsets graph 0.05, graph 0.05, graph 0.05, graph 0.05\nplot ";
  for (std::size_t c = 0; c < clusters.size(); ++c) {
    out << (c ? ", \\\n     " : "") << "$members" << c << " with points pt 7 ps 1.2 lc " << c + 1
        << " title 'cluster " << c + 1 << "', $centre" << c << " with points pt 3 ps 3 lw 2 lc " << c + 1
        << " title 'centre " << c + 1 << "'";
  }
  out << "\n";
  return {"centroids", 800, 600, out.str()};
}

Picture claimPicture(const std::vector<std::pair<Node, char>>& claims) {
  std::ostringstream out;
  mapFrame(out, "self-organising map: the letter that claimed each node in training (" +
                    std::to_string(claims.size()) + " of 26)");
  std::set<std::pair<int, int>> labelled;
  for (const auto& [node, letter] : claims) {
    out << "set label " << quoted(std::string(1, letter)) << " at " << node.col << ',' << node.row
        << " center font ',16' front textcolor rgb '#1f4e9e'\n";
    labelled.insert({node.row, node.col});
  }
  nodeDots(out, labelled);
  return {"gridmap-training", 900, 650, out.str()};
}

Picture recognitionPicture(const std::array<std::optional<Node>, 26>& standard,
                           const std::array<std::optional<Node>, 26>& nonStandard) {
  std::ostringstream out;
  out << "set multiplot layout 1,2\n";
  int recognised = 0, tested = 0;
  for (int p = 0; p < 26; ++p) {
    if (!nonStandard[p] || !standard[p]) continue;
    ++tested;
    if (*nonStandard[p] == *standard[p]) ++recognised;
  }
  for (int panel = 0; panel < 2; ++panel) {
    const auto& winners = panel == 0 ? standard : nonStandard;
    mapFrame(out, panel == 0 ? "standard test: winner node of each letter"
                             : "non-standard test: " + std::to_string(recognised) + " of " +
                                   std::to_string(tested) + " found their letter's standard node (green)");
    // Letters that share a winner node are written together: "OQ".
    std::map<std::pair<int, int>, std::pair<std::string, bool>> cells;
    for (int p = 0; p < 26; ++p) {
      if (!winners[p]) continue;
      auto& cell = cells[{winners[p]->row, winners[p]->col}];
      cell.first += static_cast<char>('A' + p);
      bool same = standard[p] && *winners[p] == *standard[p];
      cell.second = cell.first.size() == 1 ? same : cell.second && same;
    }
    out << "unset label\n";
    std::set<std::pair<int, int>> labelled;
    for (const auto& [at, cell] : cells) {
      labelled.insert(at);
      const char* colour = panel == 0 ? "#1f4e9e" : cell.second ? "#1a7f37" : "#c62828";
      out << "set label " << quoted(cell.first) << " at " << at.second << ',' << at.first
          << " center font ',13' front textcolor rgb '" << colour << "'\n";
    }
    nodeDots(out, labelled);
  }
  out << "unset multiplot\n";
  return {"gridmap-tests", 1400, 560, out.str()};
}

std::string fullScript(const Picture& picture, const std::string& pngPath) {
  std::ostringstream out;
  out << "set terminal pngcairo size " << picture.width << ',' << picture.height
      << " font 'sans,10'\nset output " << quoted(pngPath) << "\n"
      << picture.script << "unset output\n";
  return out.str();
}

}  // namespace plots
