// Times the two costs of a large run: reading observations.txt and the K-means passes.
//   centroids_bench FILE [scalar|sse2|avx] [THREADS]
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "k_means.hpp"
#include "observation_file.hpp"

namespace {

// Wall time: with several threads, processor time would add up the threads' times.
using Clock = std::chrono::steady_clock;
Clock::time_point now() { return Clock::now(); }
double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::cerr << "usage: centroids_bench FILE [scalar|sse2|avx] [THREADS]\n";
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

  centroids::KMeans kMeans(observations.clusterCount, points);
  kMeans.initialise();
  using centroids::Kernel;
  if (argc >= 3) {
    const std::string name = argv[2];
    const Kernel kernel = name == "scalar" ? Kernel::kScalar : name == "sse2" ? Kernel::kSse2 : Kernel::kAvx;
    if (!centroids::supports(kernel)) {
      std::cerr << name << " is not supported here\n";
      return 1;
    }
    kMeans.useKernel(kernel);
  }
  if (argc == 4) kMeans.useThreads(std::max(1, std::atoi(argv[3])));
  const char* kernelNames[] = {"scalar", "sse2", "avx"};
  centroids::StepTimes stepTimes;
  kMeans.recordStepTimes(&stepTimes);
  // The passes, as the program runs them.
  start = now();
  kMeans.run();
  const double passSeconds = secondsSince(start);
  std::cout << "points " << points.size() << ", dimension " << points.dimension() << ", clusters "
            << observations.clusterCount << ", kernel " << kernelNames[static_cast<int>(kMeans.kernelInUse())]
            << ", threads " << kMeans.threadsInUse() << '\n'
            << "wall time\nread: " << readSeconds << " s\n"
            << "passes: " << kMeans.passes() << (kMeans.converged() ? " (converged)" : " (limit)") << " in "
            << passSeconds << " s, per pass " << 1e3 * passSeconds / kMeans.passes() << " ms\n";
  if (stepTimes.passes > 0) {
    const double perPass = 1e3 / stepTimes.passes;
    std::cout << "thread time per pass, all threads: nearest centres and copies by cluster "
              << perPass * stepTimes.assignSeconds << " ms, ordered sums " << perPass * stepTimes.sumSeconds
              << " ms, waiting for the work of other threads " << perPass * stepTimes.waitSeconds << " ms\n";
  }
  return 0;
}
