// Timings of PAM's phases on a points file: reading and the distances, BUILD, the swap scans of the
// search with the fast scan, and one scan with the plain scan (and with the scan that sums each swap
// from the nearest medoids) from the same medoids, checked to choose the same swap.
//   medoids_bench POINTS.csv K [plain]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>

#include "common/table.hpp"
#include "data_reader.hpp"
#include "fast_pam.hpp"
#include "pam.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double secondsOf(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The scan of the textbook's cost formula on the nearest medoids, O(k·n²): every swap summed on its
// own (swapCostByNearest), the benchmark's middle figure between the plain and the fast scan.
medoids::SwapScan scanByNearest(const medoids::PamObjects& objects,
                                const medoids::DistanceTriangle& distances) {
  medoids::SwapScan scan;
  scan.medoids = medoids::medoidList(objects);
  const medoids::NearestMedoids nearest = medoids::nearestMedoids(scan.medoids, distances);
  bool found = false;
  for (int h = 0; h < static_cast<int>(objects.size()); ++h) {
    if (objects[h].isMedoid) continue;
    for (int m = 0; m < static_cast<int>(scan.medoids.size()); ++m) {
      const medoids::MedoidSwap swap{scan.medoids[m], h,
                                     medoids::swapCostByNearest(nearest, m, h, distances)};
      if (!found || swap.cost < scan.best.cost) scan.best = swap;
      found = true;
    }
  }
  return scan;
}

bool same(const medoids::MedoidSwap& a, const medoids::MedoidSwap& b) {
  return a.out == b.out && a.in == b.in && a.cost == b.cost;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: medoids_bench POINTS.csv K [plain]\n";
    return 2;
  }
  const int k = std::atoi(argv[2]);
  const bool plain = argc > 3 && std::string(argv[3]) == "plain";
  medoids::PamData data;
  const double reading = secondsOf(
      [&] { data = medoids::readPoints(common::readTable(argv[1]), medoids::Metric::kEuclidean, {}); });
  medoids::PamObjects objects(data.size());
  const double build = secondsOf([&] { medoids::fastBuildInitialMedoids(objects, data.distances, k); });
  std::printf("n = %zu, k = %d: reading and distances %.3f s, BUILD %.3f s\n", data.size(), k, reading,
              build);

  // One scan from BUILD's medoids by each scan.
  const medoids::PamObjects start = objects;
  medoids::SwapScan fast;
  const double fastScan = secondsOf([&] { fast = medoids::fastScanSwaps(start, data.distances); });
  medoids::SwapScan nearest;
  const double nearestScan = secondsOf([&] { nearest = scanByNearest(start, data.distances); });
  std::printf("first scan: fast %.4f s, by nearest medoids %.3f s (%.1fx)", fastScan, nearestScan,
              nearestScan / fastScan);
  bool agree = same(fast.best, nearest.best);
  if (plain) {
    medoids::SwapScan reference;
    const double plainScan = secondsOf([&] { reference = medoids::scanSwaps(start, data.distances); });
    std::printf(", plain %.2f s (%.0fx)", plainScan, plainScan / fastScan);
    agree = agree && same(fast.best, reference.best);
  }
  std::printf(": %s\n", agree ? "the same swap" : "DIFFERENT SWAPS");

  // The whole search with the fast scan.
  int scans = 0;
  const double search = secondsOf([&] {
    medoids::searchSwaps(
        objects,
        [&](const medoids::PamObjects& current) { return medoids::fastScanSwaps(current, data.distances); },
        [&](const medoids::SwapScan&) { ++scans; });
  });
  std::printf("search: %d scans in %.3f s (%.4f s a scan)\n", scans, search, search / scans);
  return agree ? 0 : 1;
}
