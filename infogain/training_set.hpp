// The training rows of the weather problem, as read from standard input, and the per-attribute
// value lists derived from them.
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
/// Closes the input where a new row would begin.
constexpr std::string_view kEndWord = "end";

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

/// Reads six-word rows up to the word "end" where a row would begin (only that exact word; in
/// cells 1 to 5 it is an ordinary value). Line structure does not matter, but the lines are counted
/// (LF, CR LF and a lone CR each end one) for `classLines`. The end of input closes the input too,
/// and a row it cuts short is dropped. Without any row, `columnNames` stays empty.
TrainingSet readTrainingRows(std::istream& in);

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
