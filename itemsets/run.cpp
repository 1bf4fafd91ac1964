#include "run.hpp"

#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "common/number_format.hpp"
#include "itemset_miner.hpp"
#include "positive_int.hpp"
#include "texts.hpp"

namespace itemsets {

namespace {

// Prompts until a word passes parsePositiveInt; nothing when the input ends first.
std::optional<std::int32_t> askPositiveInt(std::istream& in, std::ostream& out, const char* prompt) {
  std::string word;
  while (true) {
    out << prompt;
    if (!(in >> word)) return std::nullopt;
    if (const std::int32_t value = parsePositiveInt(word); value > 0) return value;
    out << text::kNotPositive << std::endl;
  }
}

}  // namespace

int run(std::istream& in, std::ostream& out, KeyWait waitForKey) {
  common::useDefaultNumberFormat(out);
  const std::optional<std::int32_t> transactionCount = askPositiveInt(in, out, text::kTransactionCountPrompt);
  const std::optional<std::int32_t> minSupport =
      transactionCount ? askPositiveInt(in, out, text::kMinSupportPrompt) : std::nullopt;
  if (!minSupport) {
    out << std::endl;
    return 0;
  }
  ItemsetMiner miner(*transactionCount, *minSupport);
  miner.readTransactions(in, out);
  [[maybe_unused]] const SupportMap frequent = miner.mine(out);
  waitForKey(in, out);
  return 0;
}

}  // namespace itemsets
