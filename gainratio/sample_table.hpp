// The samples of one experiment: their rows as numbers, with the names and texts that the listing
// and the worked steps show, and the order the draws pick rows from.
#pragma once

#include <limits>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "sample_rows.hpp"

namespace gainratio {

/// The value that stands for a missing number (`?`) in a numeric attribute: a value of its own,
/// after every number. No number read from a table is infinite.
constexpr double kMissingNumber = std::numeric_limits<double>::infinity();

/// The rows of an experiment and what their numbers mean. A numeric attribute's values are the
/// numbers themselves; a nominal attribute's value k (its values in order of first appearance,
/// from 0) is stored as k + 1, so its branches come in that order. Class code c is classNames[c - 1].
struct SampleTable {
  std::vector<std::string> attributeNames;
  std::vector<std::vector<std::string>> nominalValues;  // per attribute; empty for a numeric one
  std::vector<std::string> classNames;
  std::vector<SampleRow> rows;  // numbered 1, 2, ... in column 0 in the order they were read

  RowShape shape() const {
    return {static_cast<int>(attributeNames.size()), static_cast<int>(classNames.size())};
  }

  /// A value of `attribute` as the listing shows it: a number in the default format (six
  /// significant digits), "?" for a missing number, or the nominal value's name.
  std::string valueText(int attribute, double value) const;

  /// The name of class code `classCode`.
  const std::string& className(double classCode) const;
};

/// Puts the rows in the order the draws pick from: sortRows by attribute 0, then 1, and so on to
/// the last attribute, so the last attribute ascends and its ties lie as the earlier sorts and the
/// selection sort leave them.
void orderSamples(SampleTable& table);

/// Writes each row as its number, its attribute values and its class, each followed by a comma,
/// one line per row (flushed).
void printRows(std::ostream& out, const SampleTable& table, std::span<const SampleRow> rows);

}  // namespace gainratio
