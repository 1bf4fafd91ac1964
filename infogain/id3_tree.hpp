// ID3 induction over the weather attributes: entropy, information gain and the grown tree.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/steps.hpp"
#include "training_set.hpp"

namespace infogain {

/// One node of the decision tree. An inner node is labelled with the attribute it splits on and
/// has one child per value of that attribute, in the order of its value list; a leaf is labelled
/// with a class word and has no children.
struct Id3Node {
  std::string label;
  std::string branchValue;  // the parent's attribute value leading here; empty for the root
  std::vector<std::unique_ptr<Id3Node>> childNodes;
};

/// The attributes a tree may split on, in the order that settles ties.
std::vector<std::string> candidateAttributes();

// No step below changes a sample table (row 0 the column names); a subset is a new table holding
// copies of its rows, so no branch ever changes a table that its parent or a sibling still reads.

/// The column-names row followed by a copy of every sample whose cell in `column` equals `value`,
/// in their order.
SampleTable splitByValue(const SampleTable& samples, int column, std::string_view value);

/// The samples' classes: "yes" is positive, every other word negative.
struct ClassCounts {
  std::size_t positive = 0;
  std::size_t negative = 0;
};
ClassCounts countClasses(const SampleTable& samples);

/// Base-2 entropy of the samples' classes, "yes" against everything else:
///   H = -(N/T) ln(N/T) / ln 2 - (P/T) ln(P/T) / ln 2,  with P positive, N negative, T = N + P,
/// and H = 0 when either count is 0 (so also without samples).
double entropy(const SampleTable& samples);

/// The entropy of the samples minus the entropy of each of the attribute's values weighted by its
/// share of the samples. The attribute's column is the first of columns 1 to 5 that bears its
/// title; a value missing at this node adds 0, and a name that titles no column gains 0.
double informationGain(const TrainingSet& set, const SampleTable& samples, const std::string& attribute);

/// One value's part in an information gain: the samples carrying it (its weight is carrying /
/// samples), and the classes and entropy of the samples it selects in the attribute's column.
struct ValuePart {
  std::string value;
  std::size_t carrying = 0;
  ClassCounts classes;
  double entropy = 0.0;
};

/// An information gain with the figures it is made of: gain = nodeEntropy - childSum, childSum the
/// sum of weight x entropy over the values in list order. Without samples or without a column the
/// gain is 0 and no value is listed.
struct GainParts {
  bool hasColumn = false;  // some column among 1 to 5 bears the attribute's title
  double nodeEntropy = 0.0;
  std::size_t samples = 0;
  std::vector<ValuePart> values;
  double childSum = 0.0;
  double gain = 0.0;
};
GainParts gainParts(const TrainingSet& set, const SampleTable& samples, const std::string& attribute);

/// True when as many rows have the class `label` as there are samples, row 0 (the column names)
/// counted as well: so when every sample has it and the class title is another word (also without
/// samples), but also when all samples but one have it and the class title is `label` itself.
bool allRowsHaveLabel(const SampleTable& samples, std::string_view label);

/// "yes" when at least as many samples are "yes" as not, else "no".
std::string majorityLabel(const SampleTable& samples);

/// The most nodes one tree may have (about 1 GB). Every split gives a branch to each value the
/// attribute has in the whole training set, so a file with thousands of distinct values per column
/// would otherwise grow billions of nodes and exhaust memory.
constexpr std::size_t kMaxTreeNodes = 10'000'000;

/// Thrown by growTree when a split would take the tree past its node limit.
struct TreeTooLarge : std::runtime_error {
  TreeTooLarge(std::string splitAttribute, std::size_t valueCount)
      : std::runtime_error("tree too large"), attribute(std::move(splitAttribute)), values(valueCount) {}
  std::string attribute;  // the attribute of the split that did not fit
  std::size_t values;     // its number of values, one branch each
};

/// Grows `node` (created when absent) over `samples`, splitting on the candidate of greatest gain
/// (the earliest on a tie, the first when no gain is positive) and giving that attribute one
/// branch for every value it has in the whole training set; a branch no sample reaches becomes a
/// leaf of this node's majority class. A split attribute without a column is reported on `err`.
/// At most kMaxTreeNodes nodes are made; a split past that throws TreeTooLarge.
std::unique_ptr<Id3Node> growTree(std::unique_ptr<Id3Node> node, const SampleTable& samples,
                                  const std::vector<std::string>& candidates, const TrainingSet& set,
                                  std::ostream& err);

/// The same, showing every node's working on `steps` as it is grown, with an explicit allowance:
/// `nodesLeft` is the number of nodes that may still be made besides `node` itself, and every
/// split takes its branches from it.
std::unique_ptr<Id3Node> growTree(std::unique_ptr<Id3Node> node, const SampleTable& samples,
                                  const std::vector<std::string>& candidates, const TrainingSet& set,
                                  std::ostream& err, const common::Steps& steps, std::size_t& nodesLeft);

}  // namespace infogain
