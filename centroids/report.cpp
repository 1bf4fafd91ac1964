// The report of the clusters and the --steps lines of the passes.
#include "report.hpp"

#include <algorithm>
#include <string>

#include "common/near_tie.hpp"
#include "common/text_template.hpp"
#include "member_lines.hpp"
#include "texts.hpp"

namespace centroids {

namespace {

// "1 point", "2 points".
std::string counted(int count, const char* one, const char* many) {
  // Only exactly 1 takes the singular, so a count of 0 reads "0 points".
  return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

// "|   centre 2: 0,1", and after a pass its members: " (3 members)", or that it kept its place.
void printCentreStep(const common::Steps& steps, const KMeans& kMeans, int j, const int* memberCount) {
  // Taken once and kept: the leading "|" comes from steps.line(), so every piece below goes to
  // this one stream rather than starting another line.
  std::ostream& line = steps.line();
  line << "  centre " << j + 1 << ": ";
  printPoint(line, kMeans.cluster(j).centre);
  // A null pointer means that no pass has counted members yet, as for the starting centres, and
  // then neither suffix is written. The null test has to precede each dereference.
  if (memberCount != nullptr && *memberCount == 0) line << " (no members: kept)";
  if (memberCount != nullptr && *memberCount > 0)
    line << " (" << counted(*memberCount, "member", "members") << ')';
  line << '\n';
}

// The coordinates separated by ",", each with 17 significant digits, which tell any two doubles
// apart.
std::string fullPointText(const double* values, int d) {
  std::string text;
  for (int j = 0; j < d; ++j) {
    if (j > 0) text += ',';
    text += common::fullDigits(values[j]);
  }
  return text;
}

// A centre that the update moved, though it prints as before at six digits: the line shows both
// with 17 digits, which tell any two doubles apart, so that the next pass is no surprise.
void printHiddenMoveStep(const common::Steps& steps, const KMeans& kMeans, int j, int memberCount,
                         const double* before) {
  const PointVector& centre = kMeans.cluster(j).centre;
  steps.line() << "  centre " << j + 1 << ": " << fullPointText(centre.values.get(), centre.dimension) << " ("
               << counted(memberCount, "member", "members") << "; moved from "
               << fullPointText(before, centre.dimension) << ", the same to six digits)\n";
}

// Whether the update moved centre j from `before` while its printed text stayed the same.
bool movedUnseen(const PointVector& centre, const double* before) {
  // Exact equality comes first and rules out a centre that stayed put; the second test asks,
  // coordinate by coordinate, whether old and new print alike. A move from 0.5 to 0.50000001 shows
  // 0.5 both times at six digits and counts as unseen; one from 0.5 to 0.6 does not.
  if (std::equal(before, before + centre.dimension, centre.values.get())) return false;
  return std::equal(before, before + centre.dimension, centre.values.get(), common::printAlike);
}

// "|   point 3 joined cluster 2" (pass 1), "|   point 2 moved from cluster 2 to 1".
void printMoveStep(const common::Steps& steps, const PointMove& move, std::string_view pointName) {
  std::ostream& line = steps.line();
  line << "  " << pointName << ' ' << move.point + 1;
  // A negative `from` marks a point that had no cluster before. Indexes count from 0 and the text
  // from 1, so from = 1, to = 0 prints "from cluster 2 to 1".
  if (move.from < 0) {
    line << " joined cluster " << move.to + 1 << '\n';
  } else {
    line << " moved from cluster " << move.from + 1 << " to " << move.to + 1 << '\n';
  }
}

}  // namespace

void printReport(std::ostream& out, const KMeans& kMeans, int clusterCount, const ObservationTable& points,
                 WorkerPool* pool) {
  // Pointers to the centres that kMeans itself holds, so no coordinates are copied; they are
  // needed only until this call returns.
  std::vector<const PointVector*> centres;
  for (int j = 0; j < clusterCount; ++j) centres.push_back(&kMeans.cluster(j).centre);
  printReport(out, kMeans, centres, MemberLines{points}, pool);
}

void printReport(std::ostream& out, const KMeans& kMeans, const std::vector<const PointVector*>& centres,
                 const MemberLines& lines, WorkerPool* pool) {
  for (std::size_t j = 0; j < centres.size(); ++j) {
    // The members come from kMeans but the printed centre from `centres`, so entry j must belong
    // to cluster j, whatever units it is in.
    const Cluster& cluster = kMeans.cluster(static_cast<int>(j));
    out << common::fillFields(text::kClusterHeading, {std::to_string(j + 1)}) << '\n';
    out << text::kCentreLabel;
    printPoint(out, *centres[j]);
    out << '\n';
    // Decided anew for each cluster by its number of members, so one report may mix both ways;
    // without a pool printMembers writes them all.
    if (pool != nullptr && printsMembersOnThreads(out, cluster.members.size(), *pool)) {
      printMembersOnThreads(out, cluster.members, lines, *pool);
    } else {
      printMembers(out, cluster.members, lines);
    }
    out << std::endl;
  }
}

void printMembers(std::ostream& out, const std::vector<int>& members, const MemberLines& lines) {
  // One vector serves every member: copyPoint refills it on each turn before it is printed.
  PointVector member;
  for (const int x : members) {
    if (lines.numbered) out << x + 1 << ": ";
    lines.points.copyPoint(x, member);
    printPoint(out, member);
    // Labels are stored once and rows refer to them by index: with values {a, b} and rows {0, 1,
    // 1}, the point with x = 2 gets b.
    if (lines.labels != nullptr)
      out << ' ' << lines.labels->values[lines.labels->rows[static_cast<std::size_t>(x)]];
    out << '\n';
  }
}

void printStartSteps(const common::Steps& steps, const KMeans& kMeans, int clusterCount,
                     std::string_view pointName) {
  if (!steps) return;
  steps.line() << "start: centre j is " << pointName << " j, for j = 1 to " << clusterCount << '\n';
  printStartCentres(steps, kMeans, clusterCount);
}

void printStartCentres(const common::Steps& steps, const KMeans& kMeans, int clusterCount) {
  if (!steps) return;
  for (int j = 0; j < clusterCount; ++j) printCentreStep(steps, kMeans, j, nullptr);
}

void printPassSteps(const common::Steps& steps, const KMeans& kMeans, const PassRecord& record,
                    std::string_view pointName) {
  if (!steps) return;
  // The count comes from the record itself, not from the length of `moves`, which may be empty
  // although points changed cluster.
  steps.line() << "pass " << record.pass << ": " << counted(record.changedPoints, "point", "points")
               << " changed cluster; sum of squared distances " << record.squaredDistanceSum << '\n';
  for (const PointMove& move : record.moves) printMoveStep(steps, move, pointName);
  for (std::size_t j = 0; j < record.memberCounts.size(); ++j) {
    const int c = static_cast<int>(j);
    const PointVector& centre = kMeans.cluster(c).centre;
    // The earlier centres lie end to end in one array: in dimension 2, centre j = 2 starts at
    // index 4.
    const double* before = record.centresBefore.data() + j * static_cast<std::size_t>(centre.dimension);
    // The test for an empty record stands first because movedUnseen reads through `before`, and an
    // empty record holds no earlier centres to compare with.
    if (record.centresBefore.empty() || !movedUnseen(centre, before)) {
      printCentreStep(steps, kMeans, c, &record.memberCounts[j]);
    } else {
      printHiddenMoveStep(steps, kMeans, c, record.memberCounts[j], before);
    }
  }
}

void printEndSteps(const common::Steps& steps, const KMeans& kMeans) {
  if (!steps) return;
  if (kMeans.converged()) {
    steps.line() << "no centre moved in pass " << kMeans.passes() << ": done\n";
  } else {
    steps.line() << "stopped after " << kMeans.passes()
                 << " passes, the most there are; centres still moved\n";
  }
}

}  // namespace centroids
