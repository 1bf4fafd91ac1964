// The --steps lines of ID3 induction, with entropies and gains in fixed notation to 6 decimals.
#include "tree_steps.hpp"

#include <algorithm>
#include <iomanip>
#include <locale>
#include <ostream>
#include <sstream>

#include "id3_tree.hpp"

namespace infogain {

namespace {

constexpr int kDecimals = 6;

std::string sixDecimals(double value) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << std::fixed << std::setprecision(kDecimals) << value;
  return text.str();
}

std::string classCounts(const SampleTable& samples) {
  const ClassCounts counts = countClasses(samples);
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << '[' << counts.positive << "+, " << counts.negative << "-]";
  return text.str();
}

}  // namespace

std::string pathTo(std::string_view parent, const std::string& attribute, const std::string& value) {
  std::string path = parent == kRootPath ? std::string() : std::string(parent) + ", ";
  return path + attribute + "=" + value;
}

void showNode(const common::Steps& steps, std::string_view path, const SampleTable& samples) {
  const std::size_t rows = samples.size() - 1;
  std::ostream& line = steps.line() << "node " << path << ": " << rows << (rows == 1 ? " row" : " rows");
  for (std::size_t r = 1; r < samples.size(); ++r) line << (r == 1 ? ": " : " ") << samples[r][0];
  line << '\n';
  steps.line() << "  " << classCounts(samples) << " entropy " << sixDecimals(entropy(samples)) << '\n';
}

void showLeaf(const common::Steps& steps, std::string_view label, LeafReason reason) {
  std::ostream& line = steps.line() << "  leaf " << label << ": ";
  switch (reason) {
    case LeafReason::kNoRows: line << "no rows, which counts as every row yes\n"; break;
    case LeafReason::kPure: line << "every row is " << label << '\n'; break;
    case LeafReason::kNoCandidates:
      line << "no attribute left, the majority" << (label == kYes ? " (a tie goes to yes)" : "") << '\n';
      break;
  }
}

void showSplit(const common::Steps& steps, const std::vector<std::string>& candidates,
               const std::vector<double>& gains, std::size_t chosen) {
  std::size_t width = 0;
  for (const std::string& attribute : candidates) width = std::max(width, attribute.size());
  for (std::size_t a = 0; a < candidates.size(); ++a) {
    steps.line() << "  gain " << candidates[a] << std::string(width - candidates[a].size() + 2, ' ')
                 << sixDecimals(gains[a]) << '\n';
  }

  std::ostream& line = steps.line() << "  split on " << candidates[chosen] << ": ";
  if (!(gains[chosen] > 0.0)) {
    line << "no gain is above 0, so the first candidate\n";
    return;
  }
  line << "the largest gain";
  bool tied = false;
  for (std::size_t a = chosen + 1; a < candidates.size(); ++a) {
    if (gains[a] != gains[chosen]) continue;
    line << (tied ? ", " : ", tied with ") << candidates[a];
    tied = true;
  }
  line << (tied ? "; the earliest candidate wins\n" : "\n");
}

void showNoBranches(const common::Steps& steps, const std::string& attribute) {
  steps.line() << "  no attribute column is titled " << attribute << ": no branches\n";
}

void showEmptyBranch(const common::Steps& steps, std::string_view path, std::string_view label,
                     const SampleTable& parentSamples) {
  steps.line() << "node " << path << ": 0 rows\n";
  steps.line() << "  leaf " << label << ": no row has this value, the parent's majority of "
               << classCounts(parentSamples) << '\n';
}

}  // namespace infogain
