// A run on a basket file: the file read, the support count worked out, the levels mined and
// printed as the dialogue prints them, then the rules.
#include "basket_run.hpp"

#include <ostream>

#include "association_rules.hpp"
#include "basket_file.hpp"
#include "common/files.hpp"
#include "common/number_format.hpp"
#include "common/run_state.hpp"
#include "common/table.hpp"
#include "common/text_template.hpp"
#include "frequent_lattice.hpp"
#include "itemset_miner.hpp"
#include "level_report.hpp"
#include "rule_report.hpp"
#include "texts.hpp"

namespace itemsets {

namespace {

// The steps of the rules: how they are made, and every candidate with its confidence.
void showRulesIntro(common::Steps steps, const BasketRequest& request, std::uint64_t baskets) {
  // With support(Z) = 3 and support(X) = 4, the confidence is 3 / 4 = 0.75.
  steps.line()
      << "rules: every frequent itemset Z of two or more items split into X => Y (X and Y not empty), "
         "confidence = support(Z) / support(X), kept when at least "
      << request.confidenceText << '\n';
  // With confidence 0.75 and Y in 5 of 10 baskets, the lift is 0.75 / (5 / 10) = 1.5; above 1, Y
  // is more frequent among the baskets holding X than among all of them.
  steps.line() << "lift = confidence / (support(Y) / " << baskets
               << " baskets); every support is one the levels found\n";
}

void showRulesEnd(common::Steps steps, const RuleSearch& found, const BasketRequest& request) {
  steps.line() << found.reached << " of " << found.candidates << " candidate rules reach "
               << request.confidenceText
               << "; ordered by confidence (equal fractions tie), then support, then the items of X and of Y"
                  " in byte order\n";
}

}  // namespace

// An option given without the one it depends on is refused rather than ignored, so a mistyped
// command line never falls back to the dialogue or to a run without rules.
std::optional<BasketRequest> basketRequest(const common::Options& options) {
  const std::optional<std::string_view> file = options.word("--baskets");
  const std::optional<std::string_view> support = options.word("--support");
  const std::optional<std::string_view> rules = options.word("--rules");
  const std::optional<std::uint64_t> maxRules = options.value("--max-rules");
  if (!file) {
    if (support) throw common::UsageProblem("--support needs --baskets FILE");
    if (rules) throw common::UsageProblem("--rules needs --baskets FILE");
    if (maxRules) throw common::UsageProblem("--max-rules needs --baskets FILE");
    return std::nullopt;
  }
  if (!support) throw common::UsageProblem("--baskets needs --support S");
  if (maxRules && !rules) throw common::UsageProblem("--max-rules needs --rules C");
  BasketRequest request;
  request.file = std::filesystem::path(std::string(*file));
  request.support = *parseSupport(*support);  // the option's check took it
  request.supportText = std::string(*support);
  // minConfidence alone tells runBaskets that rules are wanted; confidenceText is set with it
  // because the report quotes the threshold as it was written.
  if (rules) {
    request.minConfidence = parseConfidence(*rules);
    request.confidenceText = std::string(*rules);
  }
  // Left out, the limit stays at the largest 64-bit value, which in practice is no limit.
  if (maxRules) request.maxRules = *maxRules;
  return request;
}

int runBaskets(const BasketRequest& request, std::ostream& out, std::ostream& err, common::Steps steps) {
  common::useDefaultNumberFormat(out);

  // The baskets; a file that cannot be used stops the run before anything is written.
  common::runState().activity = text::kReadingBaskets;
  TransactionTable baskets;
  try {
    readBaskets(request.file, baskets);
  } catch (const common::TableError& error) {
    err << "itemsets: " << error.what() << std::endl;
    return 1;
  }
  // Taken now because the table is moved into the miner below; everything after that uses this
  // number, not baskets.
  const std::uint64_t basketCount = baskets.size();

  // What was read and the count the threshold gives.
  const std::int32_t minSupport = supportCount(request.support, basketCount);
  common::writeFields(out, text::kBasketsRead, basketCount, common::pathText(request.file));
  out << '\n';
  // A threshold given as a count is reported alone; one given as a share also shows its text and
  // the number of baskets it was applied to.
  if (request.support.count) {
    common::writeFields(out, text::kSupportCount, minSupport);
  } else {
    common::writeFields(out, text::kSupportShare, minSupport, request.supportText, basketCount);
  }
  out << '\n';
  // Only a share needs working out: 30% of 9 baskets is 2.7, so the minimum count is 3.
  if (steps && !request.support.count) {
    steps.line() << "minimum support: " << request.supportText << " of " << basketCount
                 << " baskets = " << shareOfBaskets(request.support, basketCount)
                 << ", and the smallest whole count of at least that is " << minSupport
                 << (basketCount == 0 ? " (a count is never below 1)" : "") << '\n';
  }

  // The levels and the final list, as the dialogue prints them.
  ItemsetMiner miner(static_cast<std::int32_t>(basketCount), minSupport);
  // The miner owns the transactions from here on, and baskets must not be read again.
  miner.transactions = std::move(baskets);
  miner.steps = steps;
  miner.hints = &err;
  FrequentLattice lattice;
  // Must be set before mine(), which fills the lattice as it finds the levels; without rules the
  // pointer is left alone and no lattice is collected.
  if (request.minConfidence) miner.lattice = &lattice;
  const SupportMap frequent = miner.mine(out);
  showRunEnding(steps, frequent);

  // The rules, from the supports the levels found.
  if (request.minConfidence) {
    common::runState().activity = text::kListingRules;
    // The return type is spelled out because a deduced one would be std::string by value, a copy
    // instead of a reference to the miner's own name. The miner must outlive names.
    const ItemNames names = [&miner](ItemId item) -> const std::string& { return miner.itemName(item); };
    CandidateRuleVisit visit;
    if (steps) {
      showRulesIntro(steps, request, basketCount);
      // Runs inside findRules, so the candidates appear between the intro and the closing line.
      // Rules below the threshold are shown too, marked as such; the captured locals are all still
      // alive then.
      visit = [&](const Rule& rule, bool reaches) {
        std::ostream& line = steps.line() << "  " << shownItems(lattice, rule.antecedent, names)
                                          << text::kRuleArrow << shownItems(lattice, rule.consequent, names)
                                          << "  confidence " << shownConfidence(rule);
        if (!reaches) line << "  below " << request.confidenceText;
        line << '\n';
      };
    }
    // Without steps, visit is still empty here and no candidate is printed.
    const RuleSearch found = findRules(lattice, *request.minConfidence, request.maxRules, visit);
    if (steps) showRulesEnd(steps, found, request);
    printRules(found, lattice, names, basketCount, request.confidenceText, out);
  }
  return 0;
}

}  // namespace itemsets
