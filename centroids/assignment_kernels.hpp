// The assignment kernels: the nearest centre of every point in a run of blocks, computed point by
// point or several points at a time in processor registers, all with the same result.
#pragma once

#include <span>

#include "observation_table.hpp"

namespace centroids {

/// Ways to find the nearest centres: point by point, or a block of points at a time with two
/// (SSE2) or four (AVX) points per processor register.
enum class Kernel { kScalar, kSse2, kAvx };

/// Whether this build and processor can use `kernel`.
bool supports(Kernel kernel);
/// The fastest kernel that supports() allows.
Kernel fastestKernel();

/// For each point of blocks firstBlock to endBlock - 1 of `points`, writes the number of its
/// nearest centre to nearest[point - firstBlock * kLanes]: the number KMeans::nearestCluster gives
/// (the AssignmentStep tests compare them for every kernel). centres[c] holds the coordinates of
/// centre c. The distance is the sum over j of (point [j] - centre [j])^2, added in coordinate order
/// from 0.0; a later centre wins only when strictly nearer, so ties go to the lower number. Every
/// kernel does exactly this arithmetic, without fused operations, and gives the same numbers.
void findNearest(Kernel kernel, const ObservationTable& points, std::span<const double* const> centres,
                 int firstBlock, int endBlock, int* nearest);

}  // namespace centroids
