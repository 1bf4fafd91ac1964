// One whole run of centroids: open the file, read it, cluster, print.
#include "run.hpp"

#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <thread>

#include "assignment_step.hpp"
#include "common/number_format.hpp"
#include "common/text_template.hpp"
#include "k_means.hpp"
#include "observation_file.hpp"
#include "report.hpp"
#include "texts.hpp"
#include "worker_pool.hpp"

namespace centroids {

void clusterObservations(std::istream& in, std::ostream& out, const RunSettings& settings) {
  common::useDefaultNumberFormat(out);
  try {
    const Observations observations = readObservations(in);
    const ObservationTable& points = observations.points;
    try {
      WorkerPool pool(settings.threads);
      AssignmentStep step(&pool);
      KMeans kMeans(observations.clusterCount, points);
      kMeans.initialise();
      printStartSteps(settings.steps, kMeans, observations.clusterCount);
      if (settings.steps) {
        kMeans.run(step, [&](const PassRecord& record) { printPassSteps(settings.steps, kMeans, record); });
      } else {
        kMeans.run(step);
      }
      printEndSteps(settings.steps, kMeans);
      printReport(out, kMeans, observations.clusterCount, points, &pool);
    } catch (const std::bad_alloc&) {
      out << common::fillFields(text::kNoMemory,
                                {std::to_string(points.size()), std::to_string(points.dimension())})
          << std::endl;
    }
  } catch (const ObservationError& error) {
    out << error.what() << std::endl;
  }
}

int run(std::ostream& out, const std::filesystem::path& folder, const RunSettings& settings) {
  common::useDefaultNumberFormat(out);
  // A plain file stream, not the suite's converting data file: the file holds only ASCII numbers,
  // WordReader drops a leading UTF-8 byte-order mark itself, and any other byte that is no
  // number is named as such (a second mark too, which conversion would refuse as a character).
  std::ifstream in(folder / text::kObservationFile);
  if (!in) {
    out << common::fillFields(text::kOpenFail, {text::kObservationFile}) << std::endl;
    return 0;
  }
  clusterObservations(in, out, settings);
  return 0;
}

int runOnConsole(common::Console& console, const common::Options& options) {
  const RunSettings settings{
      chooseThreadCount(std::getenv("SUITE_THREADS"), std::thread::hardware_concurrency(), console.err),
      options.stepsOn(console.out)};
  return run(console.out, {}, settings);
}

}  // namespace centroids
