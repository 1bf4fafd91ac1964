// One run of PAM on a learner's objects: initial medoids, swap search, clusters.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "common/steps.hpp"
#include "data_reader.hpp"

namespace medoids {

/// How a run on a learner's file starts.
struct DataRunSettings {
  int k = kDefaultK;
  bool build = false;      // PAM's BUILD, else random draws
  std::uint32_t seed = 0;  // of the random draws
  static constexpr int kDefaultK = 2;
};

/// Prints where the objects come from and (up to kListedObjects objects) their distance matrix,
/// chooses `settings.k` initial medoids (1 <= k < number of objects; the random draws need at most
/// 32768 objects), runs the swap search with the fast scan (the plain one when the steps list every
/// swap: it alone lists them; both take the same swaps) and prints the initial and final medoids
/// with their total distances and the clusters. With `steps` on, also the draws or BUILD's choices,
/// each scan (every swap listed for up to kListedObjects objects) and every object's nearest
/// medoids, on "| " lines. Returns 0, the exit status.
int runOnData(std::ostream& out, const PamData& data, const DataRunSettings& settings,
              const common::Steps& steps = {});

}  // namespace medoids
