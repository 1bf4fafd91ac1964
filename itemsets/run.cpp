// One whole run of itemsets: the two numbers, the transactions, the mining and the wait for a key.
#include "run.hpp"

#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "basket_run.hpp"
#include "common/number_format.hpp"
#include "itemset_miner.hpp"
#include "level_report.hpp"
#include "positive_int.hpp"
#include "texts.hpp"
#include "word_reader.hpp"

namespace itemsets {

namespace {

// Prompts until a word passes parsePositiveInt; nothing when the input ends first.
std::optional<std::int32_t> askPositiveInt(WordReader& words, std::ostream& out, const char* prompt) {
  while (true) {
    out << prompt;
    const std::optional<std::string_view> word = words.next();
    if (!word) return std::nullopt;
    if (const std::int32_t value = parsePositiveInt(*word); value > 0) return value;
    out << text::kNotPositive << std::endl;
  }
}

}  // namespace

int run(std::istream& in, std::ostream& out, KeyWait waitForKey, common::Steps steps, std::ostream* hints) {
  common::useDefaultNumberFormat(out);
  WordReader words(in);
  const std::optional<std::int32_t> transactionCount =
      askPositiveInt(words, out, text::kTransactionCountPrompt);
  const std::optional<std::int32_t> minSupport =
      transactionCount ? askPositiveInt(words, out, text::kMinSupportPrompt) : std::nullopt;
  if (!minSupport) {
    out << std::endl;
    return 0;
  }
  ItemsetMiner miner(*transactionCount, *minSupport);
  miner.steps = steps;
  miner.hints = hints;
  miner.readTransactions(in, out);
  // The final list, held until the end of the run; the steps sum it up.
  const SupportMap frequent = miner.mine(out);
  showRunEnding(steps, frequent);
  waitForKey(in, out);
  return 0;
}

int runOnConsole(common::Console& console, const common::Options& options) {
  if (const std::optional<BasketRequest> request = basketRequest(options))
    return runBaskets(*request, console.out, console.err, options.stepsOn(console.out));
  return run(console.in, console.out, common::waitForKey, options.stepsOn(console.out), &console.err);
}

}  // namespace itemsets
