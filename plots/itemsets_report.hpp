// Reader for the levels of frequent itemsets that itemsets prints.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plots {

struct FrequentItemset {
  std::vector<std::string> items;  // in printed (ascending) order
  std::uint32_t support = 0;
  bool operator==(const FrequentItemset&) const = default;
};

struct ItemsetsReport {
  std::vector<std::vector<FrequentItemset>> levels;  // levels[k - 1]: the block "第 k 级"
  bool finalBlock = false;                           // "最终的频繁项集为：" was printed
  bool noTransactions = false;                       // "事务集为空！..." instead of levels
  bool cutOff = false;                               // ends without its last block
};

/// Reads every numbered block ("第 k 级频繁项集为：", the column header, then one row "{ a  b  }  \t  n"
/// per itemset up to the empty line). The final block repeats the last numbered level and is only
/// noted. A row that does not parse is skipped. A run ends with the final block or with a level of
/// a single itemset; a report that ends otherwise is marked as cut off.
ItemsetsReport readItemsetsReport(std::string_view bytes);

}  // namespace plots
