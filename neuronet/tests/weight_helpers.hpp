// Test helpers on a network's 45 weights: the weight list, and one value set everywhere.
#pragma once

#include <vector>

#include "bp_network.hpp"

namespace neuronet {

/// The 45 weights and thresholds in listing order.
inline std::vector<double> weightList(const BpNetwork& network) {
  std::vector<double> list;
  forEachWeight(network, [&](int, int, int, double value) { list.push_back(value); });
  return list;
}

/// Every weight and threshold in use set to `value`.
inline void setAllWeights(BpNetwork& network, double value) {
  for (int l = 1; l < kLayers; ++l)
    for (int j = 0; j < BpNetwork::layerSizes[l]; ++j)
      for (int k = 0; k <= BpNetwork::layerSizes[l - 1]; ++k) network.W[l][j][k] = value;
}

}  // namespace neuronet
