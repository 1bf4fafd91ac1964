// Jacobi's method: rotate away the largest off-diagonal element until none is left.
#include "symmetric_eigen.hpp"

#include <algorithm>
#include <cmath>

namespace plots {

std::vector<EigenPair> symmetricEigen(std::vector<std::vector<double>> a) {
  const std::size_t n = a.size();
  // The rotations work on full rows and columns, so the lower triangle is filled from the upper
  // first.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < i; ++j) a[i][j] = a[j][i];
  // Starts as the identity and collects every rotation; column j ends as the eigenvector of
  // a[j][j].
  std::vector<std::vector<double>> v(n, std::vector<double>(n, 0.0));
  for (std::size_t i = 0; i < n; ++i) v[i][i] = 1;
  // The largest element makes the stopping test relative to the matrix's size. An all-zero matrix
  // leaves it 0 and skips the sweeps.
  double scale = 0;
  for (const auto& row : a)
    for (double x : row) scale = std::max(scale, std::fabs(x));
  // Each sweep rotates every pair once; a few sweeps reach the rounding floor.
  for (int sweep = 0; sweep < 100 && scale > 0; ++sweep) {
    double off = 0;
    for (std::size_t p = 0; p < n; ++p)
      for (std::size_t q = p + 1; q < n; ++q) off = std::max(off, std::fabs(a[p][q]));
    if (off <= scale * 1e-15) break;
    for (std::size_t p = 0; p < n; ++p)
      for (std::size_t q = p + 1; q < n; ++q) {
        // Already zero: nothing to rotate, and theta would divide by zero.
        if (a[p][q] == 0) continue;
        // The angle that zeroes a[p][q]: t = tan(angle), the smaller root.
        const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
        // For {{2, 1}, {1, 2}} theta is 0 and t is 1, a turn of 45 degrees that leaves 1 and 3 on
        // the diagonal.
        const double t = (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
        const double c = 1 / std::sqrt(t * t + 1), s = t * c;
        // Columns first, then rows on the result; both old values are saved because each new one
        // needs them.
        for (std::size_t k = 0; k < n; ++k) {
          const double akp = a[k][p], akq = a[k][q];
          a[k][p] = c * akp - s * akq;
          a[k][q] = s * akp + c * akq;
        }
        for (std::size_t k = 0; k < n; ++k) {
          const double apk = a[p][k], aqk = a[q][k];
          a[p][k] = c * apk - s * aqk;
          a[q][k] = s * apk + c * aqk;
        }
        for (std::size_t k = 0; k < n; ++k) {
          const double vkp = v[k][p], vkq = v[k][q];
          v[k][p] = c * vkp - s * vkq;
          v[k][q] = s * vkp + c * vkq;
        }
      }
  }
  std::vector<EigenPair> pairs(n);
  for (std::size_t j = 0; j < n; ++j) {
    pairs[j].value = a[j][j];
    pairs[j].vector.resize(n);
    std::size_t largest = 0;
    for (std::size_t k = 0; k < n; ++k) {
      pairs[j].vector[k] = v[k][j];
      // The margin keeps rounding from choosing between equal components, so the sign stays
      // reproducible.
      if (std::fabs(v[k][j]) > std::fabs(v[largest][j]) + 1e-12) largest = k;
    }
    if (v[largest][j] < 0)
      for (double& x : pairs[j].vector) x = -x;
  }
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const EigenPair& x, const EigenPair& y) { return x.value > y.value; });
  return pairs;
}

}  // namespace plots
