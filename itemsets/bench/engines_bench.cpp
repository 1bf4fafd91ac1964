// itemsets with counting engines left out of the choice, for the engine table of bench/run.sh: the
// program's whole run (the dialogue, the levels, the wait for a key), on the same console, with
// only the engines that remain to choose from.
//
//   itemsets_engines [--without bitsets|pair-counters|walk]...
//
// With nothing left out it prints exactly what itemsets prints (run.sh checks it on every file).
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "common/console.hpp"
#include "common/number_format.hpp"
#include "common/program.hpp"
#include "itemset_miner.hpp"
#include "positive_int.hpp"
#include "texts.hpp"
#include "word_reader.hpp"

namespace {

std::string checkEngine(std::string_view name) {
  return name == "bitsets" || name == "pair-counters" || name == "walk" ? ""
                                                                        : "bitsets, pair-counters or walk";
}

const common::ProgramInfo kInfo{
    "itemsets_engines",
    "itemsets with a counting engine left out, for the benchmark.",
    "Reads the dialogue of itemsets and prints what itemsets prints.\n",
    {{.name = "--without",
      .valueName = "ENGINE",
      .help = "leave the engine out: bitsets, pair-counters or walk",
      .kind = common::OptionKind::kWord,
      .check = checkEngine}},
};

// One of the two numbers, asked for as run() asks for it.
std::optional<std::int32_t> askPositiveInt(itemsets::WordReader& words, std::ostream& out,
                                           const char* prompt) {
  while (true) {
    out << prompt;
    const std::optional<std::string_view> word = words.next();
    if (!word) return std::nullopt;
    if (const std::int32_t value = itemsets::parsePositiveInt(*word); value > 0) return value;
    out << itemsets::text::kNotPositive << std::endl;
  }
}

int runWithout(common::Console& console, const common::Options& options) {
  itemsets::Engines engines;
  if (const std::optional<std::string_view> without = options.word("--without")) {
    engines.bitsets = *without != "bitsets";
    engines.pairCounters = *without != "pair-counters";
    engines.transactionWalk = *without != "walk";
  }
  std::ostream& out = console.out;
  common::useDefaultNumberFormat(out);
  itemsets::WordReader words(console.in);
  const std::optional<std::int32_t> count =
      askPositiveInt(words, out, itemsets::text::kTransactionCountPrompt);
  const std::optional<std::int32_t> minSupport =
      count ? askPositiveInt(words, out, itemsets::text::kMinSupportPrompt) : std::nullopt;
  if (!minSupport) return 1;
  itemsets::ItemsetMiner miner(*count, *minSupport);
  miner.engines = engines;
  miner.readTransactions(console.in, out);
  miner.mine(out);
  common::waitForKey(console.in, out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return common::runProgram(argc, argv, kInfo, runWithout); }
