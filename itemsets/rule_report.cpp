// Writing the rules, a line each.
#include "rule_report.hpp"

#include <ostream>

#include "common/number_format.hpp"
#include "common/text_template.hpp"
#include "texts.hpp"

namespace itemsets {

std::string shownItems(const FrequentLattice& lattice, std::uint32_t order, const ItemNames& names) {
  std::string text = "{";
  // A rule names its sides by `order`, which placeOf turns into the place that items() takes; the
  // ranks found there become names only through `names`.
  const std::vector<ItemId> items = lattice.items(lattice.placeOf(order));
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += ' ';
    text += names(items[i]);
  }
  return text + "}";
}

double liftOf(const Rule& rule, std::uint64_t baskets) {
  // Each factor becomes a double before multiplying, so no integer product can wrap. With support
  // 2, 5 baskets and side supports of 3 and 3 this gives 10 / 9, shown as 1.11111. Both side
  // supports must be nonzero.
  return static_cast<double>(rule.support) * static_cast<double>(baskets) /
         (static_cast<double>(rule.antecedentSupport) * static_cast<double>(rule.consequentSupport));
}

std::string shownConfidence(const Rule& rule) {
  std::string text = std::to_string(rule.support) + "/" + std::to_string(rule.antecedentSupport) + " = ";
  // Without the casts, integer division would turn 2/3 into 0 instead of 0.666667.
  common::appendGeneral(text, static_cast<double>(rule.support) / static_cast<double>(rule.antecedentSupport),
                        6);
  return text;
}

void printRules(const RuleSearch& found, const FrequentLattice& lattice, const ItemNames& names,
                std::uint64_t baskets, std::string_view minConfidence, std::ostream& out) {
  out << '\n';
  common::writeFields(out, text::kRulesHeading, minConfidence, found.reached, found.candidates);
  // `reached` counts the rules that meet the threshold, while `rules` may hold fewer; the extra
  // field appears only when the two differ.
  if (found.rules.size() < found.reached) common::writeFields(out, text::kRulesListed, found.rules.size());
  out << '\n';
  std::string line;
  for (const Rule& rule : found.rules) {
    // Assignment drops the previous rule's text; the later steps append.
    line = shownItems(lattice, rule.antecedent, names);
    line += text::kRuleArrow;
    line += shownItems(lattice, rule.consequent, names);
    line += text::kRuleSupport;
    line += std::to_string(rule.support);
    line += text::kRuleConfidence;
    line += shownConfidence(rule);
    line += text::kRuleLift;
    common::appendGeneral(line, liftOf(rule, baskets), 6);
    line += '\n';
    out << line;
  }
  // The lines end in plain newlines, so the section is flushed once, here.
  out.flush();
}

}  // namespace itemsets
