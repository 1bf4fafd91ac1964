// Reading the cluster report of centroids.
#include "centroids_report.hpp"

#include "saved_text.hpp"
#include "texts.hpp"

namespace plots {

std::vector<ClusterBlock> readCentroidsReport(std::string_view bytes) {
  const std::string text = consoleText(bytes);
  std::vector<ClusterBlock> blocks;
  bool inBlock = false;
  for (std::string_view line : splitLines(text)) {
    if (line.starts_with(text::kClusterHeadingStart)) {
      blocks.emplace_back();
      inBlock = true;
    } else if (inBlock && line.starts_with(text::kCentreLabel)) {
      line.remove_prefix(std::string_view(text::kCentreLabel).size());
      parseNumbers(line, ",", blocks.back().centre);
    } else if (inBlock && !line.empty()) {
      std::vector<double> point;
      if (parseNumbers(line, ",", point) && !point.empty()) blocks.back().members.push_back(point);
    } else {
      inBlock = false;
    }
  }
  return blocks;
}

}  // namespace plots
