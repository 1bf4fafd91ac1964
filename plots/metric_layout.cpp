// Multidimensional scaling into the plane and the fit of the drawing.
#include "metric_layout.hpp"

#include <algorithm>
#include <cmath>

#include "symmetric_eigen.hpp"

namespace plots {
namespace {

// Places objects in a plane from their distance matrix, and separately looks for the triple that
// breaks the triangle rule most. metricLayout takes its start from classical scaling, moves the
// points in rounds scored by stressOf, keeps the result unless its stress is above the start's,
// and last picks the worst pair from the points it kept. worstDetour needs no layout and works on
// the matrix alone. Both read distances through one accessor, so they agree on which half of the
// matrix counts.
double between(const std::array<double, 2>& a, const std::array<double, 2>& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1]);
}

// Only the upper triangle is read: given(d, 2, 0) returns d[0][2]. The callers skip i == j, so the
// diagonal and the lower half may hold anything.
double given(const std::vector<std::vector<double>>& d, std::size_t i, std::size_t j) {
  return i < j ? d[i][j] : d[j][i];
}

// Each pair counts once. Two objects drawn 3 apart with a given distance of 4 have stress sqrt(1 /
// 16) = 0.25. A matrix of zeros returns 0 rather than dividing by zero.
double stressOf(const std::vector<std::vector<double>>& d, const std::vector<std::array<double, 2>>& x) {
  double misfit = 0, total = 0;
  for (std::size_t i = 0; i < x.size(); ++i)
    for (std::size_t j = i + 1; j < x.size(); ++j) {
      const double e = between(x[i], x[j]) - given(d, i, j);
      misfit += e * e;
      total += given(d, i, j) * given(d, i, j);
    }
  return total > 0 ? std::sqrt(misfit / total) : 0.0;
}

}  // namespace

PlaneLayout metricLayout(const std::vector<std::vector<double>>& distances) {
  const std::size_t n = distances.size();
  PlaneLayout layout;
  layout.points.assign(n, {0.0, 0.0});
  if (n < 2) return layout;
  // Classical scaling: B = -1/2 J D^2 J with J = I - 1/n; the points are the two leading
  // eigenvectors of B, each times the root of its eigenvalue.
  std::vector<std::vector<double>> b(n, std::vector<double>(n, 0.0));
  std::vector<double> rowMean(n, 0.0);
  double mean = 0;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      const double s = i == j ? 0.0 : given(distances, i, j) * given(distances, i, j);
      b[i][j] = s;  // the squared distance, centred below
      rowMean[i] += s / n;
      mean += s / (double(n) * n);
    }
  // Symmetry lets rowMean serve for the columns too. For two objects at distance 2 the squares are
  // 0 and 4, every mean is 2, and b becomes 1 on the diagonal and -1 beside it; its eigenvalue 2
  // then puts the points at -1 and 1, again 2 apart.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) b[i][j] = -0.5 * (b[i][j] - rowMean[i] - rowMean[j] + mean);
  const std::vector<EigenPair> pairs = symmetricEigen(b);
  for (std::size_t axis = 0; axis < 2 && axis < pairs.size(); ++axis) {
    // Distances that fit no Euclidean space can give negative eigenvalues; clamping to 0 flattens
    // that axis instead of spreading NaN through the points.
    const double root = std::sqrt(std::max(pairs[axis].value, 0.0));
    for (std::size_t i = 0; i < n; ++i) layout.points[i][axis] = pairs[axis].vector[i] * root;
  }
  // Stress majorisation (the Guttman transform with equal weights): X <- B(X) X / n, which never
  // raises the stress.
  std::vector<std::array<double, 2>> x = layout.points;
  const double initial = stressOf(distances, x);
  double stress = initial;
  for (int round = 0; round < 1000; ++round) {
    std::vector<std::array<double, 2>> next(n, {0.0, 0.0});
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) {
        if (i == j) continue;
        const double d = between(x[i], x[j]);
        // Points that coincide have no direction to be moved in, so the pair adds nothing and the
        // division by zero is avoided.
        const double ratio = d > 0 ? given(distances, i, j) / d : 0.0;
        // With points at 0 and 1 and a given distance of 3, ratio is 3 and the new places are -1.5
        // and 1.5. The sums read x and write next, so a round never mixes old and new positions.
        for (int k = 0; k < 2; ++k) next[i][k] += (x[i][k] - x[j][k]) * ratio / double(n);
      }
    const double nextStress = stressOf(distances, next);
    x = next;
    // A rise in stress from rounding also counts as settled, because the difference is then
    // negative.
    const bool settled = stress - nextStress < 1e-12;
    stress = nextStress;
    if (settled) break;
  }
  if (stress <= initial) layout.points = x;
  layout.stress = stress <= initial ? stress : initial;
  // Starting below zero lets the first pair be taken even when the drawing fits exactly; the small
  // tolerance keeps the earlier pair when two misfits are practically equal.
  double worst = -1;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      const double drawn = between(layout.points[i], layout.points[j]);
      if (std::fabs(drawn - given(distances, i, j)) > worst + 1e-12) {
        worst = std::fabs(drawn - given(distances, i, j));
        layout.worstA = i, layout.worstB = j, layout.worstDrawn = drawn;
      }
    }
  return layout;
}

std::optional<Detour> worstDetour(const std::vector<std::vector<double>>& distances) {
  std::optional<Detour> worst;
  // The margin starts just above zero so that rounding in a + b = c is not reported as a detour.
  // It then grows with each find: for AB = 1, BC = 1 and AC = 3 the excess is 1, and only a larger
  // one replaces it.
  double margin = 1e-9;
  const std::size_t n = distances.size();
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t c = a + 1; c < n; ++c)
      for (std::size_t b = 0; b < n; ++b) {
        if (b == a || b == c) continue;
        const double excess = given(distances, a, c) - given(distances, a, b) - given(distances, b, c);
        if (excess > margin) margin = excess, worst = Detour{a, b, c};
      }
  return worst;
}

}  // namespace plots
