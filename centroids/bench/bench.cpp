// Times the two costs of a large run: reading observations.txt and the K-means passes.
//   centroids_bench FILE
#include <algorithm>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "k_means.hpp"
#include "observation_file.hpp"

namespace {

// Processor time of this process (wall time on Windows): other jobs on a shared machine do not
// inflate it the way they inflate wall time.
using Clock = std::clock_t;
Clock now() { return std::clock(); }
double secondsSince(Clock start) { return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: centroids_bench FILE [scalar|sse2|avx]\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "cannot open " << argv[1] << '\n';
    return 1;
  }
  auto start = now();
  const centroids::Observations observations = centroids::readObservations(in);
  const double readSeconds = secondsSince(start);
  const centroids::ObservationTable& points = observations.points;

  centroids::KMeans kMeans(points.size(), points.dimension(), observations.clusterCount, points);
  kMeans.initialise();
  using Kernel = centroids::KMeans::Kernel;
  if (argc == 3) {
    const std::string name = argv[2];
    const Kernel kernel = name == "scalar" ? Kernel::kScalar : name == "sse2" ? Kernel::kSse2 : Kernel::kAvx;
    if (!centroids::KMeans::supports(kernel)) {
      std::cerr << name << " is not supported here\n";
      return 1;
    }
    kMeans.useKernel(kernel);
  }
  const char* kernelNames[] = {"scalar", "sse2", "avx"};
  // The passes of run(), each timed.
  std::vector<double> assign, update;
  bool converged = false;
  while (!converged && static_cast<int>(assign.size()) < centroids::KMeans::maxPasses) {
    start = now();
    kMeans.assignPoints();
    assign.push_back(secondsSince(start));
    start = now();
    converged = kMeans.updateCentres();
    update.push_back(secondsSince(start));
  }
  double total = 0, best = 1e9;
  for (std::size_t p = 0; p < assign.size(); ++p) {
    total += assign[p] + update[p];
    best = std::min(best, assign[p] + update[p]);
  }
  double assignTotal = 0, updateTotal = 0;
  for (std::size_t p = 0; p < assign.size(); ++p) assignTotal += assign[p], updateTotal += update[p];
  const auto passes = static_cast<double>(assign.size());
  std::cout << "points " << points.size() << ", dimension " << points.dimension() << ", clusters "
            << observations.clusterCount << ", kernel " << kernelNames[static_cast<int>(kMeans.kernelInUse())]
            << '\n'
            << "processor time\nread: " << readSeconds << " s\n"
            << "passes: " << assign.size() << (converged ? " (converged)" : " (limit)") << '\n'
            << "per pass: mean " << 1e3 * total / passes << " ms (assign " << 1e3 * assignTotal / passes
            << ", update " << 1e3 * updateTotal / passes << "), best " << 1e3 * best << " ms\n";
  return 0;
}
