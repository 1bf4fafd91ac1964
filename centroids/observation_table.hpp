// ObservationTable: the observations, stored so that a pass can work on eight points at once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "point_vector.hpp"

namespace centroids {

/// Points of one dimension, numbered from 0 in the order added. They are kept in blocks of
/// `kLanes` points, coordinate by coordinate: block b holds coordinate j of points 8b .. 8b+7 at
/// block(b)[j * kLanes + 0 .. 7]. The vector kernels of assignment_kernels.cpp then load one
/// coordinate of several points of a block into one register, each point's sum keeping its own
/// order. Lanes past the last point of the last block hold 0.0 and belong to no point.
class ObservationTable {
 public:
  static constexpr int kLanes = 8;

  /// An empty table. `expectedPoints` only caps how far the storage grows ahead of the points.
  ObservationTable(int dimension, int expectedPoints);

  /// Appends a point with every coordinate 0.0; returns its number.
  int addPoint();
  /// Appends `points` points with every coordinate 0.0 at once, for points that are all at hand.
  void addPoints(int points);
  void set(int point, int coordinate, double value) { data[offset(point, coordinate)] = value; }

  int size() const { return count; }
  int dimension() const { return dims; }
  double value(int point, int coordinate) const { return data[offset(point, coordinate)]; }
  /// Copies point `point` into `into`, resizing it first when it is empty.
  void copyPoint(int point, PointVector& into) const;

  // Rounded up without count + kLanes - 1, which overflows for INT_MAX points.
  int blockCount() const { return count / kLanes + (count % kLanes != 0 ? 1 : 0); }
  const double* block(int b) const { return data.data() + static_cast<std::size_t>(b) * blockSize(); }
  /// The points of block b: kLanes, fewer in the last block. (The bound kLanes lets the loops over
  /// a block's points unroll.)
  int pointsInBlock(int b) const { return std::min(kLanes, count - b * kLanes); }
  /// The points of blocks firstBlock to endBlock - 1: kLanes a block, fewer in the last one.
  int pointsIn(int firstBlock, int endBlock) const {
    // In 64 bits: endBlock * kLanes may pass INT_MAX by up to 7 when the points nearly reach it.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{endBlock} * kLanes, count)) -
           firstBlock * kLanes;
  }

 private:
  std::size_t blockSize() const { return static_cast<std::size_t>(dims) * kLanes; }
  std::size_t offset(int point, int coordinate) const {
    return static_cast<std::size_t>(point / kLanes) * blockSize() +
           static_cast<std::size_t>(coordinate) * kLanes + static_cast<std::size_t>(point % kLanes);
  }

  int dims;
  int count = 0;
  std::size_t capacityCap;  // doubles needed for all expected points
  std::vector<double> data;
};

}  // namespace centroids
