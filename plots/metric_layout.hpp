// Placing objects in a plane so that their drawn distances follow a distance matrix, and how well
// the drawing fits it: for the picture of medoids.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace plots {

struct PlaneLayout {
  std::vector<std::array<double, 2>> points;  // one per object, in the matrix's units
  double stress = 0;                          // Kruskal's stress-1: sqrt(sum (d - D)^2 / sum D^2)
  std::size_t worstA = 0, worstB = 0;         // the pair whose drawn distance d misses D most
  double worstDrawn = 0;                      // d of that pair
};

/// Classical multidimensional scaling (the two largest eigenvectors of the doubly centred squared
/// distances), refined by stress majorisation, so that every drawn distance is as near to its
/// given one as the plane allows. `distances` is square and symmetric (the upper triangle read).
PlaneLayout metricLayout(const std::vector<std::vector<double>>& distances);

/// Three objects a, b, c where the distance from a to c is longer than the way through b by the
/// largest margin: the matrix is then no distance of points anywhere, and no drawing fits it.
struct Detour {
  std::size_t from, through, to;
};
std::optional<Detour> worstDetour(const std::vector<std::vector<double>>& distances);

}  // namespace plots
