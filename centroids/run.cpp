#include "run.hpp"

#include <fstream>
#include <new>
#include <string>

#include "common/number_format.hpp"
#include "k_means.hpp"
#include "observation_file.hpp"
#include "texts.hpp"

namespace centroids {

namespace {

void printReport(std::ostream& out, const KMeans& kMeans, int clusterCount, const ObservationTable& points) {
  PointVector member;
  for (int j = 0; j < clusterCount; ++j) {
    const Cluster& cluster = kMeans.cluster(j);
    out << text::kClusterHeadingStart << j + 1 << text::kClusterHeadingEnd;
    out << text::kCentreLabel;
    printPoint(out, cluster.centre);
    out << '\n';
    for (const int x : cluster.members) {
      points.copyPoint(x, member);
      printPoint(out, member);
      out << '\n';
    }
    out << std::endl;
  }
}

}  // namespace

void clusterObservations(std::istream& in, std::ostream& out) {
  common::useDefaultNumberFormat(out);
  try {
    const Observations observations = readObservations(in);
    const ObservationTable& points = observations.points;
    try {
      KMeans kMeans(points.size(), points.dimension(), observations.clusterCount, points);
      kMeans.initialise();
      kMeans.run();
      printReport(out, kMeans, observations.clusterCount, points);
    } catch (const std::bad_alloc&) {
      out << text::kNoMemoryPrefix << points.size() << text::kNoMemoryMiddle << points.dimension()
          << text::kNoMemorySuffix << std::endl;
    }
  } catch (const ObservationError& error) {
    out << error.what() << std::endl;
  }
}

int run(std::ostream& out, const std::filesystem::path& folder) {
  common::useDefaultNumberFormat(out);
  std::ifstream in(folder / text::kObservationFile);
  if (!in) {
    out << text::kOpenFailPrefix << text::kObservationFile << text::kOpenFailSuffix << std::endl;
    return 0;
  }
  clusterObservations(in, out);
  return 0;
}

}  // namespace centroids
