// Readers for the result files of gridmap, and which letter holds which node of its 8 x 12 map.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plots {

constexpr int kMapRows = 8;
constexpr int kMapCols = 12;
constexpr int kPatternSize = 35;  // 7 x 5 pixels

/// A node as the files number it, from 1: Node[row][col].
struct Node {
  int row = 0, col = 0;
  bool operator==(const Node&) const = default;
};

struct NodeWeights {
  Node node;
  std::array<double, kPatternSize> weights{};
};

/// 向量模式.txt: per pattern a letter line, then its 35 pixel values. Returns letter and pixels.
std::vector<std::pair<char, std::array<double, kPatternSize>>> readPatternEcho(std::string_view text);

/// 训练后胜出权值.txt (or 训练后所有权值.txt): "Node[r][c]" blocks of 35 weights each.
std::vector<NodeWeights> readNodeWeights(std::string_view text);

/// 标准测试.txt and 非标准测试.txt: "A's winner is Node[3][7]" lines; the result holds one entry
/// per letter A..Z, empty where the file names none.
std::array<std::optional<Node>, 26> readWinners(std::string_view text);

/// The letter that claimed each taken node in training: the pattern nearest to the node's trained
/// weights (a claimed node matches its letter to within 8e-13). Ties go to the earlier letter.
std::vector<std::pair<Node, char>> claimedLetters(
    const std::vector<NodeWeights>& takenNodes,
    const std::vector<std::pair<char, std::array<double, kPatternSize>>>& patterns);

/// What gridmap left under 相关数据/输出数据 in the folder it ran in; a missing file reads as one
/// without records.
struct GridmapRun {
  std::vector<std::pair<char, std::array<double, kPatternSize>>> patterns;  // 向量模式.txt
  std::vector<NodeWeights> takenNodes;                                      // 训练后胜出权值.txt
  std::array<std::optional<Node>, 26> standard, nonStandard;                // the two tests' winners
};
GridmapRun readGridmapRun(const std::filesystem::path& folder);

}  // namespace plots
