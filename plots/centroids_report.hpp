// Reader for the console report of centroids: one block per cluster, its centre and its members.
#pragma once

#include <string_view>
#include <vector>

namespace plots {

struct ClusterBlock {
  std::vector<double> centre;
  std::vector<std::vector<double>> members;
};

/// Reads the report as the program prints it (GBK or UTF-8): a "---- 第n个聚类 ----" heading, the line
/// "聚类中心：" with the centre, then one member per line up to the empty line. Lines outside a
/// block, such as a message instead of a report, are ignored.
std::vector<ClusterBlock> readCentroidsReport(std::string_view bytes);

}  // namespace plots
