// Reader for the report of medoids: the distance matrix, the medoids before and after the swaps,
// and the two clusters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plots {

struct MedoidsReport {
  std::string names;                           // the objects, "ABCDE", from the matrix header
  std::vector<std::vector<double>> distances;  // distances[i][j], one row per object
  std::string initialMedoids, finalMedoids;    // the objects whose flag is 1, in order: "AB"
  std::vector<std::string> clusters;           // each cluster's members as printed: "BAE", "CD"
  bool cutOff = false;                         // a block is missing or incomplete
  std::optional<std::uint32_t> seed;           // announced on standard error, saved with 2>&1
};

/// Reads the matrix (the letter header, then "X      d      d ..." rows), the flag lines "X       0|1"
/// under "初始化后的中心点分布情况:" and "经过PAM算法处理后的中心点分布情况:", and the cluster lines
/// "{B,A,E,\b}" (the backspace before the brace may be missing) under the clusters heading, up to an
/// empty line (a section after them is passed over), and the
/// line "medoids: seed S (repeat with --seed S)" of a clock-seeded run saved with 2>&1.
MedoidsReport readMedoidsReport(std::string_view bytes);

}  // namespace plots
