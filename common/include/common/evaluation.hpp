// How well a classifier does on rows it is tested on: the accuracy line and the confusion matrix
// that every classifier of the suite prints, in one form that scripts can read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace common {

/// Counts of (actual class, predicted class) over the rows tested. Classes are numbered in the order
/// given (the training file's order of first appearance); an actual class the training never saw
/// is added after them by classIndex.
class ConfusionMatrix {
 public:
  explicit ConfusionMatrix(std::vector<std::string> classes);

  /// The index of `name`, added at the end when it is new (a class only the test rows hold).
  std::size_t classIndex(std::string_view name);

  /// Counts one row: its actual class and the prediction, or none when the row could not be
  /// classified (a value the model has no branch for).
  void add(std::size_t actual, std::optional<std::size_t> predicted);

  std::uint64_t rows() const { return tested; }
  std::uint64_t correct() const;
  std::uint64_t unclassified() const { return cannot; }
  std::uint64_t count(std::size_t actual, std::size_t predicted) const { return counts[actual][predicted]; }

  /// Writes, on `out` in its number format:
  ///   accuracy: C of N test rows (P %)
  ///   cannot classify: U
  ///   confusion matrix (rows: actual class, columns: predicted class):
  /// then a header line of the class names and a line per actual class with its counts, every
  /// column right-aligned to its widest entry, two blanks apart. P is 100 C / N (0 when N is 0).
  void print(std::ostream& out) const;

 private:
  std::vector<std::string> classes;
  std::vector<std::vector<std::uint64_t>> counts;  // [actual][predicted]
  std::uint64_t tested = 0;
  std::uint64_t cannot = 0;
};

}  // namespace common
