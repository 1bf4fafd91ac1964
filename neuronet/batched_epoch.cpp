// The batched epoch: forward passes of up to kBatch samples with the same weights, walked in order.
#include "batched_epoch.hpp"

#include <utility>

namespace neuronet {

namespace {

// Relative half-width of the band around the error bound where pow itself decides.
constexpr double kPowTolerance = 1e-12;

/// The outputs of kBatch consecutive samples, neuron by neuron, so that a layer's loop runs across
/// the samples and their exp calls are independent of one another.
struct Batch {
  double outputs[kLayers][kWidest][kBatch];
};

template <int L>
void forwardLayer(const BpNetwork& network, Batch& batch) {
  constexpr auto& sizes = BpNetwork::layerSizes;
  constexpr int inputs = sizes[L - 1];
  const auto& W = network.W;
  // Each sample's sum is forward()'s, in its order; the sums of all samples come first (a loop
  // without calls, which the compiler may run two samples to an instruction), then the sigmoids.
  auto net = [&]<int... K>(int n, int b, std::integer_sequence<int, K...>) {
    return (0.0 + ... + (batch.outputs[L - 1][K][b] * W[L][n][K]));
  };
  for (int n = 0; n < sizes[L]; ++n) {
    double sums[kBatch];
    for (int b = 0; b < kBatch; ++b)
      sums[b] = net(n, b, std::make_integer_sequence<int, inputs>{}) - W[L][n][inputs];
    for (int b = 0; b < kBatch; ++b) batch.outputs[L][n][b] = BpNetwork::sigmoid(sums[b]);
  }
}

/// Forward passes of samples first .. first + kBatch - 1 (in epoch order) into `batch`.
void forwardBatch(const BpNetwork& network, int first, Batch& batch) {
  for (int b = 0, i = first / kGridSize, j = first % kGridSize; b < kBatch; ++b) {
    batch.outputs[0][0][b] = network.x1Values[i];
    batch.outputs[0][1][b] = network.x2Values[j];
    if (++j == kGridSize) {
      j = 0;
      ++i;
    }
  }
  forwardLayer<1>(network, batch);
  forwardLayer<2>(network, batch);
  forwardLayer<3>(network, batch);
  forwardLayer<4>(network, batch);
}

/// Whether output `o` for target `t` is below the bound, as squaredError decides it. The squared
/// error itself is computed (into `error`) only when `wantError` asks for it.
bool isMet(const BpNetwork& network, double o, double t, bool wantError, double& error) {
  if (wantError) {
    error = BpNetwork::squaredError(o, t);
    return error < network.errorBound;
  }
  // Only the comparison is needed. pow(d, 2) lies within a few units in the last place of the
  // rounded square d * d, so outside a narrow band around the bound the square decides alike.
  const double d = o - t;
  const double square = d * d;
  if (square < network.errorBound * (1 - kPowTolerance)) return true;
  if (square > network.errorBound * (1 + kPowTolerance)) return false;
  return BpNetwork::squaredError(o, t) < network.errorBound;
}

/// BpNetwork::trainSample on sample (i, j), returning whether it was met; its error goes to
/// `error` only when `wantError` asks for it.
bool trainStep(BpNetwork& network, int i, int j, bool wantError, double& error) {
  const double o = network.forward(i, j);
  if (isMet(network, o, network.targets[i][j], wantError, error)) return true;
  network.computeDeltas(i, j);
  network.updateWeights();
  return false;
}

/// Walks the passes of `batch`, samples first .. first + kBatch - 1, in order, as trainStep would
/// take them. Returns how many were met before the first that updates (kBatch when none does);
/// that one's update is made.
int walkBatch(BpNetwork& network, int first, const Batch& batch, double& lastError) {
  int b = 0;
  for (int i = first / kGridSize, j = first % kGridSize; b < kBatch; ++b) {
    const bool last = first + b == kSamples - 1;  // its error is reported
    const bool met = isMet(network, batch.outputs[kLayers - 1][0][b], network.targets[i][j], last, lastError);
    if (!met || last) {
      // The sample's pass becomes the network's last one: for its update, or (for the last
      // sample) as the pass that `outputs` holds after the epoch.
      for (int l = 0; l < kLayers; ++l)
        for (int n = 0; n < BpNetwork::layerSizes[l]; ++n) network.outputs[l][n] = batch.outputs[l][n][b];
    }
    if (!met) {
      network.computeDeltas(i, j);
      network.updateWeights();
      break;
    }
    if (++j == kGridSize) {
      j = 0;
      ++i;
    }
  }
  return b;
}

}  // namespace

// Each sample must see exactly the weights that the plain epoch gives it. Late in training few
// samples update, so the passes of consecutive samples mostly use the same weights and are
// independent: kBatch of them are computed together (their exp calls overlap in the processor),
// then walked in order. At the first sample that updates, its update is applied and the batch ends
// there; the passes computed behind it with the old weights are discarded. Every pass that counts
// performs forward()'s operations in forward()'s order, so the results are the same bits. After an
// update the next sample takes a single step, as do the last few of the epoch; a met one starts
// the next batch.
int trainEpochBatched(BpNetwork& network, double& lastError) {
  Batch batch;
  int met = 0;
  bool speculate = false;  // the sample before was met, so a batch may follow
  for (int first = 0; first < kSamples;) {
    if (!speculate || first + kBatch > kSamples) {
      const bool last = first == kSamples - 1;  // its error is reported
      speculate = trainStep(network, first / kGridSize, first % kGridSize, last, lastError);
      met += speculate;
      ++first;
      continue;
    }
    forwardBatch(network, first, batch);
    const int walked = walkBatch(network, first, batch, lastError);
    met += walked;
    speculate = walked == kBatch;
    first += speculate ? kBatch : walked + 1;
  }
  return met;
}

}  // namespace neuronet
