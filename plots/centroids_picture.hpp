// centroids' picture: the clusters and their centres, seen along the coordinates that separate
// them most and along the principal components of the points.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "centroids_report.hpp"
#include "gnuplot_script.hpp"

namespace plots {

/// The number of coordinates of the report's points: the most that a centre has.
std::size_t dimensionOf(const std::vector<ClusterBlock>& clusters);

/// For each coordinate, the share of the points' spread along it that lies between the clusters:
/// the sum over clusters of (members x (member mean - mean)^2) over the sum over points of
/// (x - mean)^2, from 0 (the clusters overlap there) to 1 (each cluster sits on one value). A
/// coordinate without spread has share 0. A missing coordinate of a point counts as 0.
std::vector<double> betweenShares(const std::vector<ClusterBlock>& clusters, std::size_t dimension);

/// The two coordinates (from 0) of the largest shares, the one of the larger share first; of equal
/// shares the earlier coordinate.
std::pair<std::size_t, std::size_t> separatingPair(const std::vector<double>& shares);

/// The first two principal components of all member points: the eigenvectors of their covariance
/// with the two largest eigenvalues, and each one's share of the total variance.
struct PrincipalPlane {
  std::vector<double> mean, first, second;
  double firstShare = 0, secondShare = 0;
};
PrincipalPlane principalPlane(const std::vector<ClusterBlock>& clusters, std::size_t dimension);

/// The members of every cluster in their own colour, the centres marked. Points of two coordinates
/// are drawn as they are; of more, along the two coordinates of separatingPair, or the pair
/// `dims` (from 0) when given, beside a panel of the first two principal components. Of more than
/// 20,000 points, every n-th member of each cluster is drawn, as the title says.
Picture clusterPicture(const std::vector<ClusterBlock>& clusters,
                       std::optional<std::pair<std::size_t, std::size_t>> dims);

}  // namespace plots
