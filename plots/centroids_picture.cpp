// Writing the gnuplot script of centroids' clusters.
#include "centroids_picture.hpp"

#include <algorithm>

namespace plots {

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
  out << "set title " << gnuplotQuoted(title) << "\nset grid\nset key outside right\n"
      << "set xlabel 'coordinate 1'\nset ylabel " << gnuplotQuoted(dimension == 1 ? "" : "coordinate 2")
      << "\n";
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

}  // namespace plots
