// The report of the clusters and the --steps lines of the passes.
#include "report.hpp"

#include <string>

#include "common/text_template.hpp"
#include "member_lines.hpp"
#include "texts.hpp"

namespace centroids {

namespace {

// "1 point", "2 points".
std::string counted(int count, const char* one, const char* many) {
  return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

// "|   centre 2: 0,1", and after a pass its members: " (3 members)", or that it kept its place.
void printCentreStep(const common::Steps& steps, const KMeans& kMeans, int j, const int* memberCount) {
  std::ostream& line = steps.line();
  line << "  centre " << j + 1 << ": ";
  printPoint(line, kMeans.cluster(j).centre);
  if (memberCount != nullptr && *memberCount == 0) line << " (no members: kept)";
  if (memberCount != nullptr && *memberCount > 0)
    line << " (" << counted(*memberCount, "member", "members") << ')';
  line << '\n';
}

}  // namespace

void printReport(std::ostream& out, const KMeans& kMeans, int clusterCount, const ObservationTable& points,
                 WorkerPool* pool) {
  for (int j = 0; j < clusterCount; ++j) {
    const Cluster& cluster = kMeans.cluster(j);
    out << common::fillFields(text::kClusterHeading, {std::to_string(j + 1)}) << '\n';
    out << text::kCentreLabel;
    printPoint(out, cluster.centre);
    out << '\n';
    if (pool != nullptr && printsMembersOnThreads(out, cluster.members.size(), *pool)) {
      printMembersOnThreads(out, cluster.members, points, *pool);
    } else {
      printMembers(out, cluster.members, points);
    }
    out << std::endl;
  }
}

void printMembers(std::ostream& out, const std::vector<int>& members, const ObservationTable& points) {
  PointVector member;
  for (const int x : members) {
    points.copyPoint(x, member);
    printPoint(out, member);
    out << '\n';
  }
}

void printStartSteps(const common::Steps& steps, const KMeans& kMeans, int clusterCount) {
  if (!steps) return;
  steps.line() << "start: centre j is observation j, for j = 1 to " << clusterCount << '\n';
  for (int j = 0; j < clusterCount; ++j) printCentreStep(steps, kMeans, j, nullptr);
}

void printPassSteps(const common::Steps& steps, const KMeans& kMeans, const PassRecord& record) {
  if (!steps) return;
  steps.line() << "pass " << record.pass << ": " << counted(record.changedPoints, "point", "points")
               << " changed cluster; sum of squared distances " << record.squaredDistanceSum << '\n';
  for (std::size_t j = 0; j < record.memberCounts.size(); ++j) {
    printCentreStep(steps, kMeans, static_cast<int>(j), &record.memberCounts[j]);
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
