// Writing the gnuplot scripts of gridmap's map.
#include "gridmap_pictures.hpp"

#include <map>
#include <set>
#include <string>

namespace plots {
namespace {

// The map's frame: nodes at x = column, y = row, row 1 on top.
void mapFrame(std::ostringstream& out, const std::string& title) {
  out << "set title " << gnuplotQuoted(title) << "\n"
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

Picture claimPicture(const std::vector<std::pair<Node, char>>& claims) {
  std::ostringstream out;
  mapFrame(out, "self-organising map: the letter that claimed each node in training (" +
                    std::to_string(claims.size()) + " of 26)");
  std::set<std::pair<int, int>> labelled;
  for (const auto& [node, letter] : claims) {
    out << "set label " << gnuplotQuoted(std::string(1, letter)) << " at " << node.col << ',' << node.row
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
      out << "set label " << gnuplotQuoted(cell.first) << " at " << at.second << ',' << at.first
          << " center font ',13' front textcolor rgb '" << colour << "'\n";
    }
    nodeDots(out, labelled);
  }
  out << "unset multiplot\n";
  return {"gridmap-tests", 1400, 560, out.str()};
}

}  // namespace plots
