// Writing the gnuplot script of centroids' clusters.
#include "centroids_picture.hpp"

#include <algorithm>
#include <cmath>

#include "dot_graph.hpp"
#include "symmetric_eigen.hpp"

namespace plots {
namespace {

constexpr std::size_t kMostPoints = 20000;  // points drawn, so that the SVG stays light to open

// A point may hold fewer coordinates than the picture's dimension; the absent ones read as 0, so
// the sums and rows below need no length checks.
double coordinate(const std::vector<double>& point, std::size_t c) {
  return c < point.size() ? point[c] : 0.0;
}

// A share as a whole percentage; never 0 or 100 for a share that is not.
std::string percent(double share) {
  // Rounding alone would hide small remainders: a share of 0.004 rounds to 0 and is given as
  // "<1%", and 0.996 rounds to 100 and is given as ">99%". Exact 0 and 1 still print as 0% and
  // 100%.
  const long whole = std::lround(100 * share);
  if (whole == 0 && share > 0) return "<1%";
  if (whole == 100 && share < 1) return ">99%";
  return std::to_string(whole) + "%";
}

// The mean of all member points.
std::vector<double> meanOf(const std::vector<ClusterBlock>& clusters, std::size_t dimension,
                           std::size_t& count) {
  std::vector<double> mean(dimension, 0.0);
  count = 0;
  for (const ClusterBlock& cluster : clusters)
    for (const std::vector<double>& point : cluster.members) {
      for (std::size_t c = 0; c < dimension; ++c) mean[c] += coordinate(point, c);
      ++count;
    }
  // Each point counts once, so larger clusters pull the mean towards themselves. With no members
  // the mean is all zeros instead of 0/0.
  for (double& m : mean) m = count ? m / double(count) : 0.0;
  return mean;
}

}  // namespace

// The centres alone decide the dimension: coordinates of a member beyond the longest centre are
// ignored, and an empty list gives 0.
std::size_t dimensionOf(const std::vector<ClusterBlock>& clusters) {
  std::size_t dimension = 0;
  for (const ClusterBlock& cluster : clusters) dimension = std::max(dimension, cluster.centre.size());
  return dimension;
}

// For each coordinate, the part of the squared spread about the overall mean that the cluster
// means account for. Clusters {0, 2} and {10, 12} have mean 6 and total 36+16+16+36 = 104; their
// own means 1 and 11 give 2*25 + 2*25 = 100, so the share is about 0.96.
std::vector<double> betweenShares(const std::vector<ClusterBlock>& clusters, std::size_t dimension) {
  std::size_t count = 0;
  const std::vector<double> mean = meanOf(clusters, dimension, count);
  std::vector<double> between(dimension, 0.0), total(dimension, 0.0);
  for (const ClusterBlock& cluster : clusters) {
    // An empty cluster has no mean; going on would divide by zero below.
    if (cluster.members.empty()) continue;
    for (std::size_t c = 0; c < dimension; ++c) {
      double sum = 0;
      for (const std::vector<double>& point : cluster.members) {
        const double x = coordinate(point, c);
        sum += x;
        total[c] += (x - mean[c]) * (x - mean[c]);
      }
      const double clusterMean = sum / double(cluster.members.size());
      between[c] += double(cluster.members.size()) * (clusterMean - mean[c]) * (clusterMean - mean[c]);
    }
  }
  std::vector<double> shares(dimension, 0.0);
  // A coordinate with the same value in every point has no spread and keeps share 0. The cap at 1
  // absorbs rounding, since the part between clusters cannot exceed the total.
  for (std::size_t c = 0; c < dimension; ++c)
    if (total[c] > 0) shares[c] = std::min(1.0, between[c] / total[c]);
  return shares;
}

// Coordinate indices by falling share, the largest first for the x axis. The stable sort keeps the
// lower index first among equals: shares 0.2, 0.9, 0.9 give {1, 2}.
std::pair<std::size_t, std::size_t> separatingPair(const std::vector<double>& shares) {
  std::vector<std::size_t> order(shares.size());
  for (std::size_t c = 0; c < order.size(); ++c) order[c] = c;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return shares[a] > shares[b]; });
  if (order.size() < 2) return {0, 1};
  return {order[0], order[1]};
}

// Sums the products of deviations for j >= i only and never divides by the point count, because
// that factor changes neither the directions nor the shares. The first two pairs are taken as the
// leading ones, so the order in which symmetricEigen returns them matters.
PrincipalPlane principalPlane(const std::vector<ClusterBlock>& clusters, std::size_t dimension) {
  PrincipalPlane plane;
  std::size_t count = 0;
  plane.mean = meanOf(clusters, dimension, count);
  std::vector<std::vector<double>> covariance(dimension, std::vector<double>(dimension, 0.0));
  for (const ClusterBlock& cluster : clusters)
    for (const std::vector<double>& point : cluster.members)
      for (std::size_t i = 0; i < dimension; ++i)
        for (std::size_t j = i; j < dimension; ++j)
          covariance[i][j] += (coordinate(point, i) - plane.mean[i]) * (coordinate(point, j) - plane.mean[j]);
  const std::vector<EigenPair> pairs = symmetricEigen(covariance);
  double total = 0;
  // Such a matrix has no negative eigenvalues in exact arithmetic; small ones left by rounding
  // count as 0.
  for (const EigenPair& pair : pairs) total += std::max(pair.value, 0.0);
  plane.first = pairs.size() > 0 ? pairs[0].vector : std::vector<double>(dimension, 0.0);
  plane.second = pairs.size() > 1 ? pairs[1].vector : std::vector<double>(dimension, 0.0);
  if (total > 0) {
    plane.firstShare = std::max(pairs[0].value, 0.0) / total;
    plane.secondShare = std::max(pairs[1].value, 0.0) / total;
  }
  return plane;
}

Picture clusterPicture(const std::vector<ClusterBlock>& clusters,
                       std::optional<std::pair<std::size_t, std::size_t>> dims) {
  std::ostringstream out = numberStream();
  const std::size_t dimension = dimensionOf(clusters);
  std::size_t points = 0;
  for (const ClusterBlock& cluster : clusters) points += cluster.members.size();
  const std::vector<double> shares = betweenShares(clusters, dimension);
  std::pair<std::size_t, std::size_t> axes =
      dimension > 2 ? separatingPair(shares) : std::pair<std::size_t, std::size_t>{0, 1};
  // A requested pair replaces the computed one. Its indices count from 0, while the titles and
  // labels print them from 1.
  if (dims) axes = *dims;
  const bool principal = dimension > 2;
  const PrincipalPlane plane = principal ? principalPlane(clusters, dimension) : PrincipalPlane{};
  // Each block's rows: the pair of coordinates, then (with more than two) the two components.
  auto row = [&](const std::vector<double>& point) {
    // With one coordinate the second column is 0, which places the points on a line.
    out << coordinate(point, axes.first) << ' ' << (dimension == 1 ? 0.0 : coordinate(point, axes.second));
    if (principal) {
      // Projects the point, taken relative to the mean, onto both directions. Centres pass through
      // here too, so they land in the same plane as their members.
      double a = 0, b = 0;
      for (std::size_t c = 0; c < dimension; ++c) {
        a += (coordinate(point, c) - plane.mean[c]) * plane.first[c];
        b += (coordinate(point, c) - plane.mean[c]) * plane.second[c];
      }
      out << ' ' << a << ' ' << b;
    }
    out << "\n";
  };
  // Up to kMostPoints points are drawn: of more, every stride-th member of each cluster.
  const std::size_t stride = (points + kMostPoints - 1) / kMostPoints;
  for (std::size_t c = 0; c < clusters.size(); ++c) {
    out << "$members" << c << " << EOD\n";
    // The stride is rounded up: 20000 points give 1, 20001 give 2. No points give 0, which the max
    // turns into 1 so that the loop advances. Starting at member 0 keeps at least one point of
    // every non-empty cluster.
    for (std::size_t m = 0; m < clusters[c].members.size(); m += std::max<std::size_t>(stride, 1))
      row(clusters[c].members[m]);
    out << "EOD\n$centre" << c << " << EOD\n";
    row(clusters[c].centre);
    out << "EOD\n";
  }
  const int width = principal ? 1400 : 800, height = principal ? 640 : 600;
  std::string title = "K-means: " + plural(clusters.size(), "cluster", "clusters") + " of " +
                      plural(points, "point", "points") + " with " +
                      plural(dimension, "coordinate", "coordinates") + "; centres marked by large crosses";
  if (dimension == 1) title += " (shown on a line)";
  if (stride > 1)
    title += "\none point in " + std::to_string(stride) +
             " of each cluster drawn; the centres and shares are of all";
  // Leaves before multiplot is opened. The constant 2 lies outside the y range 0 to 1, so just an
  // empty frame and the title appear.
  if (clusters.empty()) {
    out << "set title 'no clusters in the report'" << fontOf(kTitlePoints)
        << "\nplot [0:1] [0:1] 2 notitle\n";
    return {"centroids", width, height, out.str()};
  }
  auto axisName = [&](std::size_t c) {
    return "coordinate " + std::to_string(c + 1) + " (" + percent(c < shares.size() ? shares[c] : 0.0) +
           " of its spread between the clusters)";
  };
  // One plot command covers all clusters, joined by continued lines. Members and centre share
  // colour c + 1, and the key gives the full member count even when the stride thins the points
  // drawn.
  auto plot = [&](int x, int y, bool key) {
    out << "plot ";
    for (std::size_t c = 0; c < clusters.size(); ++c) {
      const std::string members = std::to_string(clusters[c].members.size());
      out << (c ? ", \\\n     " : "") << "$members" << c << " using " << x << ':' << y
          << " with points pt 7 ps 0.9 lc " << c + 1;
      if (key)
        out << " title " << gnuplotQuoted("cluster " + std::to_string(c + 1) + ": " + members + " points");
      else
        out << " notitle";
      out << ", $centre" << c << " using " << x << ':' << y << " with points pt 2 ps 3.5 lw 3 lc " << c + 1
          << " notitle";
    }
    out << "\n";
  };
  out << "set multiplot layout 1," << (principal ? 2 : 1) << " title " << gnuplotQuoted(title)
      << fontOf(kTitlePoints) << "\n"
      << "set grid\nset key top left box opaque\nset offsets graph 0.05, graph 0.05, graph 0.05, graph "
         "0.05\n";
  std::string panel;
  if (principal)
    panel = dims ? "coordinates " + std::to_string(axes.first + 1) + " and " +
                       std::to_string(axes.second + 1) + " (as asked)"
                 : "the two coordinates that separate the clusters most";
  out << "set title " << gnuplotQuoted(panel) << fontOf(kTitlePoints) << "\n"
      << "set xlabel " << gnuplotQuoted(axisName(axes.first)) << "\nset ylabel "
      << gnuplotQuoted(dimension == 1 ? "" : axisName(axes.second)) << "\n";
  if (dimension == 1) out << "unset ytics\n";
  plot(1, 2, true);
  // gnuplot keeps settings from one panel to the next, so title and labels are set anew here.
  // Columns 3 and 4 exist only under this same condition.
  if (principal) {
    out << "unset key\nset title 'the first two principal components of the points (PCA)'"
        << fontOf(kTitlePoints) << "\n"
        << "set xlabel "
        << gnuplotQuoted("principal component 1 (" + percent(plane.firstShare) + " of the variance)")
        << "\nset ylabel "
        << gnuplotQuoted("principal component 2 (" + percent(plane.secondShare) + " of the variance)")
        << "\n";
    plot(3, 4, false);
  }
  out << "unset multiplot\n";
  return {"centroids", width, height, out.str()};
}

}  // namespace plots
