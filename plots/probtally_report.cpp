// Reading the naive Bayes report and taking its probability keys apart.
#include "probtally_report.hpp"

#include <algorithm>
#include <optional>

#include "saved_text.hpp"
#include "texts.hpp"

namespace plots {
namespace {

// The cells of a line split at commas; pieces of length 0 are no cells, as the program splits.
std::vector<std::string> splitCells(std::string_view line) {
  // "a,,b," gives the cells a and b: the second comma ends a piece of length 0, and so does the
  // end of the line. A missing value therefore moves the later cells one place to the left.
  std::vector<std::string> cells;
  for (std::size_t at = 0; at <= line.size();) {
    std::size_t end = line.find(',', at);
    if (end == std::string_view::npos) end = line.size();
    if (end > at) cells.emplace_back(line.substr(at, end - at));
    at = end + 1;
  }
  return cells;
}

// "key:value", the value after the last colon and written in full.
std::optional<std::pair<std::string, double>> keyValue(std::string_view line) {
  // Searching from the right lets the key itself contain colons: "T=a:b:0.5" has the key "T=a:b"
  // and the value 0.5.
  const std::size_t colon = line.rfind(':');
  if (colon == std::string_view::npos || colon == 0 || colon + 1 == line.size()) return std::nullopt;
  const std::optional<double> value = numberCell(line.substr(colon + 1));
  if (!value) return std::nullopt;
  return std::pair{std::string(line.substr(0, colon)), *value};
}

}  // namespace

// Goes through the lines once, with the last heading seen deciding how a line is read. The header
// has to be known before the reclassification lines, since its last title is needed to take the
// class name out of them.
ProbtallyReport readProbtallyReport(std::string_view bytes) {
  const std::string text = consoleText(bytes);
  enum class Block { kNone, kEcho, kCounts, kTable, kReclassified } block = Block::kNone;
  ProbtallyReport report;
  bool sawTable = false, sawReclassified = false;
  for (std::string_view line : splitLines(text)) {
    if (line.starts_with("| ")) continue;
    if (line == text::kRawDataHeading) {
      // In this block the first line with cells becomes the header, and each later line that is
      // not empty becomes a record.
      block = Block::kEcho;
    } else if (line == text::kCountsHeading) {
      // No branch reads this block. Entering it ends the echo, so that the lines of counts are not
      // taken for records.
      block = Block::kCounts;
    } else if (line == text::kProbabilityHeading) {
      block = Block::kTable;
      sawTable = true;
    } else if (line == text::kReclassifyHeading) {
      block = Block::kReclassified;
      sawReclassified = true;
    } else if (block == Block::kEcho && !line.empty()) {
      (report.header.empty() ? report.header : report.records.emplace_back()) = splitCells(line);
    } else if (block == Block::kTable) {
      if (auto entry = keyValue(line)) report.probabilities.push_back(*entry);
    } else if (block == Block::kReclassified && line.find(text::kPosteriorLabel) != std::string_view::npos) {
      const std::string_view label = text::kChosenLabel;
      // The search runs from the right, so an earlier occurrence of the label in the same line
      // does not matter.
      const std::size_t at = line.rfind(label);
      if (at == std::string_view::npos) continue;
      std::string_view chosen = line.substr(at + label.size());
      // With "Play" as the last title, "Play=yes" is stored as "yes", the form in which the
      // records hold their class. Without a header the text up to the first equals sign is removed
      // instead. If the header is known but the prefix differs, the text stays whole.
      const std::string prefix = report.header.empty() ? "" : report.header.back() + "=";
      if (!prefix.empty() && chosen.starts_with(prefix)) {
        chosen.remove_prefix(prefix.size());
      } else if (std::size_t equals = chosen.find('='); prefix.empty() && equals != std::string_view::npos) {
        chosen.remove_prefix(equals + 1);
      }
      report.chosen.emplace_back(chosen);
    }
  }
  // Fewer decisions than echoed records means that the reclassification broke off; a surplus of
  // decisions is not treated as a cut.
  report.cutOff = !sawTable || !sawReclassified || report.chosen.size() < report.records.size();
  return report;
}

BayesModel bayesModel(const ProbtallyReport& report) {
  BayesModel model;
  // The last column is the class and the ones before it are the attributes, in header order. An
  // attribute is listed even if no probability is found for it, and then has no values.
  model.classTitle = report.header.empty() ? "" : report.header.back();
  const std::vector<std::string> titles =
      report.header.empty() ? std::vector<std::string>{}
                            : std::vector<std::string>(report.header.begin(), report.header.end() - 1);
  for (const std::string& title : titles) model.attributes.push_back({title, {}, {}});
  const std::string classPrefix = model.classTitle + "=";
  // A key without a bar is a prior. "Outlook=sunny|Play=yes" is split at the first bar, giving the
  // value "sunny" for the attribute "Outlook" and the class "yes".
  for (const auto& [key, value] : report.probabilities) {
    const std::size_t bar = key.find('|');
    if (bar == std::string::npos) {
      // A prior: "T=c".
      if (!key.starts_with(classPrefix)) continue;
      const std::string name = key.substr(classPrefix.size());
      // A prior that occurs twice replaces the number but does not list the class again, which
      // would draw its bars twice.
      if (!model.priors.count(name)) model.classes.push_back(name);
      model.priors[name] = value;
      continue;
    }
    const std::string given = key.substr(bar + 1), left = key.substr(0, bar);
    if (!given.starts_with(classPrefix)) continue;
    const std::string name = given.substr(classPrefix.size());
    // The longest title that "A=" starts the key with: titles may share a beginning.
    AttributeProbabilities* attribute = nullptr;
    // The equals sign is part of the match, yet titles may contain one too: with the titles "A"
    // and "A=B", the key "A=B=x" fits both, and the longer title gives the value "x".
    for (AttributeProbabilities& candidate : model.attributes)
      if (left.starts_with(candidate.title + "=") &&
          (!attribute || candidate.title.size() > attribute->title.size()))
        attribute = &candidate;
    if (!attribute) continue;
    const std::string valueName = left.substr(attribute->title.size() + 1);
    // A value turns up once for each class, so it is added only at its first appearance; that
    // order is also the order of the bar groups.
    if (std::find(attribute->values.begin(), attribute->values.end(), valueName) == attribute->values.end())
      attribute->values.push_back(valueName);
    attribute->given[{valueName, name}] = value;
  }
  // Sorting makes the order of classes, and with it their columns and colours, independent of the
  // order in the report.
  std::sort(model.classes.begin(), model.classes.end());
  return model;
}

std::pair<int, int> ownClassKept(const ProbtallyReport& report) {
  // Records and decisions are paired by position. In a report cut off after 10 of 14 decisions
  // only those 10 are compared, and the second number returned is 10, not 14.
  const std::size_t count = std::min(report.records.size(), report.chosen.size());
  int kept = 0;
  // A record's own class is its last cell; one without cells still counts as compared but never as
  // kept.
  for (std::size_t r = 0; r < count; ++r)
    if (!report.records[r].empty() && report.records[r].back() == report.chosen[r]) ++kept;
  return {kept, static_cast<int>(count)};
}

}  // namespace plots
