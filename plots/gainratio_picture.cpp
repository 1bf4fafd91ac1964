// Writing the gnuplot script of gainratio's recognition rates.
#include "gainratio_picture.hpp"

namespace plots {

// The script is built in three parts: the rates as an inline data block named $rates, the
// settings, then one plot command that reads the block. The numberStream keeps the rates at ten
// digits.
Picture ratesPicture(const GainratioReport& report, std::optional<std::uint32_t> seed) {
  std::ostringstream out = numberStream();
  out << "$rates << EOD\n";
  // The quotes keep a name with spaces in one column, so right, wrong and cannot are always
  // columns 2, 3 and 4, which the plot command relies on.
  for (const RecognitionRates& rates : report.repetitions)
    out << "\"repetition " << rates.number << "\\n"
        << rates.nodes << " nodes\" " << rates.right << ' ' << rates.wrong << ' ' << rates.cannot << "\n";
  if (report.average) {
    out << "\"average\\n" << report.average->nodes << " nodes";
    if (report.averageRules) out << ", " << *report.averageRules << " rules";
    out << "\" " << report.average->right << ' ' << report.average->wrong << ' ' << report.average->cannot
        << "\n";
  }
  out << "EOD\n";
  std::string title = "C4.5 (gain ratio)";
  if (seed) title += ", seed " + std::to_string(*seed);
  title += ": recognition of the test samples by the rules of each tree";
  if (report.cutOff) title += " (report cut off)";
  // The y axis runs to 1.15 so that a bar of height 1 still has room for its value above it. With
  // gap 1, a group of three bars takes four equal parts of one x unit, so each bar is 0.25 wide;
  // the label offsets below depend on that.
  out << "set title " << gnuplotQuoted(title) << fontOf(kTitlePoints) << "\n"
      << "set style data histograms\nset style histogram clustered gap 1\nset style fill solid 0.85 border "
         "-1\n"
      << "set yrange [0:1.15]\nset ytics 0,0.2,1\nset grid ytics\nset ylabel 'share of the test samples'\n"
      << "set bmargin 4\n"
      << "set key top right horizontal\n";
  // Without rows there is nothing to plot, so this title replaces the first one and the constant
  // 2, outside the y range 0 to 1, leaves empty axes.
  if (report.repetitions.empty() && !report.average) {
    out << "set title 'no recognition figures in the report'" << fontOf(kTitlePoints)
        << "\nplot [0:1] [0:1] 2 notitle\n";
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

}  // namespace plots
