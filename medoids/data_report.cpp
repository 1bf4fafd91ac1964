// Printing the report of a run on a learner's file: aligned columns, names, labels and distances.
#include "data_report.hpp"

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>

#include "common/near_tie.hpp"
#include "common/text_template.hpp"
#include "report.hpp"
#include "texts.hpp"

namespace medoids {
namespace {

/// The columns a text takes on a console: one per byte, since a GBK character of two bytes is
/// two columns wide.
std::size_t widthOf(std::string_view text) { return text.size(); }

// The result counts bytes, the unit padded() and rightAligned() also use, so the three must change
// together. An empty list gives 0.
std::size_t widest(const std::vector<std::string>& texts) {
  std::size_t width = 0;
  for (const std::string& text : texts) width = std::max(width, widthOf(text));
  return width;
}

std::string padded(std::string_view text, std::size_t width) {
  std::string result(text);
  // The min keeps the unsigned subtraction from wrapping: a text of 5 bytes in a width of 3 gets 3
  // - 3 = 0 blanks, so a text that is too long is printed whole and pushes its line out rather
  // than being cut.
  result.append(width - std::min(width, widthOf(text)), ' ');
  return result;
}

std::string rightAligned(std::string_view text, std::size_t width) {
  return std::string(width - std::min(width, widthOf(text)), ' ') + std::string(text);
}

std::string listed(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

// A matrix brings no metric, coordinate columns or label column, so its source is one line and the
// function returns before those fields are read.
void printDataSource(std::ostream& out, const PamData& data) {
  if (!data.points) {
    common::writeFields(out, text::kMatrixSource, data.size(), data.file);
    out << '\n';
    return;
  }
  common::writeFields(out, text::kPointsSource, data.size(), data.file, listed(data.coordinates),
                      metricName(data.metric));
  out << '\n';
  if (!data.labelColumn.empty()) {
    common::writeFields(out, text::kLabelSource, data.labelColumn);
    out << '\n';
  }
  if (!data.unusedColumns.empty()) {
    common::writeFields(out, text::kUnusedColumns, listed(data.unusedColumns));
    out << '\n';
  }
}

void printDistanceMatrix(std::ostream& out, const PamData& data) {
  const std::size_t n = data.size();
  // Checked before the n * n texts are built, so a large file costs one line here.
  if (n > kListedObjects) {
    common::writeFields(out, text::kMatrixNotShown, kListedObjects);
    out << '\n';
    return;
  }
  // Every column as wide as the widest name or distance, two blanks apart; the names on the left.
  std::vector<std::string> cells(n * n);
  // All distances become text before anything is printed, because the column width depends on the
  // longest of them.
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) cells[i * n + j] = common::significantDigits(data.distances(i, j), 6);
  }
  const std::size_t nameWidth = widest(data.names);
  // With three names of up to 2 bytes and distances of up to 4, such as 1.41, a cell takes 4 + 2 =
  // 6 columns and the header, which also sets the length of the rule, 2 + 3 * 6 = 20.
  const std::size_t cellWidth = std::max(nameWidth, widest(cells)) + 2;
  std::string header = padded("", nameWidth);
  for (const std::string& name : data.names) header += rightAligned(name, cellWidth);
  const std::string rule(widthOf(header), '=');
  out << text::kDistanceMatrix << '\n' << rule << '\n' << header << '\n';
  for (std::size_t i = 0; i < n; ++i) {
    out << padded(data.names[i], nameWidth);
    for (std::size_t j = 0; j < n; ++j) out << rightAligned(cells[i * n + j], cellWidth);
    out << '\n';
  }
  out << rule << '\n';
}

// The pattern takes one field, the joined names, in the order of the medoid list; the medoids are
// indices into data.names.
void printMedoids(std::ostream& out, const char* pattern, const MedoidList& medoids, const PamData& data) {
  std::vector<std::string> names;
  for (const int medoid : medoids) names.push_back(data.names[medoid]);
  common::writeFields(out, pattern, listed(names));
  out << '\n';
}

// The values in assignment.cluster are places in assignment.medoids, counted from 0; the printed
// cluster numbers are one higher.
void printDataClusters(std::ostream& out, const PamData& data, const ClusterAssignment& assignment) {
  const bool labelled = !data.labels.empty();
  common::writeFields(out, text::kClusterMembers, labelled ? text::kMemberLabelled : text::kMemberNamed);
  out << '\n';
  const std::size_t nameWidth = widest(data.names);
  const std::size_t labelWidth = labelled ? widest(data.labels) : 0;
  for (std::size_t c = 0; c < assignment.medoids.size(); ++c) {
    // The medoid first, then its other members in file order.
    const int medoid = assignment.medoids[c];
    std::vector<int> members{medoid};
    for (int x = 0; x < static_cast<int>(data.size()); ++x) {
      // The medoid is already in the list, so it is passed over here; otherwise it would be
      // printed and counted twice. The size printed below includes it.
      if (x != medoid && assignment.cluster[x] == static_cast<int>(c)) members.push_back(x);
    }
    double total = 0.0;
    for (const int x : members) total += data.distances(medoid, x);
    common::writeFields(out, text::kClusterLine, c + 1, data.names[medoid], members.size(), total);
    out << '\n';
    for (const int x : members) {
      out << "  " << padded(data.names[x], nameWidth) << "  ";
      if (labelled) out << padded(data.labels[x], labelWidth) << "  ";
      out << data.distances(medoid, x) << '\n';
    }
  }
}

// The draws count from 0 while points are named from 1, so for a points file a draw of 0 means the
// object named 1.
void printDrawRule(const common::Steps& steps, int k, std::size_t objectCount) {
  steps.line() << k << " draws of rand() % " << objectCount
               << ", each an object counted from 0 (a medoid drawn "
               << "again is drawn anew)\n";
}

void printBuildSteps(const common::Steps& steps, const std::vector<BuildStep>& build, const PamData& data) {
  for (std::size_t s = 0; s < build.size(); ++s) {
    const BuildStep& step = build[s];
    // The first medoid has no earlier total to lower, so its line gives no gain.
    if (s == 0) {
      steps.line() << "build 1: medoid " << data.names[step.medoid]
                   << ", the least total distance to all objects, " << step.total << '\n';
    } else {
      steps.line() << "build " << s + 1 << ": medoid " << data.names[step.medoid]
                   << " lowers the total distance most, by " << step.gain << ", to " << step.total << '\n';
    }
  }
}

// `nearest` must come from the medoids of `assignment` and the distances of `data`: the search for
// the next medoid below matches its values exactly.
void printNearest(const common::Steps& steps, const ClusterAssignment& assignment,
                  const NearestMedoids& nearest, const PamData& data) {
  const MedoidList& medoids = assignment.medoids;
  for (std::size_t x = 0; x < data.size(); ++x) {
    const int cluster = assignment.cluster[x];
    if (medoids[cluster] == static_cast<int>(x)) {
      steps.line() << data.names[x] << ": medoid, heads cluster " << cluster + 1 << '\n';
      continue;
    }
    std::ostream& line = steps.line();
    line << data.names[x] << ": distance " << nearest.first[x] << " to medoid "
         << data.names[medoids[cluster]];
    if (medoids.size() > 1) {
      // The next nearest medoid: the nearest of the others.
      int next = -1;
      for (std::size_t m = 0; m < medoids.size(); ++m) {
        // The object's own medoid is left out because on a tie it is at the second distance too.
        // With distances 2, 5 and 2 to three medoids and cluster 0, the second nearest is 2: place
        // 0 is skipped, 5 differs, and place 2 is named. Without a match `next` would stay -1,
        // which is no index into the names.
        if (static_cast<int>(m) != cluster && data.distances(medoids[m], x) == nearest.second[x]) {
          next = medoids[m];
          break;
        }
      }
      line << ", next " << nearest.second[x] << " to medoid " << data.names[next];
    }
    line << ": joins cluster " << cluster + 1;
    // A lone medoid leaves no second distance to compare, hence the test of the size first.
    if (medoids.size() > 1 && nearest.first[x] == nearest.second[x])
      line << " (a tie goes to the first medoid)";
    line << '\n';
  }
}

}  // namespace medoids
