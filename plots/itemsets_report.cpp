// Reading itemsets' level blocks back into itemsets with their support counts.
#include "itemsets_report.hpp"

#include <optional>

#include "saved_text.hpp"
#include "texts.hpp"

namespace plots {
namespace {

// "{ a  b  }  \t  3": the items between the braces (each followed by two blanks, so an item may
// hold one, as "ice cream" does) and the count.
std::optional<FrequentItemset> parseRow(std::string_view line) {
  constexpr std::string_view kSeparator = "  \t  ", kClose = "}  \t  ";
  if (!line.starts_with("{ ")) return std::nullopt;
  const std::size_t close = line.rfind(kClose);
  if (close == std::string_view::npos) return std::nullopt;
  FrequentItemset itemset;
  std::string_view items = line.substr(2, close - 2);
  constexpr std::string_view kItemGap = "  ";
  for (std::size_t at = 0; at < items.size();) {
    std::size_t end = items.find(kItemGap, at);
    if (end == std::string_view::npos) end = items.size();
    if (end > at) itemset.items.emplace_back(items.substr(at, end - at));
    at = end + kItemGap.size();
  }
  std::string_view count = line.substr(close + 1 + kSeparator.size());
  const std::optional<std::uint64_t> value = wholeNumber(count, 10);
  if (itemset.items.empty() || !value || *value > UINT32_MAX) return std::nullopt;
  itemset.support = static_cast<std::uint32_t>(*value);
  return itemset;
}

// The k of "第 k 级频繁项集为："; zero for any other line.
std::size_t levelNumber(std::string_view line) {
  const std::string_view start = text::kLevelHeadingStart, end = text::kLevelHeadingEnd;
  if (!line.starts_with(start) || !line.ends_with(end) || line.size() <= start.size() + end.size()) return 0;
  std::size_t k = 0;
  for (char c : line.substr(start.size(), line.size() - start.size() - end.size())) {
    if (c < '0' || c > '9' || k > 100000) return 0;
    k = k * 10 + static_cast<std::size_t>(c - '0');
  }
  return k;
}

}  // namespace

ItemsetsReport readItemsetsReport(std::string_view bytes) {
  const std::string text = consoleText(bytes);
  ItemsetsReport report;
  std::vector<FrequentItemset>* block = nullptr;  // the numbered block being read
  for (std::string_view line : splitLines(text)) {
    if (line.starts_with("| ")) continue;
    if (line.ends_with(text::kNoTransactions)) {
      report.noTransactions = true;
    } else if (std::size_t k = levelNumber(line)) {
      if (report.levels.size() < k) report.levels.resize(k);
      block = &report.levels[k - 1];
      block->clear();
    } else if (line == text::kFinalHeading) {
      report.finalBlock = true;
      block = nullptr;
    } else if (line.empty()) {
      block = nullptr;
    } else if (std::optional<FrequentItemset> row = parseRow(line); row && block) {
      block->push_back(*row);
    }
  }
  const bool endsOnSingle = !report.levels.empty() && report.levels.back().size() == 1;
  report.cutOff = !report.noTransactions && !report.finalBlock && !endsOnSingle;
  return report;
}

}  // namespace plots
