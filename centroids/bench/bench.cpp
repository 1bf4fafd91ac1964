// Times the three costs of a large run: reading observations.txt (or a CSV or ARFF table of the
// points, clustered into 8 as the benchmark's are), the K-means passes, the report.
//   centroids_bench FILE [scalar|sse2|avx] [THREADS]
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

#include "assignment_step.hpp"
#include "common/number_format.hpp"
#include "common/table.hpp"
#include "k_means.hpp"
#include "observation_file.hpp"
#include "report.hpp"
#include "table_observations.hpp"
#include "worker_pool.hpp"

namespace {

// Wall time: with several threads, processor time would add up the threads' times.
using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A stream buffer that drops what it is given, so that the report's time is its formatting.
class Discard : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

}  // namespace

int main(int argc, char** argv) {
  using centroids::Kernel;
  if (argc < 2 || argc > 4) {
    std::cerr << "usage: centroids_bench FILE [scalar|sse2|avx] [THREADS]\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "cannot open " << argv[1] << '\n';
    return 1;
  }
  const std::string kernelName = argc >= 3 ? argv[2] : "the fastest";
  Kernel kernel = centroids::fastestKernel();
  if (argc >= 3) {
    kernel = kernelName == "scalar" ? Kernel::kScalar : kernelName == "sse2" ? Kernel::kSse2 : Kernel::kAvx;
    if (!centroids::supports(kernel)) {
      std::cerr << kernelName << " is not supported here\n";
      return 1;
    }
  }
  const char* kernelNames[] = {"scalar", "sse2", "avx"};

  // observations.txt, or a table (.csv, .arff) read as the program reads it, its rows numbered in
  // the report.
  const std::string file = argv[1];
  const bool table = file.ends_with(".csv") || file.ends_with(".arff");
  auto start = Clock::now();
  std::optional<centroids::Observations> observations;
  std::optional<centroids::TableObservations> rows;
  if (table) {
    rows = centroids::readTableObservations(common::readTable(file, 1), {});
    observations.emplace(centroids::Observations{8, std::move(rows->points)});
  } else {
    observations = centroids::readObservations(in);
  }
  const double readSeconds = secondsSince(start);
  const centroids::ObservationTable& points = observations->points;

  // The passes and the report as the program makes them.
  centroids::WorkerPool pool(argc == 4 ? std::max(1, std::atoi(argv[3])) : 1);
  centroids::AssignmentStep step(&pool, kernel);
  centroids::KMeans kMeans(observations->clusterCount, points);
  kMeans.initialise();
  start = Clock::now();
  kMeans.run(step);
  const double passSeconds = secondsSince(start);
  Discard discard;
  std::ostream sink(&discard);
  common::useDefaultNumberFormat(sink);
  start = Clock::now();
  std::vector<const centroids::PointVector*> centres;
  for (int j = 0; j < observations->clusterCount; ++j) centres.push_back(&kMeans.cluster(j).centre);
  centroids::printReport(sink, kMeans, centres, centroids::MemberLines{points, table}, &pool);
  const double reportSeconds = secondsSince(start);

  std::cout << "points " << points.size() << ", dimension " << points.dimension() << ", clusters "
            << observations->clusterCount << ", kernel " << kernelNames[static_cast<int>(kernel)]
            << ", threads " << pool.size() << '\n'
            << "wall time\nread: " << readSeconds << " s\n"
            << "passes: " << kMeans.passes() << (kMeans.converged() ? " (converged)" : " (limit)") << " in "
            << passSeconds << " s, per pass " << 1e3 * passSeconds / kMeans.passes() << " ms\n"
            << "report: " << reportSeconds << " s\n";
  return 0;
}
