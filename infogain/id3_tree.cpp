// ID3 induction: the entropy and gain formulas and the recursive split.
#include "id3_tree.hpp"

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "tree_steps.hpp"

namespace infogain {

namespace {

// The first of columns 1 to 5 titled `attribute`, the column whose cells select the samples of a
// value (the class column only when no attribute column bears the title).
std::optional<int> firstTitledColumn(const TrainingSet& set, const std::string& attribute) {
  for (int column = kFirstAttributeColumn; column <= kClassColumn; ++column) {
    if (set.columnNames[column] == attribute) return column;
  }
  return std::nullopt;
}

// The samples that hold `value` in every attribute column titled `attribute`: normally the one
// column, but all of them when two columns bear the same title.
std::size_t countCarrying(const TrainingSet& set, const SampleTable& samples, const std::string& attribute,
                          const std::string& value) {
  std::size_t count = 0;
  for (std::size_t r = 1; r < samples.size(); ++r) {
    bool matches = true;
    for (int column = kFirstAttributeColumn; column <= kLastAttributeColumn; ++column) {
      if (set.columnNames[column] == attribute && samples[r][column] != value) matches = false;
    }
    if (matches) ++count;
  }
  return count;
}

// The candidate of largest gain: the earliest on a tie, the first when no gain is positive.
std::size_t chooseSplit(const std::vector<GainParts>& gains) {
  std::size_t chosen = 0;
  double best = 0.0;
  for (std::size_t a = 0; a < gains.size(); ++a) {
    if (gains[a].gain > best) {
      best = gains[a].gain;
      chosen = a;
    }
  }
  return chosen;
}

// What stays the same while one tree grows: the training set, where to report, the node allowance.
struct Growth {
  const TrainingSet& set;
  std::ostream& err;  // a split attribute without a column
  const common::Steps& steps;
  std::size_t& nodesLeft;  // the nodes that may still be made
};

// A node that is a leaf before any split is tried: its class and why.
struct Leaf {
  std::string label;
  LeafReason reason;
};

// A pure node is a leaf of its class (a node without rows counts as all yes); with no candidate
// left, the majority decides. Nothing when the node is to be split.
std::optional<Leaf> leafBeforeSplit(const SampleTable& samples, const std::vector<std::string>& candidates) {
  if (allRowsHaveLabel(samples, kYes)) return Leaf{std::string(kYes), LeafReason::kPure};
  if (allRowsHaveLabel(samples, kNo)) return Leaf{std::string(kNo), LeafReason::kPure};
  if (candidates.empty()) return Leaf{majorityLabel(samples), LeafReason::kNoCandidates};
  return std::nullopt;
}

// The information gain of each candidate over the samples, in the candidates' order.
std::vector<GainParts> candidateGains(const TrainingSet& set, const SampleTable& samples,
                                      const std::vector<std::string>& candidates) {
  std::vector<GainParts> gains;
  gains.reserve(candidates.size());
  for (const std::string& attribute : candidates) gains.push_back(gainParts(set, samples, attribute));
  return gains;
}

// The candidates other than `chosen`, in their order: what the branches below a split may use.
std::vector<std::string> without(const std::vector<std::string>& candidates, const std::string& chosen) {
  std::vector<std::string> remaining;
  for (const std::string& attribute : candidates) {
    if (attribute != chosen) remaining.push_back(attribute);
  }
  return remaining;
}

std::unique_ptr<Id3Node> growNode(Growth& growth, std::unique_ptr<Id3Node> node, const SampleTable& samples,
                                  const std::vector<std::string>& candidates, std::string_view path);

// Gives `node`, split on the attribute it is labelled with, one branch per value of that attribute
// in the whole training set, grown over the samples carrying the value; a branch that no sample
// reaches is a leaf of the node's majority.
void growBranches(Growth& growth, Id3Node& node, const SampleTable& samples,
                  const std::vector<std::string>& remaining, std::string_view path) {
  const std::string& attribute = node.label;
  const ValueList& values = valuesOfAttribute(growth.set, attribute);
  const int column = columnOfAttribute(growth.set, attribute, growth.err);
  if (growth.steps && values.empty()) showNoBranches(growth.steps, attribute);
  if (values.size() > growth.nodesLeft) throw TreeTooLarge(attribute, values.size());
  growth.nodesLeft -= values.size();
  for (const std::string& value : values) {
    const SampleTable subset = splitByValue(samples, column, value);
    auto child = std::make_unique<Id3Node>();
    child->branchValue = value;
    const std::string childPath = pathTo(path, attribute, value);
    if (subset.size() == 1) {
      child->label = majorityLabel(samples);
      if (growth.steps) showEmptyBranch(growth.steps, childPath, child->label, samples);
    } else {
      child = growNode(growth, std::move(child), subset, remaining, childPath);
    }
    node.childNodes.push_back(std::move(child));
  }
}

std::unique_ptr<Id3Node> growNode(Growth& growth, std::unique_ptr<Id3Node> node, const SampleTable& samples,
                                  const std::vector<std::string>& candidates, std::string_view path) {
  if (!node) node = std::make_unique<Id3Node>();
  if (growth.steps) showNode(growth.steps, path, samples);

  // A pure node is a leaf of its class; with nothing left to split on, the majority decides.
  if (std::optional<Leaf> leaf = leafBeforeSplit(samples, candidates)) {
    node->label = std::move(leaf->label);
    if (growth.steps) showLeaf(growth.steps, node->label, leaf->reason, samples);
    return node;
  }
  if (growth.steps) showNotALeaf(growth.steps, samples);

  // Pick the attribute with the largest gain; the earliest candidate wins a tie.
  const std::vector<GainParts> gains = candidateGains(growth.set, samples, candidates);
  const std::size_t chosen = chooseSplit(gains);
  if (growth.steps) showSplit(growth.steps, candidates, gains, chosen);
  node->label = candidates[chosen];

  // One branch per value of the chosen attribute, each grown without it.
  growBranches(growth, *node, samples, without(candidates, node->label), path);
  return node;
}

}  // namespace

std::vector<std::string> candidateAttributes() { return {"Outlook", "Temperature", "Humidity", "Wind"}; }

SampleTable splitByValue(const SampleTable& samples, int column, std::string_view value) {
  SampleTable subset{samples.front()};
  for (std::size_t r = 1; r < samples.size(); ++r) {
    if (samples[r][column] == value) subset.push_back(samples[r]);
  }
  return subset;
}

ClassCounts countClasses(const SampleTable& samples) {
  ClassCounts counts;
  for (std::size_t r = 1; r < samples.size(); ++r) {
    ++(samples[r][kClassColumn] == kYes ? counts.positive : counts.negative);
  }
  return counts;
}

double entropy(const SampleTable& samples) {
  const ClassCounts counts = countClasses(samples);
  if (counts.negative == 0 || counts.positive == 0) return 0.0;

  const double n = static_cast<double>(counts.negative);
  const double p = static_cast<double>(counts.positive);
  const double total = n + p;
  return -(n / total) * std::log(n / total) / std::log(2.0) -
         (p / total) * std::log(p / total) / std::log(2.0);
}

double informationGain(const TrainingSet& set, const SampleTable& samples, const std::string& attribute) {
  return gainParts(set, samples, attribute).gain;
}

GainParts gainParts(const TrainingSet& set, const SampleTable& samples, const std::string& attribute) {
  GainParts parts;
  parts.samples = samples.size() - 1;
  const std::optional<int> column = firstTitledColumn(set, attribute);
  parts.hasColumn = column.has_value();
  if (parts.samples == 0) return parts;  // never split on: growTree makes such a node a leaf first
  if (!column) return parts;             // nothing is counted, and no value list bears the name
  parts.nodeEntropy = entropy(samples);

  // Expected entropy after the split, value by value in list order, each weighted by its share.
  for (const std::string& value : valuesOfAttribute(set, attribute)) {
    ValuePart part{value, countCarrying(set, samples, attribute, value), {}, 0.0};
    const SampleTable subset = splitByValue(samples, *column, value);
    part.classes = countClasses(subset);
    part.entropy = entropy(subset);
    const double weight = static_cast<double>(part.carrying) / static_cast<double>(parts.samples);
    parts.childSum = parts.childSum + part.entropy * weight;
    parts.values.push_back(std::move(part));
  }
  parts.gain = parts.nodeEntropy - parts.childSum;
  return parts;
}

bool allRowsHaveLabel(const SampleTable& samples, std::string_view label) {
  std::size_t count = 0;
  for (const Row& row : samples) {
    if (row[kClassColumn] == label) ++count;
  }
  return count == samples.size() - 1;
}

std::string majorityLabel(const SampleTable& samples) {
  const ClassCounts counts = countClasses(samples);
  return std::string(counts.positive >= counts.negative ? kYes : kNo);
}

std::unique_ptr<Id3Node> growTree(std::unique_ptr<Id3Node> node, const SampleTable& samples,
                                  const std::vector<std::string>& candidates, const TrainingSet& set,
                                  std::ostream& err) {
  std::size_t nodesLeft = kMaxTreeNodes - 1;
  return growTree(std::move(node), samples, candidates, set, err, common::Steps(), nodesLeft);
}

std::unique_ptr<Id3Node> growTree(std::unique_ptr<Id3Node> node, const SampleTable& samples,
                                  const std::vector<std::string>& candidates, const TrainingSet& set,
                                  std::ostream& err, const common::Steps& steps, std::size_t& nodesLeft) {
  Growth growth{set, err, steps, nodesLeft};
  if (steps) showEntropyUnit(steps);
  return growNode(growth, std::move(node), samples, candidates, kRootPath);
}

}  // namespace infogain
