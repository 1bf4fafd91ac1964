// A run on a table: read, check, standardise, start, pass, report.
#include "table_run.hpp"

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "assignment_step.hpp"
#include "common/number_format.hpp"
#include "common/run_state.hpp"
#include "common/text_template.hpp"
#include "help.hpp"
#include "k_means.hpp"
#include "report.hpp"
#include "standardise.hpp"
#include "start_rows.hpp"
#include "table_report.hpp"
#include "texts.hpp"
#include "worker_pool.hpp"

namespace centroids {

namespace {

// The spread of the coordinates, refused where a mean or deviation overflows (the standardised
// values would then be no numbers, or all 0).
Spread checkedSpread(const TableObservations& observations) {
  Spread spread = measureSpread(observations.points);
  for (std::size_t j = 0; j < spread.means.size(); ++j) {
    if (!std::isfinite(spread.means[j]) || !std::isfinite(spread.deviations[j])) {
      throw common::TableError(
          common::fillFields(text::kSpreadOverflows, {observations.file, observations.coordinateNames[j]}));
    }
  }
  return spread;
}

// Sets the starting centres, the first k rows or k rows drawn, and shows them with --steps.
void startCentres(KMeans& kMeans, const TableRunSettings& settings, int rows) {
  const int k = settings.clusterCount;
  if (!settings.seed) {
    kMeans.initialise();
    printStartSteps(settings.steps, kMeans, k, "row");
    return;
  }
  common::RuntimeRandom random;
  random.srand(*settings.seed);
  const std::vector<StartDraw> draws = drawStartRows(k, rows, random);
  std::vector<int> drawn;
  for (const StartDraw& draw : draws) drawn.push_back(draw.row);
  kMeans.initialise(drawn);
  printDrawSteps(settings.steps, *settings.seed, draws, kMeans, k);
}

// The report in the original units, each member line numbered by its row and labelled, then the
// labels per cluster.
void printTableReport(std::ostream& out, const KMeans& kMeans, int k, const TableObservations& observations,
                      const std::optional<Spread>& spread, WorkerPool& pool) {
  std::vector<PointVector> originalCentres;
  if (spread) originalCentres = centresInOriginalUnits(kMeans, k, observations.points, *spread);
  std::vector<const PointVector*> centres;
  for (int j = 0; j < k; ++j) {
    centres.push_back(spread ? &originalCentres[static_cast<std::size_t>(j)] : &kMeans.cluster(j).centre);
  }
  const RowLabels* labels = observations.labels ? &*observations.labels : nullptr;
  printReport(out, kMeans, centres, MemberLines{observations.points, true, labels}, &pool);
  if (labels != nullptr) printLabelTable(out, kMeans, k, *labels);
}

// Clusters the points read from a table on the threads of `pool`, as clusterTable describes.
void clusterPoints(const TableObservations& observations, std::ostream& out, const TableRunSettings& settings,
                   WorkerPool& pool) {
  common::useDefaultNumberFormat(out);
  const int k = settings.clusterCount;
  const ObservationTable& original = observations.points;
  if (k > original.size()) {
    throw common::TableError(
        common::fillFields(text::kMoreClustersThanRows,
                           {observations.file, std::to_string(k), std::to_string(original.size())}));
  }
  // Standardised, the passes run on a scaled copy; the report reads the original.
  std::optional<Spread> spread;
  std::optional<ObservationTable> scaled;
  if (settings.standardise) {
    spread = checkedSpread(observations);
    scaled = standardise(original, *spread);
  }
  const ObservationTable& points = scaled ? *scaled : original;
  printTableHeading(out, observations, k, settings.standardise);
  if (spread) printSpreadSteps(settings.steps, observations.coordinateNames, *spread, original.size());

  // The starting centres, the passes, the report.
  common::runState().activity = "clustering";
  KMeans kMeans(k, points);
  startCentres(kMeans, settings, original.size());
  AssignmentStep step(&pool);
  if (settings.steps) {
    kMeans.run(step,
               [&](const PassRecord& record) { printPassSteps(settings.steps, kMeans, record, "row"); });
  } else {
    kMeans.run(step);
  }
  printEndSteps(settings.steps, kMeans);
  common::runState().activity = "printing the report";
  printTableReport(out, kMeans, k, observations, spread, pool);
}

}  // namespace

void clusterTable(const common::Table& table, std::ostream& out, const TableRunSettings& settings) {
  WorkerPool pool(settings.threads);
  clusterPoints(readTableObservations(table, settings.columns, &pool), out, settings, pool);
}

int runTable(std::ostream& out, std::ostream& err, const TableRunSettings& settings) {
  try {
    // The table's text and cells go once its points are taken out.
    common::runState().activity = "reading the table";
    WorkerPool pool(settings.threads);
    const TableObservations observations =
        readTableObservations(common::readTable(settings.file, 1), settings.columns, &pool);
    clusterPoints(observations, out, settings, pool);
  } catch (const common::TableError& error) {
    err << kProgramInfo.name << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace centroids
