// Initialisation, forward and backward passes, and the training loop that drives them.
#include "bp_network.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "batched_epoch.hpp"
#include "common/random.hpp"
#include "report.hpp"

namespace neuronet {

BpNetwork::BpNetwork(std::uint32_t seed) {
  // Weights and thresholds in listing order, each neuron's threshold drawn last.
  common::RuntimeRandom random;
  random.srand(seed);
  for (int l = 1; l < kLayers; ++l)
    for (int j = 0; j < layerSizes[l]; ++j)
      for (int k = 0; k <= layerSizes[l - 1]; ++k) W[l][j][k] = random.rand() / 32767.0;

  // The sample grid: x1 rises from 0 to 1, x2 falls from 1 to 0.
  for (int i = 0; i < kGridSize; ++i) {
    x1Values[i] = i * 0.05;
    x2Values[i] = 1.0 - i * 0.05;
  }
  for (int i = 0; i < kGridSize; ++i)
    for (int j = 0; j < kGridSize; ++j) {
      double value = targetFunction(x1Values[i], x2Values[j]);
      targets[i][j] = value / 3.0;
    }
}

double BpNetwork::targetFunction(double x1, double x2) { return std::pow(x1 - 1, 4) + 2 * std::pow(x2, 2); }

double BpNetwork::squaredError(double a, double b) { return std::pow(a - b, 2); }

// Layer sizes are compile-time constants: the forward pass is unrolled by folds over index
// sequences, the shorter backward and update loops by the compiler.

template <int L>
void BpNetwork::forwardLayer() {
  constexpr int inputs = layerSizes[L - 1];
  // One neuron: net = ((0 + in_0 w_0) + in_1 w_1) + ..., the left fold keeping that order.
  auto neuron = [&]<int... K>(int n, std::integer_sequence<int, K...>) {
    double net = (0.0 + ... + (outputs[L - 1][K] * W[L][n][K]));
    net = net - W[L][n][inputs];
    outputs[L][n] = sigmoid(net);
  };
  [&]<int... N>(std::integer_sequence<int, N...>) {
    (neuron(N, std::make_integer_sequence<int, inputs>{}), ...);
  }
  (std::make_integer_sequence<int, layerSizes[L]>{});
}

double BpNetwork::forward(int i, int j) {
  outputs[0][0] = x1Values[i];
  outputs[0][1] = x2Values[j];
  forwardLayer<1>();
  forwardLayer<2>();
  forwardLayer<3>();
  forwardLayer<4>();
  return outputs[4][0];
}

// Error terms of layer L-1 from those of layer L, through the weights between them.
template <int L>
void BpNetwork::backLayer() {
  for (int k = 0; k < layerSizes[L - 1]; ++k) {
    double sum = 0;
    for (int n = 0; n < layerSizes[L]; ++n) sum += W[L][n][k] * deltas[L][n];
    double out = outputs[L - 1][k];
    deltas[L - 1][k] = (1 - out) * out * sum;
  }
}

void BpNetwork::computeDeltas(int i, int j) {
  double o = outputs[4][0];
  deltas[4][0] = (1 - o) * o * (o - targets[i][j]);
  backLayer<4>();
  backLayer<3>();
  backLayer<2>();
}

template <int L>
void BpNetwork::updateLayer() {
  constexpr int inputs = layerSizes[L - 1];
  for (int n = 0; n < layerSizes[L]; ++n) {
    double step = learningRate * deltas[L][n];
    for (int k = 0; k < inputs; ++k) W[L][n][k] = W[L][n][k] - step * outputs[L - 1][k];
    // The threshold enters the net input with a minus sign, so its step is added.
    W[L][n][inputs] = step + W[L][n][inputs];
  }
}

void BpNetwork::updateWeights() {
  updateLayer<1>();
  updateLayer<2>();
  updateLayer<3>();
  updateLayer<4>();
}

double BpNetwork::trainSample(int i, int j) {
  const double e = squaredError(forward(i, j), targets[i][j]);
  if (e >= errorBound) {  // below the bound the weights stay as they are
    computeDeltas(i, j);
    updateWeights();
  }
  return e;
}

int BpNetwork::trainEpoch(double& lastError, double& largestError) {
  int met = 0;
  largestError = 0;
  for (int i = 0; i < kGridSize; ++i)
    for (int j = 0; j < kGridSize; ++j) {
      lastError = trainSample(i, j);
      largestError = std::max(largestError, lastError);
      if (lastError < errorBound) ++met;
    }
  return met;
}

double BpNetwork::largestError() {
  double largest = 0;
  for (int i = 0; i < kGridSize; ++i)
    for (int j = 0; j < kGridSize; ++j)
      largest = std::max(largest, squaredError(forward(i, j), targets[i][j]));
  return largest;
}

TrainingOutcome BpNetwork::train(std::ostream& console, std::ostream& allWeights, std::ostream& errorTrace,
                                 const std::filesystem::path& folder, const TrainingOptions& options) {
  TrainingTraces traces(console, allWeights, errorTrace, folder, options.steps);
  double e = 0;
  long long epoch = 0;  // 64 bits: a run that never meets the bound runs on
  int met = 0;
  double largest = 0;
  while (met < kSamples && (options.maxEpochs == 0 || epoch < options.maxEpochs)) {
    ++epoch;
    const bool recorded = epoch % kProgressEvery == 0;
    // The steps show an epoch's largest error, which only the plain epoch measures.
    if (options.steps && (recorded || epoch == options.maxEpochs)) {
      met = trainEpoch(e, largest);
    } else {
      met = trainEpochBatched(*this, e);
      // An epoch that updates nothing leaves the weights its samples saw.
      if (options.steps && met == kSamples) largest = largestError();
    }
    if (recorded) traces.writeProgress(epoch, e, *this, kSamples - met, largest);
  }
  const TrainingOutcome outcome{epoch, met == kSamples};
  traces.writeEnd(outcome, e, kSamples - met, largest);
  return outcome;
}

}  // namespace neuronet
