// The gnuplot scripts of the pictures: data inline, one PNG each.
#include "gnuplot_scripts.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace plots {
namespace {

// Ten significant digits instead of the stream's default six: 1234567 would otherwise reach the
// script as 1.23457e+06.
std::ostringstream numberStream() {
  std::ostringstream out;
  out.precision(10);
  return out;
}

// A gnuplot single-quoted string: the only special character is the quote itself, doubled.
std::string quoted(const std::string& text) {
  // The text "letter's" becomes 'letter''s'. Text from reports and titles goes through here, as a
  // lone quote would end the string early and break the command.
  std::string result = "'";
  for (char c : text) {
    result += c;
    if (c == '\'') result += '\'';
  }
  return result + "'";
}

// The map's frame: nodes at x = column, y = row, row 1 on top.
void mapFrame(std::ostringstream& out, const std::string& title) {
  // Half a unit of margin on each side keeps the outer nodes off the border: 12 columns give
  // 0.5:12.5. The y range runs from the high end to the low one, which is what turns the axis
  // over. Ratio -1 gives both axes the same unit length, so the nodes form a square grid.
  out << "set title " << quoted(title) << "\n"
      << "set xrange [0.5:" << kMapCols + 0.5 << "]\nset yrange [" << kMapRows + 0.5 << ":0.5]\n"
      << "set xtics 1 scale 0\nset ytics 1 scale 0\nset grid front\nset size ratio -1\n"
      << "set xlabel 'column'\nset ylabel 'row'\nunset key\n";
}

// A grey dot for every node that holds no letter.
void nodeDots(std::ostringstream& out, const std::set<std::pair<int, int>>& labelled) {
  // Call this last for a panel: it ends in the plot command, and gnuplot draws only the labels and
  // settings made before that. A second call redefines $nodes, so each panel of a multiplot gets
  // its own dots.
  out << "$nodes << EOD\n";
  for (int r = 1; r <= kMapRows; ++r)
    for (int c = 1; c <= kMapCols; ++c)
      if (!labelled.count({r, c})) out << c << ' ' << r << "\n";
  out << "EOD\nplot $nodes with points pt 7 ps 0.5 lc rgb '#bbbbbb' notitle\n";
}

}  // namespace

// The samples must come grouped by x1, because a change of x1 is what starts a new grid row. Both
// panels read the same data block and differ only in the height column, 3 for the exact value and
// 4 for the estimate.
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
  // The first sample replaces the starting 0 and 1, so they do not widen the range: values between
  // 2 and 5 give 2:5. Without samples the range stays 0:1.
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double a = std::min(samples[i].exact, samples[i].estimate);
    double b = std::max(samples[i].exact, samples[i].estimate);
    low = i == 0 ? a : std::min(low, a);
    high = i == 0 ? b : std::max(high, b);
  }
  // A flat surface has no height range to scale, so it gets one: all values 0.5 give 0.5:1.5.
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

// One row per epoch: the epoch in column 1, the error in column 2, then one column per trace. The
// number of epochs decides the number of rows, so surplus errors or trace values are not written.
Picture trainingPicture(const std::vector<double>& epochs, const std::vector<double>& errors,
                        const std::vector<Trace>& weights) {
  std::ostringstream out = numberStream();
  out << "$training << EOD\n";
  for (std::size_t i = 0; i < epochs.size(); ++i) {
    // A series shorter than the epochs is filled up with 0, here and for the traces. Leaving the
    // value out would shift the later columns of that row to the left.
    out << epochs[i] << ' ' << (i < errors.size() ? errors[i] : 0.0);
    for (const Trace& trace : weights) out << ' ' << (i < trace.values.size() ? trace.values[i] : 0.0);
    out << "\n";
  }
  out << "EOD\n"
      << "set multiplot layout 2,1\nset xlabel 'epoch'\nset grid\n";
  // Both panels still need a plot each. The constant 2 lies outside the y range 0 to 1, so only an
  // empty frame appears.
  if (epochs.empty()) {
    out << "set title 'no progress record: training ended before epoch 1000'\n"
        << "unset key\nplot [0:1] [0:1] 2 notitle\nplot [0:1] [0:1] 2 notitle\n";
  } else {
    // The logarithmic axis is for the error alone. It is switched off before the second plot
    // because weights may be zero or negative, which such an axis cannot show.
    out << "set title 'squared error of the last sample (20, 20) of every 1000th epoch'\nset logscale y\n"
        << "set ylabel 'error'\nunset key\nplot $training using 1:2 with lines lw 2\n"
        << "unset logscale y\nset title 'traced weights'\nset ylabel 'weight'\n"
        << "set key outside right\nplot ";
    // Columns 1 and 2 are the epoch and the error, so weight 0 is in column 3. The comma goes
    // before each entry but the first.
    for (std::size_t w = 0; w < weights.size(); ++w)
      out << (w ? ", " : "") << "$training using 1:" << w + 3 << " with lines lw 2 title "
          << quoted(weights[w].title);
    // A plot command with nothing after it is a syntax error, so a constant stands in when no
    // weight was traced.
    if (weights.empty()) out << "[0:1] 2 notitle";
    out << "\n";
  }
  out << "unset multiplot\n";
  return {"neuronet-training", 900, 700, out.str()};
}

// Each cluster gets two data blocks, $members and $centre with its index, and the plot command at
// the end names them in the same order. The blocks count from 0, the titles and colours from 1.
Picture clusterPicture(const std::vector<ClusterBlock>& clusters) {
  std::ostringstream out = numberStream();
  std::size_t dimension = 0;
  // The longest centre sets the dimension. The members are not looked at, and without clusters it
  // stays 0.
  for (const ClusterBlock& cluster : clusters) dimension = std::max(dimension, cluster.centre.size());
  auto xy = [&](const std::vector<double>& point) {
    // A missing coordinate is written as 0, so one-dimensional points lie on the line y = 0 and
    // each row still has two columns.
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
  // The later title replaces the one set above. Returning here matters, as the plot list below
  // would be empty and the command invalid.
  if (clusters.empty()) {
    out << "set title 'no clusters in the report'\nplot [0:1] [0:1] 2 notitle\n";
    return {"centroids", 800, 600, out.str()};
  }
  // The offsets add 5 percent of the graph on each side, so points at the extremes are not cut by
  // the frame.
  out << "set offsets graph 0.05, graph 0.05, graph 0.05, graph 0.05\nplot ";
  for (std::size_t c = 0; c < clusters.size(); ++c) {
    // The backslash carries the plot command over to the next script line. Members and centre
    // share the line colour c + 1, which ties each centre to its cluster.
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
  // Keys are (row, column), the order nodeDots looks them up in, while a label's position is
  // written as column, row.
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
  // Only letters with a winner in both tests count: if two letters lack one, the title says "of
  // 24". This runs before the panels because the second panel's title needs both figures.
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
      // A new cell starts with the flag false, so its first letter sets the flag and later ones
      // are combined with it. If O kept its node and Q did not, "OQ" is false and the whole label
      // turns red.
      cell.second = cell.first.size() == 1 ? same : cell.second && same;
    }
    // Labels outlive a plot, so the standard panel's letters would show up again in the second
    // one.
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

Picture bayesPicture(const std::string& name, const BayesModel& model, int kept, int reclassified,
                     bool cutOff) {
  constexpr std::size_t kMaxAttributes = 8, kMaxValues = 12;
  std::ostringstream out = numberStream();
  const std::size_t attributes = std::min(model.attributes.size(), kMaxAttributes);
  const std::size_t panels = 1 + attributes;
  // The division rounds up: 4 attributes make 5 panels in 3 columns, and (5 + 2) / 3 gives 2 rows.
  // The limit of 8 attributes makes at most 9 panels, a grid of 3 by 3.
  const std::size_t columns = std::min<std::size_t>(panels, 3), rows = (panels + columns - 1) / columns;
  std::string title = "naive Bayes (" + name + "): ";
  if (model.classes.empty()) {
    title += "no probability table in the report";
  } else if (reclassified == 0) {
    // This case also keeps the share below from dividing by zero.
    title += "no record reclassified";
  } else {
    // A stream of its own, so that three digits apply to the percentage and not to the data: 9 of
    // 14 becomes 64.3.
    std::ostringstream share;
    share.precision(3);
    share << 100.0 * kept / reclassified;
    title += "the reclassification gives " + std::to_string(kept) + " of " + std::to_string(reclassified) +
             " records their own class (" + share.str() + "%)";
  }
  if (model.attributes.size() > kMaxAttributes)
    title += "; the first " + std::to_string(kMaxAttributes) + " of " +
             std::to_string(model.attributes.size()) + " attributes shown";
  if (cutOff) title += " (report cut off)";
  // A value or class as a gnuplot data string: inside double quotes, a double quote cannot stand.
  auto cell = [](std::string text) {
    std::replace(text.begin(), text.end(), '"', '\'');
    return "\"" + text + "\"";
  };
  // Draws one panel from a block whose column 1 names the row and whose column c + 2 holds class
  // c. Only the first series sets the axis names, since all of them share the same rows. The
  // columns must therefore be written in the order of model.classes, as both loops below do.
  auto bars = [&](const std::string& block) {
    out << "plot ";
    for (std::size_t c = 0; c < model.classes.size(); ++c)
      out << (c ? ", " : "") << block << " using " << c + 2 << (c ? "" : ":xtic(1)") << " title "
          << quoted(model.classTitle + "=" + model.classes[c]) << " lc " << c + 1;
    if (model.classes.empty()) out << "[0:1] 2 notitle";
    out << "\n";
  };
  // The priors form a single row named "prior", so they are drawn as one group of bars. Every
  // class needs an entry in the priors, as at() does not supply a default.
  out << "$priors << EOD\n\"prior\"";
  for (const std::string& c : model.classes) out << ' ' << model.priors.at(c);
  out << "\nEOD\n";
  for (std::size_t a = 0; a < attributes; ++a) {
    const AttributeProbabilities& attribute = model.attributes[a];
    out << "$attribute" << a << " << EOD\n";
    for (std::size_t v = 0; v < attribute.values.size() && v < kMaxValues; ++v) {
      out << cell(attribute.values[v]);
      for (const std::string& c : model.classes) {
        // The lookup uses the value as the report has it; cell() changes only the text shown.
        auto at = attribute.given.find({attribute.values[v], c});
        out << ' ' << (at == attribute.given.end() ? 0.0 : at->second);  // no key: never seen with c
      }
      out << "\n";
    }
    out << "EOD\n";
  }
  // The y range goes on to 1.3 while the tics end at 1, which leaves room for the key above a bar
  // of full height. The title given to multiplot stands over the whole page; the later "set title"
  // lines name single panels.
  out << "set multiplot layout " << rows << ',' << columns << " title " << quoted(title) << " font ',13'\n"
      << "set style data histograms\nset style histogram clustered gap 1\nset style fill solid 0.85 border "
         "-1\n"
      << "set yrange [0:1.3]\nset ytics 0,0.2,1\nset grid ytics\nset key top left horizontal\n"
      << "set title " << quoted("prior P(" + model.classTitle + ")") << "\n";
  bars("$priors");
  for (std::size_t a = 0; a < attributes; ++a) {
    const AttributeProbabilities& attribute = model.attributes[a];
    std::string panel = "P(" + attribute.title + " | " + model.classTitle + ")";
    if (attribute.values.size() > kMaxValues)
      panel +=
          ", " + std::to_string(kMaxValues) + " of " + std::to_string(attribute.values.size()) + " values";
    out << "set title " << quoted(panel) << "\n";
    if (attribute.values.empty()) {
      // Even an attribute without values must plot something: each plot takes the next place in
      // the layout, and skipping one would move the later panels forward. The constant 2 is above
      // the y range, so the frame stays empty.
      out << "plot [0:1] 2 notitle\n";
      continue;
    }
    bars("$attribute" + std::to_string(a));
  }
  out << "unset multiplot\n";
  // At least two panels wide, so that the title fits.
  return {name, static_cast<int>(std::max<std::size_t>(columns, 2)) * 420, static_cast<int>(rows) * 340 + 40,
          out.str(), kCjkFont};
}

Picture ratesPicture(const RateReport& report) {
  std::ostringstream out = numberStream();
  out << "$rates << EOD\n";
  for (std::size_t r = 0; r < report.repetitions.size(); ++r) {
    const RecognitionRates& rates = report.repetitions[r];
    // The script gets a backslash and an n here, not a real line break, which would cut the data
    // row in two. The columns after the name are right, wrong and cannot.
    out << "\"repetition " << r + 1 << "\\n"
        << rates.nodes << " nodes\" " << rates.right << ' ' << rates.wrong << ' ' << rates.cannot << "\n";
  }
  // The average is one more row of the same block, so it appears as the last group of bars.
  if (report.average) {
    out << "\"average\\n" << report.average->nodes << " nodes";
    if (report.averageRules) out << ", " << *report.averageRules << " rules";
    out << "\" " << report.average->right << ' ' << report.average->wrong << ' ' << report.average->cannot
        << "\n";
  }
  out << "EOD\n";
  std::string title = "C4.5 (gain ratio): recognition of the test samples by the rules of each tree";
  if (report.cutOff) title += " (report cut off)";
  // The range up to 1.15 leaves space for the number written above a bar that reaches 1.
  out << "set title " << quoted(title) << " font ',13'\n"
      << "set style data histograms\nset style histogram clustered gap 1\nset style fill solid 0.85 border "
         "-1\n"
      << "set yrange [0:1.15]\nset ytics 0,0.2,1\nset grid ytics\nset ylabel 'share of the test samples'\n"
      << "set bmargin 4\n"
      << "set key top right horizontal\n";
  // An average alone is enough to draw. Only when both are missing is there no row to plot, and
  // the notice replaces the title.
  if (report.repetitions.empty() && !report.average) {
    out << "set title 'no recognition figures in the report'\nplot [0:1] [0:1] 2 notitle\n";
    return {"gainratio", 900, 560, out.str()};
  }
  // Each bar's value above it: the three bars of a group stand at -0.25, 0 and +0.25 around it.
  out << "plot $rates using 2:xtic(1) title 'right' lc rgb '#1a7f37', '' using 3 title 'wrong' lc rgb "
         "'#c62828', "
         "'' using 4 title 'cannot' lc rgb '#9e9e9e', \\\n"
      << "     for [c=2:4] '' using ($0 + (c - 3) * 0.25):c:(sprintf('%.3g', column(c))) with labels offset "
         "0,0.8 "
         "notitle\n";
  return {"gainratio", 900, 560, out.str()};
}

// The output is set before the picture's commands, since the first plot already writes to it, and
// unset after them so that gnuplot finishes the file. "noenhanced" keeps characters such as _ and
// ^ in names from being read as markup.
std::string fullScript(const Picture& picture, const std::string& pngPath) {
  std::ostringstream out;
  out << "set terminal pngcairo size " << picture.width << ',' << picture.height << " noenhanced font "
      << quoted(picture.font + ",10") << "\nset output " << quoted(pngPath) << "\n"
      << picture.script << "unset output\n";
  return out.str();
}

}  // namespace plots
