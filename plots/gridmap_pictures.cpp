// Writing the gnuplot scripts of gridmap's map.
#include "gridmap_pictures.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace plots {
namespace {

// The map's frame: nodes at x = column, y = row, row 1 on top.
void mapFrame(std::ostringstream& out, const std::string& title) {
  out << "set title " << gnuplotQuoted(title) << fontOf(kTitlePoints) << "\n"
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

// Where the i-th of `count` letters sharing a node stands, in node units from its centre: up to
// three in a column, more in columns of three side by side.
std::pair<double, double> stackOffset(std::size_t i, std::size_t count) {
  if (count <= 1) return {0.0, 0.0};
  const std::size_t rows = std::min<std::size_t>(count, 3), columns = (count + 2) / 3;
  const std::size_t row = i % 3, column = i / 3;
  const double dy = (double(row) - (double(rows) - 1) / 2) * 0.3;
  const double dx = (double(column) - (double(columns) - 1) / 2) * 0.3;
  return {dx, dy};
}

}  // namespace

Picture claimPicture(const std::vector<std::pair<Node, char>>& claims) {
  std::ostringstream out;
  mapFrame(out, "self-organising map: the letter that claimed each node in training (" +
                    std::to_string(claims.size()) + " of 26)");
  std::set<std::pair<int, int>> labelled;
  for (const auto& [node, letter] : claims) {
    out << "set label " << gnuplotQuoted(std::string(1, letter)) << " at " << node.col << ',' << node.row
        << " center" << fontOf(16) << " front textcolor rgb '#1f4e9e'\n";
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
    // Letters that share a winner node are stacked in the node, each in its own colour.
    std::map<std::pair<int, int>, std::string> cells;
    for (int p = 0; p < 26; ++p)
      if (winners[p]) cells[{winners[p]->row, winners[p]->col}] += static_cast<char>('A' + p);
    out << "unset label\n";
    std::set<std::pair<int, int>> labelled;
    for (const auto& [at, letters] : cells) {
      labelled.insert(at);
      for (std::size_t i = 0; i < letters.size(); ++i) {
        const int p = letters[i] - 'A';
        const bool same = standard[p] && nonStandard[p] && *nonStandard[p] == *standard[p];
        const char* colour = panel == 0 ? "#1f4e9e" : same ? "#1a7f37" : "#c62828";
        const auto [dx, dy] = stackOffset(i, letters.size());
        out << "set label " << gnuplotQuoted(std::string(1, letters[i])) << " at " << at.second + dx << ','
            << at.first + dy << " center" << fontOf(letters.size() == 1 ? 13 : kTextPoints)
            << " front textcolor rgb '" << colour << "'\n";
      }
    }
    nodeDots(out, labelled);
  }
  out << "unset multiplot\n";
  return {"gridmap-tests", 1400, 560, out.str()};
}

}  // namespace plots
