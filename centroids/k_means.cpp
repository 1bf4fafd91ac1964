#include "k_means.hpp"

#include <algorithm>
#include <cassert>
#include <cstdint>

// The assignment works on several points at a time where the processor allows: SSE2 (two points
// per register) on every x86-64 compiler, AVX (four) chosen at run time where g++ or clang can
// build it.
// Their arithmetic is plain IEEE double arithmetic without fused operations, so each point's
// sums and comparisons are bit for bit those of squaredDistance and nearestCluster.
#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#define CENTROIDS_SSE2 1
#include <emmintrin.h>
#else
#define CENTROIDS_SSE2 0
#endif
// Not with MinGW's g++, which cannot keep AVX values on the stack aligned (GCC bug 54412).
#if CENTROIDS_SSE2 && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__)) && !defined(__MINGW32__)
#define CENTROIDS_AVX 1
#include <immintrin.h>
#else
#define CENTROIDS_AVX 0
#endif

namespace centroids {

namespace {

constexpr int kLanes = ObservationTable::kLanes;

// Records the nearest clusters of the `lanes` points of a block and adds each point to its
// cluster's sum and count. Points come in ascending order, so every cluster adds its members in
// member order; doing it here, while the block is in cache, saves a second sweep over the points.
inline void recordBlock(const double* block, int first, int lanes, const double* nearest, int d,
                        std::vector<int>& assignment, std::vector<double>& sums, std::vector<int>& counts) {
  for (int l = 0; l < lanes; ++l) {
    const int c = static_cast<int>(nearest[l]);
    assignment[static_cast<std::size_t>(first + l)] = c;
    ++counts[static_cast<std::size_t>(c)];
    double* sum = sums.data() + static_cast<std::size_t>(c) * static_cast<std::size_t>(d);
    for (int j = 0; j < d; ++j) sum[j] = sum[j] + block[j * kLanes + l];
  }
}

// Both kernels: for every block, the squared distances of its points to centre 0, then to each
// later centre; a centre wins a lane only when strictly closer (min keeps its second operand
// unless the first is less), so ties stay with the lower index. The winning cluster numbers are
// carried as doubles beside the distances, then recorded.

#if CENTROIDS_SSE2
void assignBlocksSse2(const ObservationTable& points, const std::vector<Cluster>& clusters,
                      std::vector<int>& assignment, std::vector<double>& sums, std::vector<int>& counts) {
  constexpr int kVectors = kLanes / 2;
  const int d = points.dimension();
  const auto distances = [d](const double* block, const double* centre, __m128d* sum) {
    for (int v = 0; v < kVectors; ++v) sum[v] = _mm_setzero_pd();
    for (int j = 0; j < d; ++j) {
      const __m128d coordinate = _mm_set1_pd(centre[j]);
      const double* row = block + static_cast<std::ptrdiff_t>(j) * kLanes;
      for (int v = 0; v < kVectors; ++v) {
        const __m128d t = _mm_sub_pd(_mm_loadu_pd(row + 2 * v), coordinate);
        sum[v] = _mm_add_pd(sum[v], _mm_mul_pd(t, t));
      }
    }
  };
  for (int b = 0; b < points.blockCount(); ++b) {
    const double* block = points.block(b);
    __m128d best[kVectors];
    __m128d index[kVectors];
    distances(block, clusters[0].centre.values.get(), best);
    for (__m128d& i : index) i = _mm_setzero_pd();
    for (std::size_t c = 1; c < clusters.size(); ++c) {
      __m128d sum[kVectors];
      distances(block, clusters[c].centre.values.get(), sum);
      const __m128d number = _mm_set1_pd(static_cast<double>(c));
      for (int v = 0; v < kVectors; ++v) {
        const __m128d closer = _mm_cmplt_pd(sum[v], best[v]);
        best[v] = _mm_min_pd(sum[v], best[v]);
        index[v] = _mm_or_pd(_mm_and_pd(closer, number), _mm_andnot_pd(closer, index[v]));
      }
    }
    alignas(16) double numbers[kLanes];
    for (int v = 0; v < kVectors; ++v) _mm_store_pd(numbers + 2 * v, index[v]);
    const int first = b * kLanes;
    recordBlock(block, first, std::min(kLanes, points.size() - first), numbers, d, assignment, sums, counts);
  }
}
#endif

#if CENTROIDS_AVX
// Built for dimensions 1 to 4 as constants, where the loops unroll and the block stays in
// registers across the centres, and once for any dimension (Dims = 0). (SSE2 has too few
// registers to gain from that.)
template <int Dims>
__attribute__((target("avx"))) void assignBlocksAvx(const ObservationTable& points,
                                                    const std::vector<Cluster>& clusters,
                                                    std::vector<int>& assignment, std::vector<double>& sums,
                                                    std::vector<int>& counts) {
  constexpr int kVectors = kLanes / 4;
  const int d = Dims > 0 ? Dims : points.dimension();
  for (int b = 0; b < points.blockCount(); ++b) {
    const double* block = points.block(b);
    __m256d best[kVectors];
    __m256d index[kVectors];
    for (int v = 0; v < kVectors; ++v) best[v] = index[v] = _mm256_setzero_pd();  // set by c = 0
    for (std::size_t c = 0; c < clusters.size(); ++c) {
      const double* centre = clusters[c].centre.values.get();
      __m256d sum[kVectors];
      for (__m256d& s : sum) s = _mm256_setzero_pd();
      for (int j = 0; j < d; ++j) {
        const __m256d coordinate = _mm256_set1_pd(centre[j]);
        const double* row = block + static_cast<std::ptrdiff_t>(j) * kLanes;
        for (int v = 0; v < kVectors; ++v) {
          const __m256d t = _mm256_sub_pd(_mm256_loadu_pd(row + 4 * v), coordinate);
          sum[v] = _mm256_add_pd(sum[v], _mm256_mul_pd(t, t));
        }
      }
      const __m256d number = _mm256_set1_pd(static_cast<double>(c));
      for (int v = 0; v < kVectors; ++v) {
        if (c == 0) {
          best[v] = sum[v];
          index[v] = number;
        } else {
          const __m256d closer = _mm256_cmp_pd(sum[v], best[v], _CMP_LT_OQ);
          best[v] = _mm256_min_pd(sum[v], best[v]);
          index[v] = _mm256_or_pd(_mm256_and_pd(closer, number), _mm256_andnot_pd(closer, index[v]));
        }
      }
    }
    alignas(32) double numbers[kLanes];
    for (int v = 0; v < kVectors; ++v) _mm256_store_pd(numbers + 4 * v, index[v]);
    const int first = b * kLanes;
    recordBlock(block, first, std::min(kLanes, points.size() - first), numbers, d, assignment, sums, counts);
  }
}
#endif

KMeans::Kernel bestKernel() {
  for (const auto kernel : {KMeans::Kernel::kAvx, KMeans::Kernel::kSse2}) {
    if (KMeans::supports(kernel)) return kernel;
  }
  return KMeans::Kernel::kScalar;
}

}  // namespace

bool KMeans::supports(Kernel kernel) {
  switch (kernel) {
    case Kernel::kScalar: return true;
    case Kernel::kSse2: return CENTROIDS_SSE2 != 0;
    case Kernel::kAvx:
#if CENTROIDS_AVX
      return __builtin_cpu_supports("avx");
#else
      return false;
#endif
  }
  return false;
}

KMeans::KMeans(int n, int d, int k, const ObservationTable& points)
    : observationCount(n),
      dimension(d),
      clusterCount(k),
      points(points),
      clusters(static_cast<std::size_t>(k)),
      counts(static_cast<std::size_t>(k), 0),  // no members yet: updateCentres moves nothing
      kernel(bestKernel()) {
  assert(n >= k && k >= 1 && d >= 1 && points.size() == n && points.dimension() == d);
}

void KMeans::initialise() {
  for (int i = 0; i < clusterCount; ++i) points.copyPoint(i, clusters[static_cast<std::size_t>(i)].centre);
}

void KMeans::run() {
  iterationCount = 0;
  bool converged = false;
  while (!converged && iterationCount < maxPasses) {
    assignNearest();  // assignPoints without the member lists, which only the report needs
    converged = updateCentres();
    ++iterationCount;
  }
  collectMembers();
}

double KMeans::squaredDistance(int i, int c) const {
  const PointVector& centre = clusters[static_cast<std::size_t>(c)].centre;
  double s = 0.0;
  for (int j = 0; j < dimension; ++j) {
    const double t = points.value(i, j) - centre.values[j];
    s = s + t * t;
  }
  return s;
}

int KMeans::nearestCluster(int i) const {
  double best = squaredDistance(i, 0);
  int result = 0;
  for (int c = 1; c < clusterCount; ++c) {
    const double e = squaredDistance(i, c);
    if (e < best) {
      best = e;
      result = c;
    }
  }
  return result;
}

void KMeans::assignPoints() {
  assignNearest();
  collectMembers();
}

void KMeans::useKernel(Kernel choice) {
  assert(supports(choice));
  kernel = choice;
}

void KMeans::assignNearest() {
  assignment.resize(static_cast<std::size_t>(observationCount));
  sums.assign(static_cast<std::size_t>(clusterCount) * static_cast<std::size_t>(dimension), 0.0);
  counts.assign(static_cast<std::size_t>(clusterCount), 0);
  switch (kernel) {
#if CENTROIDS_AVX
    case Kernel::kAvx:
      switch (dimension) {
        case 1: assignBlocksAvx<1>(points, clusters, assignment, sums, counts); return;
        case 2: assignBlocksAvx<2>(points, clusters, assignment, sums, counts); return;
        case 3: assignBlocksAvx<3>(points, clusters, assignment, sums, counts); return;
        case 4: assignBlocksAvx<4>(points, clusters, assignment, sums, counts); return;
        default: assignBlocksAvx<0>(points, clusters, assignment, sums, counts); return;
      }
#endif
#if CENTROIDS_SSE2
    case Kernel::kSse2: assignBlocksSse2(points, clusters, assignment, sums, counts); return;
#endif
    default:
      for (int b = 0; b < points.blockCount(); ++b) {
        const int first = b * kLanes;
        const int lanes = std::min(kLanes, observationCount - first);
        double nearest[kLanes];
        for (int l = 0; l < lanes; ++l) nearest[l] = nearestCluster(first + l);
        recordBlock(points.block(b), first, lanes, nearest, dimension, assignment, sums, counts);
      }
  }
}

void KMeans::collectMembers() {
  for (Cluster& c : clusters) c.members.clear();
  for (int i = 0; i < observationCount; ++i) {
    clusters[static_cast<std::size_t>(assignment[static_cast<std::size_t>(i)])].members.push_back(i);
  }
}

bool KMeans::updateCentres() {
  // Move each centre to the mean of its members, summed by assignNearest; a cluster without
  // members keeps its centre (no 0 / 0).
  const auto d = static_cast<std::size_t>(dimension);
  bool unchanged = true;
  for (std::size_t c = 0; c < clusters.size(); ++c) {
    if (counts[c] == 0) continue;
    Cluster& cluster = clusters[c];
    const auto count = static_cast<double>(counts[c]);
    for (std::size_t j = 0; j < d; ++j) {
      const double mean = sums[c * d + j] / count;
      if (mean != cluster.centre.values[j]) {
        unchanged = false;
        cluster.centre.values[j] = mean;
      }
    }
  }
  return unchanged;
}

}  // namespace centroids
