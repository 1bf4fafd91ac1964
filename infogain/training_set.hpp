// The training rows of the weather problem, however they were read, and the per-attribute value
// lists derived from them.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace infogain {

constexpr int kCellsPerRow = 6;
constexpr int kFirstAttributeColumn = 1;
constexpr int kLastAttributeColumn = 4;
constexpr int kClassColumn = 5;

/// The positive class; every other class word counts as negative.
constexpr std::string_view kYes = "yes";
constexpr std::string_view kNo = "no";

/// Six cells: an identifier, the four attributes, the class. Cells are byte strings.
using Row = std::array<std::string, kCellsPerRow>;
/// Row 0 holds the column names; rows 1 onward are samples.
using SampleTable = std::vector<Row>;
using ValueList = std::vector<std::string>;

/// What the whole run reads and derives once; the tree builder only reads it.
struct TrainingSet {
  SampleTable trainingRows;  // in input order, the column-names row first
  Row columnNames;           // a copy of row 0
  /// Attribute title -> its distinct values over all samples, in order of first appearance.
  std::map<std::string, ValueList> attributeValues;
  /// The input line on which each row's class word stands, row by row (row 0 included).
  std::vector<std::uint64_t> classLines;
};

/// Warns on `err`, one line each, of every name in `attributes` that no attribute column (cells 1
/// to 4 of row 0) bears, and of every class word other than "yes" and "no", with the first line on
/// which it stands, in order of first appearance. The tree is grown all the same.
void warnOfUnknownNames(const TrainingSet& set, const std::vector<std::string>& attributes,
                        std::ostream& err);

/// Fills `attributeValues` from the samples, one list per title in cells 1 to 4 of row 0; where two
/// columns bear the same title, the later column's list is kept.
void collectAttributeValues(TrainingSet& set);

/// The value list of `attribute`; empty for a name that is no column title.
const ValueList& valuesOfAttribute(const TrainingSet& set, const std::string& attribute);

/// The first column titled `name` in the column-names row. A name found nowhere is reported on
/// `err` and gives 0.
int columnOfAttribute(const TrainingSet& set, const std::string& name, std::ostream& err);

}  // namespace infogain
