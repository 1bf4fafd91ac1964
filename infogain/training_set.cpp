// Reading the training rows and listing each attribute's values.
#include "training_set.hpp"

#include <algorithm>
#include <istream>
#include <ostream>

#include "texts.hpp"

namespace infogain {

TrainingSet readTrainingRows(std::istream& in) {
  TrainingSet set;
  std::string word;
  while (in >> word && word != kEndWord) {
    Row row;
    row[0] = word;
    int filled = 1;
    while (filled < kCellsPerRow && in >> row[filled]) ++filled;
    if (filled < kCellsPerRow) break;  // the input ended inside this row
    set.trainingRows.push_back(std::move(row));
  }
  if (!set.trainingRows.empty()) set.columnNames = set.trainingRows.front();
  return set;
}

void collectAttributeValues(TrainingSet& set) {
  const SampleTable& rows = set.trainingRows;
  for (int column = kFirstAttributeColumn; column <= kLastAttributeColumn; ++column) {
    ValueList values;
    for (std::size_t r = 1; r < rows.size(); ++r) {
      const std::string& cell = rows[r][column];
      if (std::find(values.begin(), values.end(), cell) == values.end()) values.push_back(cell);
    }
    set.attributeValues[rows.front()[column]] = std::move(values);
  }
}

const ValueList& valuesOfAttribute(const TrainingSet& set, const std::string& attribute) {
  static const ValueList kNone;
  const auto found = set.attributeValues.find(attribute);
  return found == set.attributeValues.end() ? kNone : found->second;
}

int columnOfAttribute(const TrainingSet& set, const std::string& name, std::ostream& err) {
  for (int column = 0; column < kCellsPerRow; ++column) {
    if (set.columnNames[column] == name) return column;
  }
  err << text::kAttributeNotFound << std::endl;
  return 0;
}

}  // namespace infogain
