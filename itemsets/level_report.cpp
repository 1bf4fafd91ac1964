// One printed block of itemsets.
#include "level_report.hpp"

#include <ostream>
#include <string>

#include "field_writers.hpp"
#include "texts.hpp"

namespace itemsets {

void printLevel(std::int32_t heading, const SupportMap& itemsets, std::ostream& out) {
  // kFinalMark is -1, so it cannot collide with a level number, which counts up from 1; only
  // numbered levels get the empty line before their heading.
  if (heading == kFinalMark) {
    out << text::kFinalHeading << std::endl;
  } else {
    out << std::endl;
    Filled(text::kLevelHeading).write(out, heading);
    out << std::endl;
  }
  out << text::kColumnHeader << std::endl;
  for (const auto& [itemset, support] : itemsets) {
    out << text::kRowOpen;
    // The gap follows each item, the last one included, so the row's closing text comes after a
    // gap.
    for (const std::string& item : itemset) out << item << text::kItemGap;
    out << text::kRowClose << text::kColumnGap << support << std::endl;
  }
}

void showRunEnding(common::Steps steps, const SupportMap& frequent) {
  if (!steps) return;
  if (frequent.empty()) {
    steps.line() << "the run ends with no frequent itemset\n";
    return;
  }
  // The itemsets of one level all have the same size, so the first speaks for the rest; the return
  // above for an empty map keeps begin() valid here.
  const std::size_t size = frequent.begin()->first.size();
  steps.line() << "the run ends with " << frequent.size()
               << (frequent.size() == 1 ? " frequent itemset" : " frequent itemsets") << " of " << size
               << (size == 1 ? " item\n" : " items\n");
}

}  // namespace itemsets
