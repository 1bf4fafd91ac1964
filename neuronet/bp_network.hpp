// The 2-4-4-2-1 sigmoid network and its on-line back-propagation training on a 21 x 21 sample grid.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <iosfwd>

#include "common/steps.hpp"
#include "exponential.hpp"

namespace neuronet {

constexpr int kLayers = 5;
constexpr int kWidest = 4;     // the widest layer: the inner array bound
constexpr int kGridSize = 21;  // x1 and x2 each take 21 values
constexpr int kSamples = kGridSize * kGridSize;
constexpr int kProgressEvery = 1000;  // epochs between two progress records

/// How a training is bounded and what it shows besides its progress records.
struct TrainingOptions {
  long long maxEpochs = 0;  // stop after this many epochs even if the bound is not met; 0: no limit
  common::Steps steps;      // with each progress record: samples updated, largest squared error
};

/// How a training ended.
struct TrainingOutcome {
  long long epochs = 0;   // epochs run
  bool boundMet = false;  // the last of them updated nothing
};

/// Learns f(x1, x2) = (x1 - 1)^4 + 2 x2^2, scaled by 1/3, by per-sample back-propagation of the
/// squared error, until one whole epoch passes with every sample's error below `errorBound`.
/// A neuron's output is sigmoid(sum_k in_k * w_k - threshold), sigmoid(x) = 1 / (exp(-x) + 1).
/// A sample whose squared error reaches the bound moves every weight and threshold by its
/// neuron's error term d (o the output, t the target; learningRate 0.5, no momentum):
///   output neuron          d = (1 - o) o (o - t)
///   neuron k of layer l-1  d_k = (1 - out_k) out_k sum_n W[l][n][k] d_n, from the weights before the step
///   weight from input k    w = w - (learningRate * d) * in_k
///   threshold              th = learningRate * d + th
///
/// The fields are the network's whole state, in plain arrays the listings and files are read from.
class BpNetwork {
 public:
  /// Neurons per layer: the two inputs, hidden layers of 4, 4 and 2, and the single output.
  static constexpr std::array<int, kLayers> layerSizes = {2, 4, 4, 2, 1};

  /// Draws the 45 weights and thresholds as rand() / 32767.0 from the runtime generator seeded with
  /// `seed` (the program passes the calendar time), then builds the sample grid and its targets.
  explicit BpNetwork(std::uint32_t seed);

  static double sigmoid(double x) { return 1 / (exponential(-x) + 1); }
  static double targetFunction(double x1, double x2);
  static double squaredError(double a, double b);

  /// The network's output for sample (i, j); every neuron's output is left in `outputs`.
  double forward(int i, int j);
  /// Error terms of every neuron from `outputs`, the weights as they stand and targets[i][j].
  /// The input layer gets none: no weight update reads one.
  void computeDeltas(int i, int j);
  /// One gradient step on every weight and threshold from `deltas` and `outputs`.
  void updateWeights();

  /// One training step on sample (i, j): its squared error before the step, returned, and an
  /// update of every weight unless that error is below `errorBound`.
  double trainSample(int i, int j);
  /// One epoch as the method states it: trainSample on every sample in turn, i outer and j inner.
  /// Returns how many samples were below the bound; `lastError` gets the error of the last sample,
  /// (20, 20), and `largestError` the largest of the epoch. trainEpochBatched (batched_epoch.hpp)
  /// gives the same bits faster, and is what training runs where the largest error is not shown.
  int trainEpoch(double& lastError, double& largestError);
  /// Epochs until one of them updates nothing, or until `options.maxEpochs`. Every 1000th epoch
  /// writes a progress record to `console`, `allWeights`, `errorTrace` and the six per-epoch trace
  /// files it opens in `folder`; the end writes the final error line.
  TrainingOutcome train(std::ostream& console, std::ostream& allWeights, std::ostream& errorTrace,
                        const std::filesystem::path& folder, const TrainingOptions& options = {});

  /// W[l][j][k]: weight from neuron k of layer l-1 to neuron j of layer l, for k < layerSizes[l-1];
  /// W[l][j][layerSizes[l-1]] is that neuron's threshold, in a cell of its own. Row 0 is unused.
  double W[kLayers][kWidest][kWidest + 1] = {};
  double x1Values[kGridSize] = {};            // 0, 0.05, ..., 1
  double x2Values[kGridSize] = {};            // 1, 0.95, ..., 0
  double targets[kGridSize][kGridSize] = {};  // targetFunction(x1Values[i], x2Values[j]) / 3
  double outputs[kLayers][kWidest] = {};      // outputs[0] holds the inputs of the last pass
  double deltas[kLayers][kWidest] = {};
  double learningRate = 0.5;
  double errorBound = 0.0001;

 private:
  /// The largest squared error over all samples with the weights as they stand.
  double largestError();
  template <int L>
  void forwardLayer();
  template <int L>
  void backLayer();
  template <int L>
  void updateLayer();
};

/// Calls `visit(l, j, k, value)` for the 45 weights in listing order: layer 1 to 4, each neuron's
/// input weights and then its threshold.
template <typename Visit>
void forEachWeight(const BpNetwork& network, Visit visit) {
  constexpr auto& sizes = BpNetwork::layerSizes;
  for (int l = 1; l < kLayers; ++l)
    for (int j = 0; j < sizes[l]; ++j)
      for (int k = 0; k <= sizes[l - 1]; ++k) visit(l, j, k, network.W[l][j][k]);
}

}  // namespace neuronet
