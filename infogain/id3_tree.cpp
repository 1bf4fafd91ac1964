// ID3 induction: the entropy and gain formulas and the recursive split.
#include "id3_tree.hpp"

#include <cmath>
#include <ostream>
#include <utility>

namespace infogain {

std::vector<std::string> candidateAttributes() { return {"Outlook", "Temperature", "Humidity", "Wind"}; }

double labelEntropy(const TrainingSet& set, SampleTable samples, const std::string& attribute,
                    const std::string& value, bool wholeSet) {
  // Count the classes of the selected samples in the first column bearing the attribute's title.
  std::size_t negative = 0;
  std::size_t positive = 0;
  for (int column = kFirstAttributeColumn; column <= kClassColumn; ++column) {
    if (set.columnNames[column] != attribute) continue;
    for (std::size_t r = 1; r < samples.size(); ++r) {
      if (!wholeSet && samples[r][column] != value) continue;
      ++(samples[r][kClassColumn] == kYes ? positive : negative);
    }
    break;
  }
  if (negative == 0 || positive == 0) return 0.0;

  const double n = static_cast<double>(negative);
  const double p = static_cast<double>(positive);
  const double total = n + p;
  return -(n / total) * std::log(n / total) / std::log(2.0) -
         (p / total) * std::log(p / total) / std::log(2.0);
}

double informationGain(const TrainingSet& set, SampleTable samples, const std::string& attribute) {
  const std::size_t sampleCount = samples.size() - 1;
  if (sampleCount == 0) return 0.0;  // never split on: growTree makes such a node a leaf first
  const double parent = labelEntropy(set, samples, attribute, "", true);
  const ValueList& values = valuesOfAttribute(set, attribute);

  // Weight of each value: the share of samples carrying it in every column of that title.
  std::vector<double> weights;
  weights.reserve(values.size());
  for (const std::string& value : values) {
    std::size_t count = 0;
    for (std::size_t r = 1; r < samples.size(); ++r) {
      bool matches = true;
      for (int column = kFirstAttributeColumn; column <= kLastAttributeColumn; ++column) {
        if (set.columnNames[column] == attribute && samples[r][column] != value) matches = false;
      }
      if (matches) ++count;
    }
    weights.push_back(static_cast<double>(count) / static_cast<double>(sampleCount));
  }

  // Expected entropy after the split, value by value in list order.
  double childSum = 0.0;
  for (std::size_t v = 0; v < values.size(); ++v) {
    childSum = childSum + labelEntropy(set, samples, attribute, values[v], false) * weights[v];
  }
  return parent - childSum;
}

bool allRowsHaveLabel(SampleTable samples, std::string_view label) {
  std::size_t count = 0;
  for (const Row& row : samples) {
    if (row[kClassColumn] == label) ++count;
  }
  return count == samples.size() - 1;
}

std::string majorityLabel(SampleTable samples) {
  std::size_t positive = 0;
  std::size_t other = 0;
  for (std::size_t r = 1; r < samples.size(); ++r) {
    ++(samples[r][kClassColumn] == kYes ? positive : other);
  }
  return std::string(positive >= other ? kYes : kNo);
}

std::unique_ptr<Id3Node> growTree(std::unique_ptr<Id3Node> node, SampleTable samples,
                                  std::vector<std::string> candidates, const TrainingSet& set,
                                  std::ostream& err) {
  std::size_t nodesLeft = kMaxTreeNodes - 1;
  return growTree(std::move(node), std::move(samples), std::move(candidates), set, err, nodesLeft);
}

std::unique_ptr<Id3Node> growTree(std::unique_ptr<Id3Node> node, SampleTable samples,
                                  std::vector<std::string> candidates, const TrainingSet& set,
                                  std::ostream& err, std::size_t& nodesLeft) {
  if (!node) node = std::make_unique<Id3Node>();

  // A pure node is a leaf of its class; with nothing left to split on, the majority decides.
  if (allRowsHaveLabel(samples, kYes)) {
    node->label = kYes;
    return node;
  }
  if (allRowsHaveLabel(samples, kNo)) {
    node->label = kNo;
    return node;
  }
  if (candidates.empty()) {
    node->label = majorityLabel(samples);
    return node;
  }

  // Pick the attribute with the largest gain; the earliest candidate wins a tie.
  std::string chosen = candidates.front();
  double best = 0.0;
  for (const std::string& attribute : candidates) {
    const double gain = informationGain(set, samples, attribute);
    if (gain > best) {
      best = gain;
      chosen = attribute;
    }
  }
  std::vector<std::string> remaining;
  for (const std::string& attribute : candidates) {
    if (attribute != chosen) remaining.push_back(attribute);
  }
  node->label = chosen;

  // One branch per value of the chosen attribute, grown over the samples carrying that value.
  const ValueList& values = valuesOfAttribute(set, chosen);
  const int column = columnOfAttribute(set, chosen, err);
  if (values.size() > nodesLeft) throw TreeTooLarge(chosen, values.size());
  nodesLeft -= values.size();
  SampleTable subset{set.columnNames};
  for (const std::string& value : values) {
    for (std::size_t r = 1; r < samples.size(); ++r) {
      if (samples[r][column] == value) subset.push_back(samples[r]);
    }
    auto child = std::make_unique<Id3Node>();
    child->branchValue = value;
    if (subset.size() == 1) {
      child->label = majorityLabel(samples);
    } else {
      child = growTree(std::move(child), subset, remaining, set, err, nodesLeft);
    }
    node->childNodes.push_back(std::move(child));
    subset.resize(1);
  }
  return node;
}

}  // namespace infogain
