// Writing the gnuplot scripts of neuronet's surface and training.
#include "neuronet_pictures.hpp"

#include <algorithm>

namespace plots {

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
          << gnuplotQuoted(weights[w].title);
    if (weights.empty()) out << "[0:1] 2 notitle";
    out << "\n";
  }
  out << "unset multiplot\n";
  return {"neuronet-training", 900, 700, out.str()};
}

}  // namespace plots
