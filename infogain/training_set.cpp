// Warning of names the tree builder cannot use, and listing each attribute's values.
#include "training_set.hpp"

#include <algorithm>
#include <ostream>
#include <set>

#include "common/text_template.hpp"
#include "texts.hpp"

namespace infogain {

void warnOfUnknownNames(const TrainingSet& set, const std::vector<std::string>& attributes,
                        std::ostream& err) {
  // Without a column-names row there are no titles to check, and every attribute would be reported
  // as missing.
  if (set.trainingRows.empty()) return;
  const auto first = set.columnNames.begin() + kFirstAttributeColumn;
  // The end is exclusive, so cells 1 to 4 are searched; an attribute name that stands only over
  // the identifier or class column still draws the warning.
  const auto last = set.columnNames.begin() + kLastAttributeColumn + 1;
  for (const std::string& attribute : attributes) {
    if (std::find(first, last, attribute) == last) {
      err << common::fillFields(text::kMissingAttributeWarning, {attribute}) << std::endl;
    }
  }

  // The views point into the cells of `set`, which stays unchanged during the loop.
  std::set<std::string_view> reported;
  for (std::size_t r = 1; r < set.trainingRows.size(); ++r) {
    const std::string& word = set.trainingRows[r][kClassColumn];
    // Only a foreign word reaches the insert, which fails on a repeat: X on rows 2 and 5 is
    // reported for row 2 alone.
    if (word == kYes || word == kNo || !reported.insert(word).second) continue;
    const std::uint64_t line = r < set.classLines.size() ? set.classLines[r] : 0;
    err << common::fillFields(text::kUnknownClassWarning, {std::to_string(line), word}) << std::endl;
  }
}

// Row 0 must exist, since its cells become the map's keys.
void collectAttributeValues(TrainingSet& set) {
  const SampleTable& rows = set.trainingRows;
  for (int column = kFirstAttributeColumn; column <= kLastAttributeColumn; ++column) {
    ValueList values;
    for (std::size_t r = 1; r < rows.size(); ++r) {
      const std::string& cell = rows[r][column];
      // The linear search keeps the order of first appearance, which a sorted set would lose.
      if (std::find(values.begin(), values.end(), cell) == values.end()) values.push_back(cell);
    }
    set.attributeValues[rows.front()[column]] = std::move(values);
  }
}

const ValueList& valuesOfAttribute(const TrainingSet& set, const std::string& attribute) {
  // Static, so that the returned reference outlives the call.
  static const ValueList kNone;
  const auto found = set.attributeValues.find(attribute);
  return found == set.attributeValues.end() ? kNone : found->second;
}

int columnOfAttribute(const TrainingSet& set, const std::string& name, std::ostream& err) {
  for (int column = 0; column < kCellsPerRow; ++column) {
    if (set.columnNames[column] == name) return column;
  }
  err << text::kAttributeNotFound << std::endl;
  // 0 is also the index of the identifier column, so the result alone does not tell a failure from
  // a match there.
  return 0;
}

}  // namespace infogain
