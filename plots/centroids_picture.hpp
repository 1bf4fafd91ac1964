// centroids' picture: the clusters and their centres.
#pragma once

#include <vector>

#include "centroids_report.hpp"
#include "gnuplot_script.hpp"

namespace plots {

/// The members of every cluster in their own colour, the centres marked. Points of more than two
/// dimensions are shown by their first two coordinates, and the title says so.
Picture clusterPicture(const std::vector<ClusterBlock>& clusters);

}  // namespace plots
