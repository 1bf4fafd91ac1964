// ObservationTable: the growth of its storage as points arrive, and copying a point out.
#include "observation_table.hpp"

#include <algorithm>
#include <cassert>
#include <climits>

namespace centroids {

namespace {
constexpr std::size_t kFirstReservation = std::size_t{1} << 16;  // doubles: 512 KiB
}

ObservationTable::ObservationTable(int dimension, int expectedPoints)
    : dims(dimension),
      capacityCap((static_cast<std::size_t>(expectedPoints) + kLanes - 1) / kLanes *
                  static_cast<std::size_t>(dimension) * kLanes) {  // in size_t: n may be INT_MAX
  assert(dimension > 0 && expectedPoints >= 0);
}

int ObservationTable::addPoint() {
  if (count % kLanes == 0) {
    // Grow geometrically as points arrive, never beyond what the expected points need, so a file
    // that promises more points than it holds costs only the memory of the points it holds.
    const std::size_t needed = data.size() + blockSize();
    if (needed > data.capacity()) {
      std::size_t grown = std::max({needed, data.capacity() * 2, kFirstReservation});
      data.reserve(std::max(needed, std::min(grown, capacityCap)));
    }
    data.resize(needed, 0.0);
  }
  return count++;
}

void ObservationTable::addPoints(int points) {
  assert(points >= 0 && points <= INT_MAX - count);
  count += points;
  data.resize(static_cast<std::size_t>(blockCount()) * blockSize(), 0.0);
}

void ObservationTable::copyPoint(int point, PointVector& into) const {
  if (into.dimension == 0) into.resize(dims);
  assert(into.dimension == dims);
  for (int j = 0; j < dims; ++j) into.values[j] = value(point, j);
}

}  // namespace centroids
