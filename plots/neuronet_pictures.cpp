// Writing the gnuplot scripts of neuronet's surface and training.
#include "neuronet_pictures.hpp"

#include <algorithm>

namespace plots {

// Writes complete gnuplot scripts as text, with inline data blocks first and then the plot
// commands that read them by column number. The order in which values are written to a block and
// the numbers after "using" therefore have to change together. surfacePicture plots one block
// twice, once for the exact and once for the estimated heights. trainingPicture joins the trace
// files with the optional console records, and whether there are records decides its title, its
// number of panels and the picture's height.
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
    // The first sample replaces the defaults 0 and 1, which stand only when there are no samples.
    // Heights from 2 to 5 thus give the range 2:5, not 0:5.
    low = i == 0 ? a : std::min(low, a);
    high = i == 0 ? b : std::max(high, b);
  }
  // A flat surface would give an empty range; one at height 0.5 is drawn in 0.5:1.5 instead.
  if (high <= low) high = low + 1;
  out << "EOD\n"
      << "set multiplot layout 1,2\nset pm3d depthorder border lc rgb '#555555' lw 0.5\n"
      << "set xlabel 'x1'\nset ylabel 'x2'\nunset key\nset palette rgb 33,13,10\n"
      << "set zrange [" << low << ':' << high << "]\nset cbrange [" << low << ':' << high << "]\n"
      << "set title 'target function f(x1, x2)'" << fontOf(kTitlePoints)
      << "\nsplot $surface using 1:2:3 with pm3d\n"
      << "set title 'network estimate after training'" << fontOf(kTitlePoints)
      << "\nsplot $surface using 1:2:4 with pm3d\n"
      << "unset multiplot\n";
  return {"neuronet-surface", 1100, 480, out.str()};
}

Picture trainingPicture(const NeuronetRun& run, const std::optional<TrainingConsole>& console,
                        std::optional<std::uint32_t> seed) {
  constexpr double kBound = 1e-4;  // neuronet trains until every squared error is below it
  std::ostringstream out = numberStream();
  const std::vector<EpochRecord> records = console ? console->records : std::vector<EpochRecord>{};
  // A seed passed by the caller wins over the one found in the console text.
  if (!seed && console) seed = console->seed;
  out << "$training << EOD\n";
  for (std::size_t i = 0; i < run.epochs.size(); ++i) {
    // The epochs decide the number of rows. A shorter error or weight list is filled up with 0 and
    // a longer one is cut, so each row has the epoch in column 1, the error in column 2 and the
    // weights from column 3 on.
    out << run.epochs[i] << ' ' << (i < run.errors.size() ? run.errors[i] : 0.0);
    for (const Trace& trace : run.weights) out << ' ' << (i < trace.values.size() ? trace.values[i] : 0.0);
    out << "\n";
  }
  out << "EOD\n$records << EOD\n";
  int samples = 0;
  for (const EpochRecord& record : records) {
    out << record.epoch << ' ' << record.largest << ' ' << record.updated << "\n";
    samples = std::max(samples, record.samples);
  }
  out << "EOD\n";
  // The last epoch known: of the records, the traces, or the message of a stopped run.
  double last = 0;
  if (!run.epochs.empty()) last = run.epochs.back();
  if (!records.empty()) last = std::max(last, records.back().epoch);
  // A run can stop between two records: with the last record at 3000 and a stop after 3500, the
  // title and the epoch axis both go to 3500.
  if (console && console->stoppedAfter) last = std::max(last, static_cast<double>(*console->stoppedAfter));
  const std::string epochs = std::to_string(static_cast<long long>(last));
  std::string title = "back-propagation training";
  if (seed) title += ", seed " + std::to_string(*seed);
  // The stop is tested first, so a console text holding both endings is titled as stopped.
  if (console && console->stopped)
    title += ": stopped after " + epochs + " epochs; bound not met";
  else if (console && console->boundMet)
    title += ": " + epochs + " epochs, until every sample's squared error was below the bound 1e-4";
  else if (last > 0)
    title += ": progress records up to epoch " + epochs;
  const bool steps = !records.empty();
  if (!steps)
    title +=
        "\nthe largest error and the samples updated of each record come from the saved output of a\n"
        "--steps run: plots-draw neuronet FOLDER OUTDIR --console FILE";
  // This count sets the multiplot layout and the height, 300 * 3 + 100 = 1000 with records and 700
  // without. It has to match the number of plot commands written below.
  const int panels = steps ? 3 : 2;
  out << "set multiplot layout " << panels << ",1 title " << gnuplotQuoted(title) << fontOf(kTitlePoints)
      << "\n";
  // With no data the axis would run from 0 to 0 and the curves would have no points. Each panel
  // plots the constant 2 outside its 0 to 1 range, which leaves an empty frame, and the script is
  // closed here.
  if (run.epochs.empty() && records.empty()) {
    out << "set title 'no progress record: training ended before epoch 1000'" << fontOf(kTitlePoints) << "\n"
        << "unset key\n";
    for (int p = 0; p < panels; ++p) out << "plot [0:1] [0:1] 2 notitle\n";
    out << "unset multiplot\n";
    return {"neuronet-training", 1000, 300 * panels + 100, out.str()};
  }
  // One epoch axis for every panel: the same range and the same margins.
  out << "set xrange [0:" << last << "]\nset lmargin at screen 0.09\nset rmargin at screen 0.75\n"
      << "set grid\nset xlabel 'epoch'\nset key outside right top\nset logscale y\n"
      << "set format y '%.0e'\n"
      << "set title "
      << gnuplotQuoted(steps ? "the largest squared error of each record, against the bound"
                             : "the squared error of the last sample, x1 = 1, x2 = 0")
      << fontOf(kTitlePoints) << "\nset ylabel 'squared error (log scale)'\nplot ";
  // This curve ends in a comma because the last sample's curve and the bound follow in the same
  // plot command.
  if (steps) out << "$records using 1:2 with lines lw 2 lc rgb '#c62828' title 'largest of the epoch', ";
  out << "$training using 1:2 with lines lw 1.5 lc rgb '#1f4e9e' title 'last sample', " << kBound
      << " with lines dt 2 lw 2 lc rgb 'black' title 'bound 1e-4'\n";
  // gnuplot settings last from one panel to the next, so the block ends by restoring the tics and
  // the automatic y range; otherwise the weights would be drawn in this panel's range. That range
  // reaches 1.5 times the sample count, 6 for 4 samples, and starts at 0.5 to leave room for the
  // mark at 0.6.
  if (steps) {
    // A record without any update is drawn on the line marked 0 below the log scale's 1.
    out << "set title "
        << gnuplotQuoted("samples that changed the weights in the epoch (of " + std::to_string(samples) + ")")
        << fontOf(kTitlePoints) << "\nset ylabel 'samples updated (log scale)'\nset format y '%g'\n"
        << "set yrange [0.5:" << std::max(samples, 2) * 1.5 << "]\nset ytics add ('0' 0.6)\n"
        << "plot $records using 1:($3 > 0 ? $3 : 0.6) with lines lw 2 lc rgb '#1a7f37' title 'updated'\n"
        << "unset ytics\nset ytics\nset autoscale y\n";
  }
  // Weights can be negative, which a log scale cannot show, so it has to be switched off before
  // this panel.
  out << "unset logscale y\nset format y '%g'\nset title 'traced weights'" << fontOf(kTitlePoints)
      << "\nset ylabel 'weight'\nplot ";
  // Columns 1 and 2 hold the epoch and the error, so weight 0 is read from column 3 and weight 1
  // from column 4.
  for (std::size_t w = 0; w < run.weights.size(); ++w)
    out << (w ? ", " : "") << "$training using 1:" << w + 3 << " with lines lw 2 title "
        << gnuplotQuoted(run.weights[w].title);
  // A plot command needs something to plot, so the constant stands in when there is no weight.
  if (run.weights.empty()) out << "2 notitle";
  out << "\nunset multiplot\n";
  return {"neuronet-training", 1000, 300 * panels + 100, out.str()};
}

}  // namespace plots
