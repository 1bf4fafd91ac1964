// The report of the clusters and the --steps lines of the passes.
#include "report.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "message.hpp"
#include "texts.hpp"

namespace centroids {

namespace {

// The threaded report: member lines per piece, and pieces per thread in a window.
constexpr std::size_t kPieceMembers = 4096;
constexpr std::size_t kPiecesPerThread = 2;
// The most coordinates a threaded report formats per point; beyond, it prints on one thread.
constexpr int kMaxPieceDimension = 256;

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
  const bool threaded = pool != nullptr && pool->size() > 1 && printsGeneralSixDigits(out) &&
                        points.dimension() <= kMaxPieceDimension;
  const int d = points.dimension();
  std::vector<std::string> pieces(threaded ? static_cast<std::size_t>(pool->size()) * kPiecesPerThread : 0);
  PointVector member;
  for (int j = 0; j < clusterCount; ++j) {
    const Cluster& cluster = kMeans.cluster(j);
    out << fillFields(text::kClusterHeading, {std::to_string(j + 1)}) << '\n';
    out << text::kCentreLabel;
    printPoint(out, cluster.centre);
    out << '\n';
    if (threaded) {
      // Pieces of kPieceMembers member lines, as many at a time as `pieces` holds.
      const std::size_t count = cluster.members.size();
      const std::size_t window = pieces.size() * kPieceMembers;
      for (std::size_t first = 0; first < count; first += window) {
        const std::size_t inWindow = std::min(window, count - first);
        const auto used = static_cast<int>((inWindow + kPieceMembers - 1) / kPieceMembers);
        pool->run(used, [&](int p) {
          std::string& text = pieces[static_cast<std::size_t>(p)];
          text.clear();
          const std::size_t begin = first + static_cast<std::size_t>(p) * kPieceMembers;
          const std::size_t end = std::min(begin + kPieceMembers, count);
          double coordinates[kMaxPieceDimension];
          for (std::size_t m = begin; m < end; ++m) {
            const int x = cluster.members[m];
            for (int c = 0; c < d; ++c) coordinates[c] = points.value(x, c);
            appendPoint(text, coordinates, d);
            text += '\n';
          }
        });
        for (int p = 0; p < used; ++p) out << pieces[static_cast<std::size_t>(p)];
      }
    } else {
      for (const int x : cluster.members) {
        points.copyPoint(x, member);
        printPoint(out, member);
        out << '\n';
      }
    }
    out << std::endl;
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
