// The assignment kernels: point by point, SSE2 (two points per register) and AVX (four).
#include "assignment_kernels.hpp"

#include <cstddef>

// SSE2 is there on every x86-64 compiler; AVX is chosen at run time where g++ or clang can build
// it. Their arithmetic is plain IEEE double arithmetic without fused operations, so each point's
// sums and comparisons are bit for bit those of the scalar kernel.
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

void findNearestScalar(const ObservationTable& points, std::span<const double* const> centres, int firstBlock,
                       int endBlock, int* nearest) {
  const int d = points.dimension();
  for (int b = firstBlock; b < endBlock; ++b) {
    const double* block = points.block(b);
    for (int l = 0; l < points.pointsInBlock(b); ++l) {
      double best = 0.0;
      int result = 0;
      for (std::size_t c = 0; c < centres.size(); ++c) {
        double s = 0.0;
        for (int j = 0; j < d; ++j) {
          const double t = block[j * kLanes + l] - centres[c][j];
          s = s + t * t;
        }
        if (c == 0 || s < best) {
          best = s;
          result = static_cast<int>(c);
        }
      }
      nearest[(b - firstBlock) * kLanes + l] = result;
    }
  }
}

// The vector kernels: for every block, the squared distances of its points to centre 0, then to
// each later centre; a centre wins a lane only when strictly nearer (min keeps its second operand
// unless the first is less), so ties stay with the lower number. The winning centre numbers are
// carried as doubles beside the distances.

// Writes the winning numbers of the real lanes of block b.
void storeNearest(const ObservationTable& points, int b, int firstBlock, const double* numbers,
                  int* nearest) {
  int* out = nearest + (b - firstBlock) * kLanes;
  for (int l = 0; l < points.pointsInBlock(b); ++l) out[l] = static_cast<int>(numbers[l]);
}

#if CENTROIDS_SSE2
void findNearestSse2(const ObservationTable& points, std::span<const double* const> centres, int firstBlock,
                     int endBlock, int* nearest) {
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
  for (int b = firstBlock; b < endBlock; ++b) {
    const double* block = points.block(b);
    __m128d best[kVectors];
    __m128d index[kVectors];
    distances(block, centres[0], best);
    for (__m128d& i : index) i = _mm_setzero_pd();
    for (std::size_t c = 1; c < centres.size(); ++c) {
      __m128d sum[kVectors];
      distances(block, centres[c], sum);
      const __m128d number = _mm_set1_pd(static_cast<double>(c));
      for (int v = 0; v < kVectors; ++v) {
        const __m128d closer = _mm_cmplt_pd(sum[v], best[v]);
        best[v] = _mm_min_pd(sum[v], best[v]);
        index[v] = _mm_or_pd(_mm_and_pd(closer, number), _mm_andnot_pd(closer, index[v]));
      }
    }
    alignas(16) double numbers[kLanes];
    for (int v = 0; v < kVectors; ++v) _mm_store_pd(numbers + 2 * v, index[v]);
    storeNearest(points, b, firstBlock, numbers, nearest);
  }
}
#endif

#if CENTROIDS_AVX
// Built for dimensions 1 to 4 as constants, where the loops unroll and the block stays in
// registers across the centres, and once for any dimension (Dims = 0). (SSE2 has too few
// registers to gain from that.)
template <int Dims>
__attribute__((target("avx"))) void findNearestAvx(const ObservationTable& points,
                                                   std::span<const double* const> centres, int firstBlock,
                                                   int endBlock, int* nearest) {
  constexpr int kVectors = kLanes / 4;
  const int d = Dims > 0 ? Dims : points.dimension();
  for (int b = firstBlock; b < endBlock; ++b) {
    const double* block = points.block(b);
    __m256d best[kVectors];
    __m256d index[kVectors];
    for (int v = 0; v < kVectors; ++v) best[v] = index[v] = _mm256_setzero_pd();  // set by c = 0
    for (std::size_t c = 0; c < centres.size(); ++c) {
      const double* centre = centres[c];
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
    storeNearest(points, b, firstBlock, numbers, nearest);
  }
}
#endif

}  // namespace

bool supports(Kernel kernel) {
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

Kernel fastestKernel() {
  for (const auto kernel : {Kernel::kAvx, Kernel::kSse2}) {
    if (supports(kernel)) return kernel;
  }
  return Kernel::kScalar;
}

void findNearest(Kernel kernel, const ObservationTable& points, std::span<const double* const> centres,
                 int firstBlock, int endBlock, int* nearest) {
  switch (kernel) {
#if CENTROIDS_AVX
    case Kernel::kAvx:
      switch (points.dimension()) {
        case 1: findNearestAvx<1>(points, centres, firstBlock, endBlock, nearest); return;
        case 2: findNearestAvx<2>(points, centres, firstBlock, endBlock, nearest); return;
        case 3: findNearestAvx<3>(points, centres, firstBlock, endBlock, nearest); return;
        case 4: findNearestAvx<4>(points, centres, firstBlock, endBlock, nearest); return;
        default: findNearestAvx<0>(points, centres, firstBlock, endBlock, nearest); return;
      }
#endif
#if CENTROIDS_SSE2
    case Kernel::kSse2: findNearestSse2(points, centres, firstBlock, endBlock, nearest); return;
#endif
    default: findNearestScalar(points, centres, firstBlock, endBlock, nearest);
  }
}

}  // namespace centroids
