// ID3 induction on a learner's own coded table: any number of attributes and classes, the classic
// rules otherwise (the same entropy, gain, choice and branches), and the classification of test
// rows by the grown tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "coded_table.hpp"
#include "common/steps.hpp"
#include "id3_tree.hpp"

namespace infogain {

/// One node of a tree grown on a coded table. An inner node splits on an attribute and has one
/// child per value of that attribute (every value the training table has, in its order), the
/// children side by side from `firstChild`; a leaf holds a class.
struct TableNode {
  static constexpr std::uint32_t kLeaf = 0xFFFFFFFFu;
  std::uint32_t attribute = kLeaf;  // the attribute split on; kLeaf for a leaf
  std::uint32_t label = 0;          // a leaf's class
  std::uint32_t firstChild = 0;

  bool isLeaf() const { return attribute == kLeaf; }
};

/// The nodes of one tree, the root first, every node's children after it.
struct TableTree {
  std::vector<TableNode> nodes;
};

/// Base-2 entropy of class counts: H = -sum over the classes present, in class order, of
/// (c/T) ln(c/T) / ln 2, with T the sum of the counts; 0 when fewer than two classes are present.
/// With two classes it is the classic run's formula, bit for bit.
double classEntropy(const std::vector<std::uint64_t>& counts);

/// Grows the ID3 tree of `table` over all its rows. At each node: a node whose rows all have one
/// class is a leaf of it; with no attribute left, a leaf of the majority (a tie goes to the class
/// that comes first in the file); otherwise it splits on the attribute of largest information gain
/// (the earliest on a tie, the first when no gain is above 0), a branch for every value of it, and
/// a branch no row reaches is a leaf of the node's majority. Each node's working goes to `steps`.
/// At most `maxNodes` nodes (at least 1) are made; a split past that throws TreeTooLarge.
TableTree growTableTree(const CodedTable& table, const common::Steps& steps = {},
                        std::size_t maxNodes = kMaxTreeNodes);

/// The class the tree gives test row `row`, or nothing when the row reaches a split on a value the
/// training table did not have.
std::optional<std::uint32_t> classifyRow(const TableTree& tree, const CodedTestRows& rows, std::size_t row);

}  // namespace infogain
