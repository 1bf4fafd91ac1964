// ID3 induction on a coded table. The rows of every node are a range of the growth's own columns
// (the row numbers, their classes and each attribute's codes); a split groups its node's range by
// value in place, stably, so each child's rows stay in file order and every count reads its
// column from one end of the range to the other: the classic run's split by value, without a
// copy of a row. Nodes wait on a stack rather than in nested calls, as a wide table may be split
// once per column on one path.
#include "table_tree.hpp"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <utility>

#include "tree_steps.hpp"

namespace infogain {

namespace {

// The most cells of a table of counts by value and class; an attribute whose values times the
// classes pass it is counted by grouping the rows by value first (a wide identifier column with
// many classes would otherwise need a table of billions of cells).
constexpr std::size_t kCountCells = std::size_t{1} << 20;

// Base-2 entropy of class counts that `forEachCount(f)` passes to f in class order (zeros
// allowed): H = -sum (c/T) ln(c/T) / ln 2 over the classes present, 0 when fewer than two are.
template <class ForEachCount>
double entropyOf(ForEachCount forEachCount) {
  double total = 0.0;
  int present = 0;
  forEachCount([&](std::uint64_t count) {
    if (count == 0) return;
    total += static_cast<double>(count);
    ++present;
  });
  if (present < 2) return 0.0;
  double h = 0.0;
  forEachCount([&](std::uint64_t count) {
    if (count == 0) return;
    const double share = static_cast<double>(count) / total;
    h = h - share * std::log(share) / std::log(2.0);
  });
  return h;
}

// The classes present among some rows, in class order, with their counts.
using ClassTally = std::vector<std::pair<std::uint32_t, std::uint64_t>>;

double tallyEntropy(const ClassTally& tally) {
  return entropyOf([&](auto add) {
    for (const auto& entry : tally) add(entry.second);
  });
}

// The majority class of a tally: the largest count, the class earlier in the file on a tie.
std::uint32_t majorityOf(const ClassTally& tally) {
  std::uint32_t majority = tally.front().first;
  std::uint64_t most = 0;
  for (const auto& [label, count] : tally) {
    if (count > most) {
      most = count;
      majority = label;
    }
  }
  return majority;
}

bool majorityIsTie(const ClassTally& tally) {
  std::uint64_t most = 0, times = 0;
  for (const auto& entry : tally) {
    if (entry.second > most) {
      most = entry.second;
      times = 1;
    } else if (entry.second == most) {
      ++times;
    }
  }
  return times > 1;
}

// A node waiting to be grown: its rows are rows[begin, end).
struct Pending {
  std::uint32_t node;
  std::uint32_t begin, end;
  std::uint32_t depth;  // the root's is 0
  std::uint32_t value;  // the value of the parent's attribute that leads here
  std::uint32_t parentBegin, parentEnd;
  std::uint32_t parentMajority;
};

// The values of an attribute present at a node, in value order, with their rows.
using ValueGroups = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

class TableGrowth {
 public:
  TableGrowth(const CodedTable& table, const common::Steps& steps, std::size_t maxNodes)
      : table(table),
        steps(steps),
        classCount(table.classes.values.size()),
        nodesLeft(maxNodes > 0 ? maxNodes - 1 : 0) {
    const std::size_t rowCount = table.rowCount();
    rows.resize(rowCount);
    for (std::size_t r = 0; r < rowCount; ++r) rows[r] = static_cast<std::uint32_t>(r);
    rowClasses = table.classes.codes;
    for (const CodedColumn& attribute : table.attributes) columns.push_back(attribute.codes);
    otherRows.resize(rowCount);
    otherClasses.resize(rowCount);
    destinations.resize(rowCount);
    std::size_t widest = 0, cells = 0;
    for (const CodedColumn& attribute : table.attributes) {
      widest = std::max(widest, attribute.values.size());
      if (countsByTable(attribute)) cells = std::max(cells, attribute.values.size() * classCount);
    }
    valueRows.assign(widest, 0);
    valueStart.assign(widest, 0);
    counts.assign(cells, 0);
    classRows.assign(classCount, 0);
    used.assign(table.attributes.size(), false);
  }

  TableTree grow() {
    if (steps) showEntropyUnit(steps);
    tree.nodes.emplace_back();
    pending.push_back({0, 0, static_cast<std::uint32_t>(rows.size()), 0, 0, 0, 0, 0});
    while (!pending.empty()) {
      const Pending next = pending.back();
      pending.pop_back();
      growNode(next);
    }
    return std::move(tree);
  }

 private:
  bool countsByTable(const CodedColumn& attribute) const {
    return attribute.values.size() * classCount <= kCountCells;
  }

  // The classes of `count` rows whose classes start at `first`, in class order.
  const ClassTally& tallyOf(const std::uint32_t* first, std::size_t count) {
    touchedClasses.clear();
    for (std::size_t i = 0; i < count; ++i) {
      if (classRows[first[i]]++ == 0) touchedClasses.push_back(first[i]);
    }
    std::sort(touchedClasses.begin(), touchedClasses.end());
    tally.clear();
    for (const std::uint32_t label : touchedClasses) {
      tally.emplace_back(label, classRows[label]);
      classRows[label] = 0;
    }
    return tally;
  }

  // Counts the rows of each value of `attribute` in the range [begin, end) into valueRows (with
  // `withClasses`, by class too into counts) and lists the values present, in value order, in
  // touchedValues.
  void countValues(std::uint32_t attribute, std::uint32_t begin, std::uint32_t end, bool withClasses) {
    const std::uint32_t* codes = columns[attribute].data();
    const std::size_t valueCount = table.attributes[attribute].values.size();
    touchedValues.clear();
    if (withClasses) {
      for (std::uint32_t i = begin; i < end; ++i) {
        const std::uint32_t value = codes[i];
        if (valueRows[value]++ == 0) touchedValues.push_back(value);
        ++counts[value * classCount + rowClasses[i]];
      }
    } else {
      for (std::uint32_t i = begin; i < end; ++i) {
        if (valueRows[codes[i]]++ == 0) touchedValues.push_back(codes[i]);
      }
    }
    if (touchedValues.size() * 4 > valueCount) {
      touchedValues.clear();
      for (std::uint32_t value = 0; value < valueCount; ++value) {
        if (valueRows[value] > 0) touchedValues.push_back(value);
      }
    } else {
      std::sort(touchedValues.begin(), touchedValues.end());
    }
  }

  // Where each row of the range [begin, end) goes when the range is grouped by the values of
  // `attribute` in value order, stably: into `destinations`. `groups` holds the values present and
  // their rows.
  void placeByValue(std::uint32_t attribute, std::uint32_t begin, std::uint32_t end,
                    const ValueGroups& groups) {
    std::uint32_t start = begin;
    for (const auto& [value, rowCount] : groups) {
      valueStart[value] = start;
      start += rowCount;
    }
    const std::uint32_t* codes = columns[attribute].data();
    for (std::uint32_t i = begin; i < end; ++i) destinations[i] = valueStart[codes[i]]++;
  }

  // Moves the range [begin, end) of `column` to the places in `destinations`.
  template <class Column>
  void regroup(Column& column, std::uint32_t begin, std::uint32_t end) {
    for (std::uint32_t i = begin; i < end; ++i) otherRows[destinations[i]] = column[i];
    std::copy(otherRows.begin() + begin, otherRows.begin() + end, column.begin() + begin);
  }

  // The information gain of splitting rows[begin, end), whose entropy is `nodeEntropy`, on
  // `attribute`; the values present and their rows go to `groups`, and with steps on the figures
  // to `figures`.
  double gainOf(std::uint32_t attribute, std::uint32_t begin, std::uint32_t end, double nodeEntropy,
                GainFigures* figures) {
    const bool byTable = countsByTable(table.attributes[attribute]);
    countValues(attribute, begin, end, byTable);
    groups.clear();
    for (const std::uint32_t value : touchedValues) {
      groups.emplace_back(value, valueRows[value]);
      valueRows[value] = 0;
    }
    if (!byTable) {
      // Too many values and classes for a table of counts: the classes grouped by value instead.
      placeByValue(attribute, begin, end, groups);
      for (std::uint32_t i = begin; i < end; ++i) otherClasses[destinations[i]] = rowClasses[i];
    }

    // Expected entropy after the split, value by value in list order, each weighted by its share.
    const double rowCount = static_cast<double>(end - begin);
    double childSum = 0.0;
    std::uint32_t first = begin;
    for (const auto& [value, valueRowCount] : groups) {
      double valueEntropy = 0.0;
      if (byTable) {
        std::uint32_t* cells = counts.data() + static_cast<std::size_t>(value) * classCount;
        valueEntropy = entropyOf([&](auto add) {
          for (std::size_t label = 0; label < classCount; ++label) add(cells[label]);
        });
        if (figures) valueFigures.push_back({value, valueRowCount, countsText(cells), valueEntropy});
        std::fill(cells, cells + classCount, 0);
      } else {
        const ClassTally& classes = tallyOf(otherClasses.data() + first, valueRowCount);
        valueEntropy = tallyEntropy(classes);
        if (figures) valueFigures.push_back({value, valueRowCount, countsText(classes), valueEntropy});
      }
      const double weight = static_cast<double>(valueRowCount) / rowCount;
      childSum = childSum + valueEntropy * weight;
      first += valueRowCount;
    }
    const double gain = nodeEntropy - childSum;
    if (figures) describeGain(attribute, end - begin, nodeEntropy, childSum, gain, *figures);
    return gain;
  }

  void growNode(const Pending& at) {
    enter(at);

    // A value no row has: a leaf of the parent's majority.
    if (at.begin == at.end) {
      tree.nodes[at.node].label = at.parentMajority;
      if (steps) {
        const ClassTally& parent = tallyOf(rowClasses.data() + at.parentBegin, at.parentEnd - at.parentBegin);
        showTableEmptyBranch(steps, path, className(at.parentMajority), countsText(parent),
                             majorityIsTie(parent));
      }
      return;
    }

    const ClassTally& classes = tallyOf(rowClasses.data() + at.begin, at.end - at.begin);
    const double nodeEntropy = tallyEntropy(classes);
    const std::uint32_t majority = majorityOf(classes);
    const bool pure = classes.size() == 1;
    if (steps) {
      showNodeHeading(
          steps, path, at.end - at.begin,
          [&](std::ostream& out, std::size_t i) { out << rows[at.begin + i] + 1; }, countsText(classes),
          nodeEntropy);
    }

    // A node whose rows all have one class is a leaf of it; with nothing left to split on, the
    // majority decides.
    if (pure || at.depth == table.attributes.size()) {
      tree.nodes[at.node].label = majority;
      if (steps) {
        showTableLeaf(steps, className(majority), pure, majorityIsTie(classes));
      }
      return;
    }

    // Pick the attribute with the largest gain; the earliest candidate wins a tie, the first when
    // no gain is above 0.
    std::vector<GainFigures> figures;
    std::uint32_t chosen = TableNode::kLeaf;
    std::size_t chosenFigure = 0;
    double best = 0.0;
    for (std::uint32_t a = 0; a < table.attributes.size(); ++a) {
      if (used[a]) continue;
      if (steps) figures.emplace_back();
      const double gain = gainOf(a, at.begin, at.end, nodeEntropy, steps ? &figures.back() : nullptr);
      if (chosen == TableNode::kLeaf || gain > best) {
        chosen = a;
        chosenFigure = figures.empty() ? 0 : figures.size() - 1;
        best = std::max(best, gain);
        std::swap(groups, bestGroups);
      }
    }
    if (steps) showGains(steps, figures, chosenFigure);
    split(at, chosen, majority);
  }

  // Gives the node one branch per value of `chosen`, each to be grown without it over the rows
  // that hold the value; a branch no row reaches is a leaf of `majority`.
  void split(const Pending& at, std::uint32_t chosen, std::uint32_t majority) {
    const CodedColumn& attribute = table.attributes[chosen];
    const std::size_t valueCount = attribute.values.size();
    if (valueCount > nodesLeft) throw TreeTooLarge(attribute.name, valueCount);
    nodesLeft -= valueCount;

    // Group the node's rows by value: the row numbers, the classes and the columns still to be
    // counted below (the chosen one and those above it are not).
    placeByValue(chosen, at.begin, at.end, bestGroups);
    regroup(rows, at.begin, at.end);
    regroup(rowClasses, at.begin, at.end);
    for (std::uint32_t a = 0; a < columns.size(); ++a) {
      if (!used[a] && a != chosen) regroup(columns[a], at.begin, at.end);
    }

    const auto firstChild = static_cast<std::uint32_t>(tree.nodes.size());
    tree.nodes[at.node].attribute = chosen;
    tree.nodes[at.node].firstChild = firstChild;
    tree.nodes.resize(tree.nodes.size() + valueCount);

    // The children wait in reverse order, so that the first is grown first; `end` runs back
    // through the groups from the node's end.
    std::uint32_t end = at.end;
    std::size_t group = bestGroups.size();
    for (auto value = static_cast<std::uint32_t>(valueCount); value-- > 0;) {
      std::uint32_t begin = end;
      if (group > 0 && bestGroups[group - 1].first == value) begin -= bestGroups[--group].second;
      pending.push_back({firstChild + value, begin, end, at.depth + 1, value, at.begin, at.end, majority});
      end = begin;
    }
    splitOn(at.depth, chosen);
  }

  // Marks `attribute` as split on by the node at `depth`, which is the end of the current path.
  void splitOn(std::uint32_t depth, std::uint32_t attribute) {
    pathAttributes.resize(depth);
    pathAttributes.push_back(attribute);
    used[attribute] = true;
  }

  // Makes the path end at the parent of `at`: the attributes split on in an earlier sibling's
  // subtree are free again. With steps on, writes the node's path.
  void enter(const Pending& at) {
    while (pathAttributes.size() > at.depth) {
      used[pathAttributes.back()] = false;
      pathAttributes.pop_back();
    }
    if (!steps) return;
    pathValues.resize(at.depth);
    if (at.depth > 0) pathValues[at.depth - 1] = at.value;
    path = std::string(kRootPath);
    for (std::uint32_t d = 0; d < at.depth; ++d) {
      const CodedColumn& attribute = table.attributes[pathAttributes[d]];
      path = pathTo(path, attribute.name, attribute.values[pathValues[d]]);
    }
  }

  std::string_view className(std::uint32_t label) const { return table.classes.values[label]; }

  // The count of every class, in class order.
  std::string countsText(const std::uint32_t* cells) const {
    return classCountsOf(table.classes.values, std::vector<std::uint64_t>(cells, cells + classCount));
  }
  std::string countsText(const ClassTally& classes) const {
    std::vector<std::uint64_t> counts(classCount, 0);
    for (const auto& [label, count] : classes) counts[label] = count;
    return classCountsOf(table.classes.values, counts);
  }

  // The figures of one candidate's gain: every value of the attribute, those no row has included.
  void describeGain(std::uint32_t attribute, std::uint32_t rowCount, double nodeEntropy, double childSum,
                    double gain, GainFigures& figures) {
    const CodedColumn& column = table.attributes[attribute];
    figures = {column.name, true, nodeEntropy, childSum, gain, rowCount, {}};
    std::size_t next = 0;
    const std::string none = countsText(ClassTally{});
    for (std::uint32_t value = 0; value < column.values.size(); ++value) {
      if (next < valueFigures.size() && valueFigures[next].value == value) {
        const ValueTally& present = valueFigures[next++];
        figures.values.push_back({column.values[value], present.rows, present.classes, present.entropy});
      } else {
        figures.values.push_back({column.values[value], 0, none, 0.0});
      }
    }
    valueFigures.clear();
  }

  struct ValueTally {
    std::uint32_t value;
    std::uint32_t rows;
    std::string classes;
    double entropy;
  };

  const CodedTable& table;
  const common::Steps& steps;
  const std::size_t classCount;
  std::size_t nodesLeft;
  TableTree tree;
  std::vector<Pending> pending;

  // The growth's columns, row by row alike: each node's rows are a range of them.
  std::vector<std::uint32_t> rows;                     // the rows' numbers in the file, from 0
  std::vector<std::uint32_t> rowClasses;               // their classes
  std::vector<std::vector<std::uint32_t>> columns;     // their values, attribute by attribute
  std::vector<std::uint32_t> destinations;             // where a grouping by value moves each row
  std::vector<std::uint32_t> otherRows, otherClasses;  // room for a range being grouped
  ValueGroups groups, bestGroups;                      // a candidate's, the chosen one's so far
  std::vector<std::uint32_t> valueRows, valueStart, touchedValues;
  std::vector<std::uint32_t> counts;  // [value * classCount + class]
  std::vector<std::uint64_t> classRows;
  std::vector<std::uint32_t> touchedClasses;
  ClassTally tally;

  std::vector<bool> used;                     // split on above the node being grown
  std::vector<std::uint32_t> pathAttributes;  // from the root down
  std::vector<std::uint32_t> pathValues;      // with steps on
  std::string path;                           // with steps on
  std::vector<ValueTally> valueFigures;       // with steps on
};

}  // namespace

double classEntropy(const std::vector<std::uint64_t>& counts) {
  return entropyOf([&](auto add) {
    for (const std::uint64_t count : counts) add(count);
  });
}

TableTree growTableTree(const CodedTable& table, const common::Steps& steps, std::size_t maxNodes) {
  return TableGrowth(table, steps, maxNodes).grow();
}

std::optional<std::uint32_t> classifyRow(const TableTree& tree, const CodedTestRows& rows, std::size_t row) {
  const TableNode* node = &tree.nodes.front();
  while (!node->isLeaf()) {
    const std::uint32_t value = rows.attributes[node->attribute].trainingCode(row);
    if (value == kUnknownValue) return std::nullopt;
    node = &tree.nodes[node->firstChild + value];
  }
  return node->label;
}

}  // namespace infogain
