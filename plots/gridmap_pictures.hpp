// gridmap's pictures: the trained map, and the winners of both tests.
#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "gnuplot_script.hpp"
#include "gridmap_report.hpp"

namespace plots {

/// The map with the letter that claimed each node in training.
Picture claimPicture(const std::vector<std::pair<Node, char>>& claims);

/// Each letter at its winner node, the standard test beside the non-standard one; a distorted
/// letter is green where it found the same node as its undistorted one, red elsewhere.
Picture recognitionPicture(const std::array<std::optional<Node>, 26>& standard,
                           const std::array<std::optional<Node>, 26>& nonStandard);

}  // namespace plots
