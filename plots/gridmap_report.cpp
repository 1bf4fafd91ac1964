// Reading gridmap's result files, and the letter nearest to each trained node.
#include "gridmap_report.hpp"

#include <limits>

#include "saved_text.hpp"

namespace plots {
namespace {

// Reads "Node[r][c]" at the start of `text`; advances past it on success.
std::optional<Node> takeNode(std::string_view& text) {
  int numbers[2];
  // Works on a copy, so `text` is unchanged on every failure; readNodeWeights relies on that.
  // "Node[3][7]" gives row 3, column 7.
  std::string_view rest = text;
  if (!rest.starts_with("Node")) return std::nullopt;
  rest.remove_prefix(4);
  for (int& number : numbers) {
    if (!rest.starts_with('[')) return std::nullopt;
    rest.remove_prefix(1);
    const std::size_t close = rest.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    const std::optional<std::uint64_t> value = wholeNumber(rest.substr(0, close), 9);
    if (!value) return std::nullopt;
    number = static_cast<int>(*value);
    rest.remove_prefix(close + 1);
  }
  text = rest;
  return Node{numbers[0], numbers[1]};
}

// takeNode does not check the map's limits, so Node[9][1] parses and is turned away here.
bool onMap(const Node& node) {
  return node.row >= 1 && node.row <= kMapRows && node.col >= 1 && node.col <= kMapCols;
}

}  // namespace

std::vector<std::pair<char, std::array<double, kPatternSize>>> readPatternEcho(std::string_view text) {
  std::vector<std::pair<char, std::array<double, kPatternSize>>> patterns;
  // A full count means no pattern is open. Lines before the first letter are thus skipped, and
  // patterns.back() is not reached while the list is empty.
  std::size_t filled = kPatternSize;
  for (std::string_view line : splitLines(text)) {
    if (line.size() == 1 && line[0] >= 'A' && line[0] <= 'Z') {
      patterns.push_back({line[0], {}});
      filled = 0;
      continue;
    }
    std::vector<double> row;
    if (filled == kPatternSize || !parseNumbers(line, " \t", row)) continue;
    // Pixels may be spread over lines in any way. Surplus numbers are dropped, and a pattern cut
    // short keeps zeros in the rest.
    for (double value : row)
      if (filled < kPatternSize) patterns.back().second[filled++] = value;
  }
  return patterns;
}

std::vector<NodeWeights> readNodeWeights(std::string_view text) {
  std::vector<NodeWeights> nodes;
  for (std::size_t at = text.find("Node["); at != std::string_view::npos; at = text.find("Node[")) {
    text.remove_prefix(at);
    std::optional<Node> node = takeNode(text);
    if (!node) {
      // The failed header is still at the front, so one character must go or the search would find
      // it again without end.
      text.remove_prefix(1);
      continue;
    }
    // The block's weights run up to the next header or the end of the file.
    std::string_view block = text.substr(0, text.find("Node["));
    std::vector<double> values;
    // A block counts only when whole: with 34 or 36 numbers, or a node off the map, it is left
    // out.
    if (onMap(*node) && parseNumbers(block, " \t\r\n", values) && values.size() == kPatternSize) {
      NodeWeights entry{*node, {}};
      for (int k = 0; k < kPatternSize; ++k) entry.weights[k] = values[k];
      nodes.push_back(entry);
    }
  }
  return nodes;
}

std::array<std::optional<Node>, 26> readWinners(std::string_view text) {
  std::array<std::optional<Node>, 26> winners;
  constexpr std::string_view kMiddle = "'s winner is ";
  for (std::string_view line : splitLines(text)) {
    if (line.size() < 2 || line[0] < 'A' || line[0] > 'Z') continue;
    std::string_view rest = line.substr(1);
    if (!rest.starts_with(kMiddle)) continue;
    rest.remove_prefix(kMiddle.size());
    std::optional<Node> node = takeNode(rest);
    // Nothing may follow the node. "A's winner is Node[3][7]" fills entry 0, and a later line for
    // the same letter replaces it.
    if (node && rest.empty() && onMap(*node)) winners[line[0] - 'A'] = node;
  }
  return winners;
}

std::vector<std::pair<Node, char>> claimedLetters(
    const std::vector<NodeWeights>& takenNodes,
    const std::vector<std::pair<char, std::array<double, kPatternSize>>>& patterns) {
  std::vector<std::pair<Node, char>> claims;
  // Without patterns there is no letter to give, and front() below needs at least one.
  if (patterns.empty()) return claims;
  for (const NodeWeights& node : takenNodes) {
    double best = std::numeric_limits<double>::infinity();
    char letter = patterns.front().first;
    for (const auto& [label, pixels] : patterns) {
      double distance = 0;
      for (int k = 0; k < kPatternSize; ++k) {
        double t = pixels[k] - node.weights[k];
        // The squared distance is enough, as the root would not change which pattern is nearest.
        // Nodes are judged one by one, so two of them can end up with the same letter.
        distance += t * t;
      }
      if (distance < best) {
        best = distance;
        letter = label;
      }
    }
    claims.push_back({node.node, letter});
  }
  return claims;
}

GridmapRun readGridmapRun(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  // The u8 literals make the path be read as UTF-8, whatever narrow encoding the system uses.
  const fs::path out = folder / fs::path(u8"相关数据") / fs::path(u8"输出数据");
  // The order must follow the fields of GridmapRun. The two tests have the same type, so swapping
  // them would still compile.
  return {readPatternEcho(readFile(out / fs::path(u8"向量模式.txt"))),
          readNodeWeights(readFile(out / fs::path(u8"训练后胜出权值.txt"))),
          readWinners(readFile(out / fs::path(u8"标准测试.txt"))),
          readWinners(readFile(out / fs::path(u8"非标准测试.txt")))};
}

}  // namespace plots
