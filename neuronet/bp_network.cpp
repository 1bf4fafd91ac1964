// Initialisation, forward and backward passes, and the training loop that drives them.
#include "bp_network.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/random.hpp"
#include "exponential.hpp"
#include "report.hpp"

namespace neuronet {

namespace {

// Relative half-width of the band around the error bound where pow itself decides.
constexpr double kPowTolerance = 1e-12;

}  // namespace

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

double BpNetwork::sigmoid(double x) { return 1 / (exponential(-x) + 1); }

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

template <int L>
void BpNetwork::forwardLayer(Batch& batch) const {
  constexpr int inputs = layerSizes[L - 1];
  // Each sample's sum is forwardLayer's, in its order; the sums of all samples come first (a loop
  // without calls, which the compiler may run two samples to an instruction), then the sigmoids.
  auto net = [&]<int... K>(int n, int b, std::integer_sequence<int, K...>) {
    return (0.0 + ... + (batch.outputs[L - 1][K][b] * W[L][n][K]));
  };
  for (int n = 0; n < layerSizes[L]; ++n) {
    double sums[kBatch];
    for (int b = 0; b < kBatch; ++b)
      sums[b] = net(n, b, std::make_integer_sequence<int, inputs>{}) - W[L][n][inputs];
    for (int b = 0; b < kBatch; ++b) batch.outputs[L][n][b] = sigmoid(sums[b]);
  }
}

void BpNetwork::forwardBatch(int first, Batch& batch) const {
  for (int b = 0, i = first / kGridSize, j = first % kGridSize; b < kBatch; ++b) {
    batch.outputs[0][0][b] = x1Values[i];
    batch.outputs[0][1][b] = x2Values[j];
    if (++j == kGridSize) {
      j = 0;
      ++i;
    }
  }
  forwardLayer<1>(batch);
  forwardLayer<2>(batch);
  forwardLayer<3>(batch);
  forwardLayer<4>(batch);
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
  double e = 0;
  trainStep(i, j, true, e);
  return e;
}

bool BpNetwork::trainStep(int i, int j, bool wantError, double& error) {
  double o = forward(i, j);
  if (isMet(o, targets[i][j], wantError, error)) return true;  // the error terms would go unused
  computeDeltas(i, j);
  updateWeights();
  return false;
}

bool BpNetwork::isMet(double o, double t, bool wantError, double& error) const {
  if (wantError) {
    error = squaredError(o, t);
    return error < errorBound;
  }
  // Only the comparison is needed. pow(d, 2) lies within a few units in the last place of the
  // rounded square d * d, so outside a narrow band around the bound the square decides alike.
  double d = o - t;
  double square = d * d;
  if (square < errorBound * (1 - kPowTolerance)) return true;
  if (square > errorBound * (1 + kPowTolerance)) return false;
  return squaredError(o, t) < errorBound;
}

// Each sample must see exactly the weights that the plain loop gives it. Late in training few
// samples update, so the passes of consecutive samples mostly use the same weights and are
// independent: kBatch of them are computed together (their exp calls overlap in the processor),
// then walked in order. At the first sample that updates, its update is applied and the batch ends
// there; the passes computed behind it with the old weights are discarded. Every pass that counts
// performs forward()'s operations in forward()'s order, so the results are the same bits. After an
// update the next sample takes the plain step, as do the last few of the epoch; a met one starts
// the next batch.
int BpNetwork::trainEpoch(double& lastError) {
  Batch batch;
  int met = 0;
  bool speculate = false;
  for (int first = 0; first < kSamples;) {
    if (!speculate || first + kBatch > kSamples) {
      const bool last = first == kSamples - 1;  // its error is reported
      speculate = trainStep(first / kGridSize, first % kGridSize, last, lastError);
      met += speculate;
      ++first;
      continue;
    }
    forwardBatch(first, batch);
    int b = 0;
    for (int i = first / kGridSize, j = first % kGridSize; b < kBatch; ++b) {
      const bool last = first + b == kSamples - 1;
      const bool sampleMet = isMet(batch.outputs[kLayers - 1][0][b], targets[i][j], last, lastError);
      if (!sampleMet || last) {
        // The sample's pass becomes the network's last one: for its update, or (for the last
        // sample) as the pass that `outputs` holds after the epoch.
        for (int l = 0; l < kLayers; ++l)
          for (int n = 0; n < layerSizes[l]; ++n) outputs[l][n] = batch.outputs[l][n][b];
      }
      if (!sampleMet) {
        computeDeltas(i, j);
        updateWeights();
        speculate = false;
        break;
      }
      ++met;
      if (++j == kGridSize) {
        j = 0;
        ++i;
      }
    }
    first += b < kBatch ? b + 1 : kBatch;
  }
  return met;
}

int BpNetwork::trainEpochPlain(double& lastError) {
  int met = 0;
  for (int i = 0; i < kGridSize; ++i)
    for (int j = 0; j < kGridSize; ++j) {
      const bool last = i == kGridSize - 1 && j == kGridSize - 1;  // its error is reported
      if (trainStep(i, j, last, lastError)) ++met;
    }
  return met;
}

int BpNetwork::trainEpochMeasured(double& lastError, double& largestError) {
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
    // The steps show an epoch's largest error, which the sample-by-sample loop measures.
    if (options.steps && (recorded || epoch == options.maxEpochs)) {
      met = trainEpochMeasured(e, largest);
    } else {
      met = trainEpoch(e);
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
