// The --steps lines of ID3 induction, with entropies, gains and weights in fixed notation to 6
// decimals.
#include "tree_steps.hpp"

#include <algorithm>
#include <locale>
#include <optional>
#include <ostream>
#include <sstream>

namespace infogain {

namespace {

// Renders counts in the [P+, N-] form, so 9 positive and 5 negative samples give "[9+, 5-]".
std::string classCounts(const ClassCounts& counts) {
  std::ostringstream text;
  // Pins the classic locale so that a global locale with digit grouping cannot turn 1000 into
  // "1,000" in the output.
  text.imbue(std::locale::classic());
  text << '[' << counts.positive << "+, " << counts.negative << "-]";
  return text.str();
}

std::string classCounts(const SampleTable& samples) { return classCounts(countClasses(samples)); }

std::string rowsOf(std::size_t rows) { return std::to_string(rows) + (rows == 1 ? " row" : " rows"); }

// The samples whose class is exactly `label`.
std::size_t countLabel(const SampleTable& samples, std::string_view label) {
  std::size_t count = 0;
  // Starts at 1 because row 0 holds the column names. Each comparison adds 0 or 1, and the match
  // is exact, so "Yes" does not count as "yes".
  for (std::size_t r = 1; r < samples.size(); ++r) count += samples[r][kClassColumn] == label;
  return count;
}

// One candidate's gain line and a line per value: its weight, classes and entropy.
void showGain(const common::Steps& steps, const GainFigures& gain, std::size_t nameWidth) {
  // `nameWidth` must be at least the name's length, or the unsigned padding count would wrap.
  // showGains passes the longest name's length, so the figures line up with at least two blanks
  // before them.
  std::ostream& line = steps.line() << "  gain " << gain.attribute
                                    << std::string(nameWidth - gain.attribute.size() + 2, ' ')
                                    << sixDecimals(gain.gain);
  // Without a column there are no values to list, so the gain line ends with that remark and the
  // entropy difference is left out.
  if (!gain.hasColumn) {
    line << ": no column is titled " << gain.attribute << '\n';
    return;
  }
  line << " = " << sixDecimals(gain.nodeEntropy) << " - " << sixDecimals(gain.childSum) << '\n';

  std::size_t valueWidth = 0, shareWidth = 0;
  std::vector<std::string> shares;
  // A first pass measures every value and weight, since the padding of the first line already
  // depends on the widest one. The weight texts are kept in `shares`, at the same index as their
  // value, for the second pass.
  for (const ValueFigures& value : gain.values) {
    valueWidth = std::max(valueWidth, value.value.size());
    shares.push_back(shareOf(value.rows, gain.rows));
    shareWidth = std::max(shareWidth, shares.back().size());
  }
  for (std::size_t v = 0; v < gain.values.size(); ++v) {
    const ValueFigures& value = gain.values[v];
    steps.line() << "    " << value.value << std::string(valueWidth - value.value.size() + 2, ' ')
                 << "weight " << shares[v] << std::string(shareWidth - shares[v].size() + 2, ' ')
                 << value.classes << " entropy " << sixDecimals(value.entropy) << '\n';
  }
}

// A near tie, when `larger` and `smaller` differ but print alike.
void showNearTie(const common::Steps& steps, std::string_view largerName, double larger,
                 std::string_view smallerName, double smaller) {
  // Nothing is printed when toldApart returns no figures. The caller passes the larger gain first,
  // because the line always reads "larger > smaller".
  if (const std::optional<TwoFigures> figures = toldApart(larger, smaller)) {
    steps.line() << "  near tie: " << largerName << ' ' << figures->first << " > " << smallerName << ' '
                 << figures->second << " (alike to 6 decimals)\n";
  }
}

}  // namespace

std::string pathTo(std::string_view parent, std::string_view attribute, std::string_view value) {
  // The root's name is dropped rather than extended, so a first-level path is "Outlook=sunny" and
  // not "root, Outlook=sunny".
  std::string path = parent == kRootPath ? std::string() : std::string(parent) + ", ";
  return path.append(attribute).append("=").append(value);
}

void showEntropyUnit(const common::Steps& steps) {
  steps.line()
      << "entropy in bits (log2); an attribute's gain = the node's entropy - the sum over its values "
         "of weight x entropy\n";
}

// Prints a block per candidate, then the choice, then the near ties. `chosen` indexes `gains`, so
// the list must not be empty. The choice is only explained here, not made again.
void showGains(const common::Steps& steps, const std::vector<GainFigures>& gains, std::size_t chosen) {
  std::size_t width = 0;
  for (const GainFigures& gain : gains) width = std::max(width, gain.attribute.size());
  for (const GainFigures& gain : gains) showGain(steps, gain, width);

  const GainFigures& best = gains[chosen];
  std::ostream& line = steps.line() << "  split on " << best.attribute << ": ";
  // Written as a negation so that a gain that is not a number also takes this branch, along with
  // zero and negative gains.
  if (!(best.gain > 0.0)) {
    line << "no gain is above 0, so the first candidate\n";
    return;
  }
  line << "the largest gain";
  bool tied = false;
  // Looks only at later candidates: the earliest of equal gains wins, so none before `chosen` can
  // equal it. With gains 0.1, 0.3, 0.3 and `chosen` 1, the third candidate is named as tied.
  for (std::size_t a = chosen + 1; a < gains.size(); ++a) {
    if (gains[a].gain != best.gain) continue;
    line << (tied ? ", " : ", tied with ") << gains[a].attribute;
    tied = true;
  }
  // Ends the split line before showNearTie asks for lines of its own.
  line << (tied ? "; the earliest candidate wins\n" : "\n");

  // The choice compared every gain with the best so far, starting from 0.
  showNearTie(steps, best.attribute, best.gain, "0", 0.0);
  for (std::size_t a = 0; a < gains.size(); ++a) {
    // Candidates before and after the chosen one are both compared, as a near tie can lie on
    // either side of it.
    if (a != chosen) showNearTie(steps, best.attribute, best.gain, gains[a].attribute, gains[a].gain);
  }
}

void showLeafReason(const common::Steps& steps, std::string_view label, std::string_view reason) {
  steps.line() << "  leaf " << label << ": " << reason << '\n';
}

void showEmptyBranch(const common::Steps& steps, std::string_view path, std::string_view label,
                     std::string_view majority) {
  // Writes the heading itself, as there are no rows to name and no entropy to show.
  steps.line() << "node " << path << ": 0 rows\n";
  steps.line() << "  leaf " << label << ": no row has this value, the parent's majority of " << majority
               << '\n';
}

// ---- The classic run

void showNode(const common::Steps& steps, std::string_view path, const SampleTable& samples) {
  // showNodeHeading numbers the rows from 0 while samples start at row 1, hence r + 1; cell 0 is
  // the identifier. The table must hold its column-names row, or size() - 1 would wrap.
  showNodeHeading(
      steps, path, samples.size() - 1, [&](std::ostream& out, std::size_t r) { out << samples[r + 1][0]; },
      classCounts(samples), entropy(samples));
}

void showLeaf(const common::Steps& steps, std::string_view label, LeafReason reason,
              const SampleTable& samples) {
  const std::string& title = samples.front()[kClassColumn];
  const std::size_t rows = samples.size() - 1;
  std::string why;
  if (reason == LeafReason::kNoCandidates) {
    // A node can run out of attributes although all its rows share one class, when the title row
    // made the purity test fail. That is explained before the majority is given as the reason.
    showNotALeaf(steps, samples);
    const ClassCounts counts = countClasses(samples);
    why = counts.positive == counts.negative ? "no attribute left, the majority (a tie goes to yes)"
                                             : "no attribute left, the majority";
  } else if (title == label) {
    // The column-names row stands in for the one sample of another class.
    const std::size_t matching = countLabel(samples, label);
    // With 5 rows of which 4 are yes under a title yes, the text ends "4 + 1 = 5 rows": the title
    // row makes up for the one sample of another class.
    why = "only " + std::to_string(matching) + " of the " + rowsOf(rows) + (rows == 1 ? " is " : " are ") +
          std::string(label) +
          ", but the purity test also counts the column-names row, whose class title is " +
          std::string(label) + ": " + std::to_string(matching) + " + 1 = " + rowsOf(rows);
  } else if (rows == 0) {
    why = "no rows, which counts as every row " + std::string(label);
    // Only a title yes makes the test for yes fail on no rows.
    if (label == kNo) {
      why +=
          " (the test for yes fails: it counts the column-names row, whose class title is yes, as 1 row "
          "against 0)";
    }
  } else {
    why = "every row is " + std::string(label);
  }
  showLeafReason(steps, label, why);
}

void showNotALeaf(const common::Steps& steps, const SampleTable& samples) {
  const std::string& title = samples.front()[kClassColumn];
  const std::size_t rows = samples.size() - 1;
  // The zero check is needed because an empty node would otherwise pass the last comparison as 0
  // == 0. For 3 rows all yes under a title yes, the line printed reads "3 + 1 = 4 rows, not 3".
  if (rows == 0 || (title != kYes && title != kNo) || countLabel(samples, title) != rows) return;
  steps.line() << "  not a leaf, though every row is " << title
               << ": the purity test also counts the column-names row, whose class title is " << title << ": "
               << rows << " + 1 = " << rows + 1 << " rows, not " << rows << '\n';
}

// Converts the classic run's gains into the shared GainFigures layout. `candidates` and `gains`
// run in parallel, so candidates[a] must be the attribute that gains[a] was computed for.
void showSplit(const common::Steps& steps, const std::vector<std::string>& candidates,
               const std::vector<GainParts>& gains, std::size_t chosen) {
  std::vector<GainFigures> figures;
  figures.reserve(gains.size());
  for (std::size_t a = 0; a < gains.size(); ++a) {
    const GainParts& parts = gains[a];
    // The attribute is a view into `candidates`, which outlives `figures`. The value list starts
    // empty and is filled below.
    GainFigures gain{
        candidates[a], parts.hasColumn, parts.nodeEntropy, parts.childSum, parts.gain, parts.samples, {}};
    for (const ValuePart& part : parts.values) {
      // The row count passed on here becomes the numerator of the value's weight, with
      // parts.samples as the denominator.
      gain.values.push_back({part.value, part.carrying, classCounts(part.classes), part.entropy});
    }
    figures.push_back(std::move(gain));
  }
  showGains(steps, figures, chosen);
}

void showNoBranches(const common::Steps& steps, const std::string& attribute) {
  steps.line() << "  no attribute column is titled " << attribute << ": no branches\n";
}

void showEmptyBranch(const common::Steps& steps, std::string_view path, std::string_view label,
                     const SampleTable& parentSamples) {
  // Counts the parent's samples, since the branch itself has none, and hands the finished text to
  // the overload that both modes share.
  const ClassCounts counts = countClasses(parentSamples);
  showEmptyBranch(steps, path, label,
                  classCounts(counts) + (counts.positive == counts.negative ? " (a tie goes to yes)" : ""));
}

// ---- A learner's table

std::string classCountsOf(const std::vector<std::string>& classes, const std::vector<std::uint64_t>& counts) {
  // `counts` is indexed by class number and needs an entry for every class. A class with no rows
  // is still listed, as "yes 0", and an empty class list gives "[]".
  std::string text = "[";
  for (std::size_t label = 0; label < classes.size(); ++label) {
    text.append(label == 0 ? "" : ", ")
        .append(classes[label])
        .append(" ")
        .append(std::to_string(counts[label]));
  }
  return text + "]";
}

namespace {

// Returns an empty text when there is no tie, so callers can append the result unconditionally.
std::string tieNote(std::string_view label, bool tie) {
  return tie ? " (a tie goes to " + std::string(label) + ", the class that comes first in the file)" : "";
}

}  // namespace

void showTableLeaf(const common::Steps& steps, std::string_view label, bool pure, bool tie) {
  showLeafReason(
      steps, label,
      pure ? "every row is " + std::string(label) : "no attribute left, the majority" + tieNote(label, tie));
}

void showTableEmptyBranch(const common::Steps& steps, std::string_view path, std::string_view label,
                          std::string_view parentCounts, bool tie) {
  showEmptyBranch(steps, path, label, std::string(parentCounts) + tieNote(label, tie));
}

void showTestRow(const common::Steps& steps, std::size_t row,
                 const std::vector<std::pair<std::string_view, std::string_view>>& tests,
                 std::optional<std::string_view> predicted, std::string_view actual) {
  // The stream is fetched once and reused, so the tests, the prediction and the actual class all
  // land on one line, such as "test row 3: Outlook=sunny, Humidity=high: no; actual yes".
  std::ostream& line = steps.line() << "test row " << row << ':';
  for (std::size_t t = 0; t < tests.size(); ++t) {
    line << (t == 0 ? " " : ", ") << tests[t].first << '=' << tests[t].second;
  }
  if (predicted) {
    // A tree that is a single leaf makes no tests, and the colon after the row number then serves
    // for both: "test row 3: yes".
    line << (tests.empty() ? " " : ": ") << *predicted;
  } else {
    line << ": no branch for this value, cannot classify";
  }
  line << "; actual " << actual << '\n';
}

}  // namespace infogain
