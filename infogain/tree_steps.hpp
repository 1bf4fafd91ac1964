// The --steps lines of ID3 induction: each node's rows, classes and entropy, every candidate's gain,
// the split chosen and why, and why a leaf is a leaf.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/steps.hpp"
#include "training_set.hpp"

namespace infogain {

/// The path of the root; below it a node's path lists the tests leading to it.
constexpr std::string_view kRootPath = "root";

/// The path of the child reached from `parent` by `attribute` = `value`:
/// "Outlook=sunny", then "Outlook=sunny, Humidity=high".
std::string pathTo(std::string_view parent, const std::string& attribute, const std::string& value);

/// A node's heading: its path and the identifiers of the rows reaching it, then their class
/// counts ([P+, N-], with "yes" positive and every other class negative) and their entropy.
void showNode(const common::Steps& steps, std::string_view path, const SampleTable& samples);

/// Why a node became a leaf before any split was tried.
enum class LeafReason {
  kNoRows,        // no row reaches the root, which the purity test takes as all yes
  kPure,          // every row has the leaf's class
  kNoCandidates,  // no attribute is left to split on: the majority (a tie goes to yes)
};
void showLeaf(const common::Steps& steps, std::string_view label, LeafReason reason);

/// Every candidate's gain, then the one chosen and why: the largest gain (naming the candidates
/// that tie with it, of which the earliest wins), or the first when no gain is above 0.
void showSplit(const common::Steps& steps, const std::vector<std::string>& candidates,
               const std::vector<double>& gains, std::size_t chosen);

/// A split attribute with no values in the attribute columns, whose node gets no branches.
void showNoBranches(const common::Steps& steps, const std::string& attribute);

/// A branch that no row reaches: a leaf of the parent's majority.
void showEmptyBranch(const common::Steps& steps, std::string_view path, std::string_view label,
                     const SampleTable& parentSamples);

}  // namespace infogain
