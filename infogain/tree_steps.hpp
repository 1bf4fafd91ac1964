// The --steps lines of ID3 induction: each node's rows, classes and entropy, every candidate's gain
// with the value counts and entropies it is made of, the split chosen and why, and why a leaf is a
// leaf. The layout is shared by the classic run and the table mode; the classic run's own wording
// (its yes/no classes and its purity test) comes last.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/steps.hpp"
#include "id3_tree.hpp"
#include "step_figures.hpp"
#include "training_set.hpp"

namespace infogain {

/// The path of the root; below it a node's path lists the tests leading to it.
constexpr std::string_view kRootPath = "root";

/// The path of the child reached from `parent` by `attribute` = `value`:
/// "Outlook=sunny", then "Outlook=sunny, Humidity=high".
std::string pathTo(std::string_view parent, std::string_view attribute, std::string_view value);

/// The first line of a run's steps: the unit of every entropy, and how a gain is made.
void showEntropyUnit(const common::Steps& steps);

/// A node's heading: its path and the `rows` rows reaching it, each named by `writeRow(out, i)` for
/// i = 0 .. rows - 1; then their classes as `classes` shows them and their entropy.
template <class WriteRow>
void showNodeHeading(const common::Steps& steps, std::string_view path, std::size_t rows, WriteRow writeRow,
                     std::string_view classes, double nodeEntropy);

/// One value's part in a gain as the steps show it: its rows (the weight's numerator), the classes
/// of the rows it selects and their entropy.
struct ValueFigures {
  std::string_view value;
  std::size_t rows = 0;
  std::string classes;
  double entropy = 0.0;
};

/// One candidate's gain as the steps show it: gain = nodeEntropy - childSum over `rows` rows.
struct GainFigures {
  std::string_view attribute;
  bool hasColumn = true;
  double nodeEntropy = 0.0;
  double childSum = 0.0;
  double gain = 0.0;
  std::size_t rows = 0;
  std::vector<ValueFigures> values;
};

/// Every candidate's gain with its values, then the one chosen and why: the largest gain (naming
/// the candidates that tie with it exactly, of which the earliest wins), or the first when no gain
/// is above 0; then each near tie (two gains alike to 6 decimals) with the digits that decide it.
void showGains(const common::Steps& steps, const std::vector<GainFigures>& gains, std::size_t chosen);

/// Why a node became a leaf.
void showLeafReason(const common::Steps& steps, std::string_view label, std::string_view reason);

/// A branch that no row reaches, a leaf of the parent's majority: `majority` says which, with its
/// counts.
void showEmptyBranch(const common::Steps& steps, std::string_view path, std::string_view label,
                     std::string_view majority);

// ---- The classic run: classes yes and everything else, row 0 the column names.

/// A node's heading: the identifiers of the rows reaching it, their classes as [P+, N-] (P yes, N
/// any other class) and their entropy.
void showNode(const common::Steps& steps, std::string_view path, const SampleTable& samples);

/// Why a node became a leaf before any split was tried.
enum class LeafReason {
  kPure,          // the purity test holds for the leaf's class
  kNoCandidates,  // no attribute is left to split on: the majority (a tie goes to yes)
};

/// The reason as it really is: the purity test counts the column-names row too, so with a class
/// column titled yes or no it may hold for a node whose samples are not all of one class.
void showLeaf(const common::Steps& steps, std::string_view label, LeafReason reason,
              const SampleTable& samples);

/// Says why a node whose samples all have the class its column is titled with is split all the
/// same (the title row makes the purity test fail); nothing for any other node.
void showNotALeaf(const common::Steps& steps, const SampleTable& samples);

/// Every candidate's gain and its parts, then the split chosen (see showGains).
void showSplit(const common::Steps& steps, const std::vector<std::string>& candidates,
               const std::vector<GainParts>& gains, std::size_t chosen);

/// A split attribute with no values in the attribute columns, whose node gets no branches.
void showNoBranches(const common::Steps& steps, const std::string& attribute);

/// A branch that no row reaches: a leaf of the parent's majority.
void showEmptyBranch(const common::Steps& steps, std::string_view path, std::string_view label,
                     const SampleTable& parentSamples);

// ---- A learner's table: classes by name, in the order they first appear in the file.

/// The count of every class, in class order: "[no 3, yes 2]".
std::string classCountsOf(const std::vector<std::string>& classes, const std::vector<std::uint64_t>& counts);

/// Why a node of a table's tree is a leaf: all its rows have one class (`pure`), or no attribute
/// is left and the majority decides; `tie` when the majority is a tie, which goes to the class that
/// comes first in the file.
void showTableLeaf(const common::Steps& steps, std::string_view label, bool pure, bool tie);

/// A branch of a table's tree that no row reaches: a leaf of the parent's majority, whose counts
/// `parentCounts` shows.
void showTableEmptyBranch(const common::Steps& steps, std::string_view path, std::string_view label,
                          std::string_view parentCounts, bool tie);

/// One test row's way down the tree: the tests it passes (attribute and the row's value), then the
/// class it is given, or nothing where the last value has no branch; and its own class.
void showTestRow(const common::Steps& steps, std::size_t row,
                 const std::vector<std::pair<std::string_view, std::string_view>>& tests,
                 std::optional<std::string_view> predicted, std::string_view actual);

// ---- Template definitions

template <class WriteRow>
void showNodeHeading(const common::Steps& steps, std::string_view path, std::size_t rows, WriteRow writeRow,
                     std::string_view classes, double nodeEntropy) {
  std::ostream& line = steps.line() << "node " << path << ": " << rows << (rows == 1 ? " row" : " rows");
  for (std::size_t r = 0; r < rows; ++r) writeRow(line << (r == 0 ? ": " : " "), r);
  line << '\n';
  steps.line() << "  " << classes << " entropy " << sixDecimals(nodeEntropy) << '\n';
}

}  // namespace infogain
