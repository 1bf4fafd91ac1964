// Reading the cluster report of centroids.
#include "centroids_report.hpp"

#include "saved_text.hpp"
#include "texts.hpp"

namespace plots {

namespace {

// A member line's coordinates: the classic "4.8,3.4", or a table run's "12: 4.8,3.4 setosa" with
// its row number before them and its label after them.
std::string_view coordinatesOf(std::string_view line) {
  const std::size_t colon = line.find(": ");
  if (colon != std::string_view::npos && colon > 0 &&
      line.substr(0, colon).find_first_not_of("0123456789") == std::string_view::npos) {
    line.remove_prefix(colon + 2);
  }
  return line.substr(0, line.find(' '));
}

}  // namespace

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
      if (parseNumbers(coordinatesOf(line), ",", point) && !point.empty())
        blocks.back().members.push_back(point);
    } else {
      inBlock = false;
    }
  }
  return blocks;
}

}  // namespace plots
