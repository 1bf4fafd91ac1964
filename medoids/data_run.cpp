// The run on a learner's file: the steps of PAM in order, each printed as it is done.
#include "data_run.hpp"

#include <ostream>
#include <vector>

#include "common/number_format.hpp"
#include "common/text_template.hpp"
#include "data_report.hpp"
#include "fast_pam.hpp"
#include "pam.hpp"
#include "report.hpp"
#include "texts.hpp"

namespace medoids {

int runOnData(std::ostream& out, const PamData& data, const DataRunSettings& settings,
              const common::Steps& steps) {
  common::useDefaultNumberFormat(out);
  const DistanceTriangle& distances = data.distances;
  printDataSource(out, data);
  printDistanceMatrix(out, data);
  common::writeFields(out, text::kClustersWanted, settings.k);
  out << "\n\n";

  // The initial medoids.
  PamObjects objects(data.size());
  if (settings.build) {
    const std::vector<BuildStep> build = fastBuildInitialMedoids(objects, distances, settings.k);
    if (steps) printBuildSteps(steps, build, data);
  } else {
    const std::vector<int> draws = chooseInitialMedoids(objects, settings.seed, settings.k);
    if (steps) {
      printDrawRule(steps, settings.k, data.size());
      printDraws(steps, draws, medoidList(objects), data.names);
    }
  }
  const MedoidList initial = medoidList(objects);
  printMedoids(out, settings.build ? text::kBuildMedoids : text::kRandomMedoids, initial, data);
  common::writeFields(out, text::kTotalDistance, totalCost(initial, distances));
  out << "\n\n";

  // The swap search. Listing every swap needs the plain scan, which sums each one; the fast scan
  // finds the same best swap.
  const bool listed = steps && data.size() <= kListedObjects;
  const SwapScanner scanner = [&](const PamObjects& current) {
    return listed ? scanSwaps(current, distances) : fastScanSwaps(current, distances);
  };
  int scanNumber = 0;
  const std::vector<MedoidSwap> swaps = searchSwaps(objects, scanner, [&](const SwapScan& scan) {
    if (steps) printSwapScan(steps, ++scanNumber, scan, totalCost(scan.medoids, distances), data.names);
  });
  const MedoidList final = medoidList(objects);
  common::writeFields(out, text::kSwapsMade, swaps.size());
  out << '\n';
  printMedoids(out, text::kFinalDataMedoids, final, data);
  common::writeFields(out, text::kTotalDistance, totalCost(final, distances));
  out << "\n\n";

  // The clusters around the final medoids.
  const ClusterAssignment assignment = assignToMedoids(objects, distances);
  if (steps) printNearest(steps, assignment, nearestMedoids(final, distances), data);
  printDataClusters(out, data, assignment);
  return 0;
}

}  // namespace medoids
