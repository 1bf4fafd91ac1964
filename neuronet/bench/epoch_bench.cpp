// Benchmark driver for the training loop: the program's epoch, trainEpochBatched ("batched": forward
// passes of consecutive samples together), against the plain epoch it equals, BpNetwork::trainEpoch
// ("plain": trainSample on one sample after another).
//   neuronet_bench save SEED FIRST FILE         trains epochs 1 to FIRST-1 and saves the weights
//   neuronet_bench epochs LOOP FILE COUNT       loads saved weights and runs COUNT epochs of LOOP
//                                               (plain or batched) with callgrind's instrumentation
//                                               on (run under valgrind --tool=callgrind
//                                               --instr-atstart=no)
//   neuronet_bench train SEED...                trains each seed to the stop rule with both loops and
//                                               prints epochs, seconds and microseconds per epoch
//   neuronet_bench exp                          the time of an epoch's 11 x 441 calls of the
//                                               library's exp, without the rest
#include <valgrind/callgrind.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "batched_epoch.hpp"
#include "bp_network.hpp"

namespace {

using neuronet::BpNetwork;

int plainEpoch(BpNetwork& network, double& e) {
  double largest = 0;
  return network.trainEpoch(e, largest);
}

int batchedEpoch(BpNetwork& network, double& e) { return neuronet::trainEpochBatched(network, e); }

using Epoch = int (*)(BpNetwork&, double&);

Epoch loopNamed(const char* name) {
  if (std::strcmp(name, "plain") == 0) return plainEpoch;
  if (std::strcmp(name, "batched") == 0) return batchedEpoch;
  return nullptr;
}

// The weights are the network's whole trained state: the rest is the fixed grid and scratch values.
int saveWeights(std::uint32_t seed, long first, const char* file) {
  BpNetwork network(seed);
  double e = 0;
  for (long epoch = 1; epoch < first; ++epoch) neuronet::trainEpochBatched(network, e);
  std::FILE* out = std::fopen(file, "w");
  if (!out) return 1;
  for (auto& layer : network.W)
    for (auto& neuron : layer)
      for (double w : neuron) std::fprintf(out, "%a\n", w);
  return std::fclose(out) == 0 ? 0 : 1;
}

int measureEpochs(Epoch epoch, const char* file, long count) {
  BpNetwork network(0);
  std::FILE* in = std::fopen(file, "r");
  if (!in) return 1;
  for (auto& layer : network.W)
    for (auto& neuron : layer)
      for (double& w : neuron)
        if (std::fscanf(in, "%la", &w) != 1) return 1;
  std::fclose(in);
  double e = 0;
  int met = 0;
  CALLGRIND_START_INSTRUMENTATION;
  for (long n = 0; n < count; ++n) met = epoch(network, e);
  CALLGRIND_STOP_INSTRUMENTATION;
  std::printf("%ld epochs: %d samples met in the last, error %g\n", count, met, e);
  return 0;
}

// Seconds for the whole training of `seed` by `epoch`; `network` is left trained.
double timeTraining(std::uint32_t seed, Epoch epoch, long& epochs, double& e, BpNetwork& network) {
  auto start = std::chrono::steady_clock::now();
  network = BpNetwork(seed);
  epochs = 0;
  while (true) {
    ++epochs;
    if (epoch(network, e) == neuronet::kSamples) break;
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int compareTraining(std::uint32_t seed) {
  long plainEpochs = 0, batchedEpochs = 0;
  double plainError = 0, batchedError = 0;
  BpNetwork plain(seed), batched(seed);
  double plainSeconds = timeTraining(seed, plainEpoch, plainEpochs, plainError, plain);
  double batchedSeconds = timeTraining(seed, batchedEpoch, batchedEpochs, batchedError, batched);
  bool same = plainEpochs == batchedEpochs && plainError == batchedError &&
              std::memcmp(plain.W, batched.W, sizeof plain.W) == 0;
  std::printf(
      "seed %u: %ld epochs; plain %.2f s (%.2f us per epoch), batched %.2f s (%.2f us per epoch), "
      "ratio %.3f; weights %s\n",
      seed, plainEpochs, plainSeconds, plainSeconds / plainEpochs * 1e6, batchedSeconds,
      batchedSeconds / batchedEpochs * 1e6, batchedSeconds / plainSeconds, same ? "identical" : "DIFFERENT");
  return same ? 0 : 1;
}

int timeExp() {
  // Independent calls with arguments in the range the neurons see; the sum keeps them alive.
  constexpr long kEpochs = 20000;
  constexpr int kCalls = 11 * neuronet::kSamples;
  double sum = 0;
  auto start = std::chrono::steady_clock::now();
  for (long epoch = 0; epoch < kEpochs; ++epoch)
    for (int call = 0; call < kCalls; ++call) sum += std::exp(-8.0 + call * (16.0 / kCalls));
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "exp alone: %.2f ns per call, %.2f us per epoch (%d calls), %.2f s per 200,000 "
      "epochs (checksum %g)\n",
      seconds / (kEpochs * kCalls) * 1e9, seconds / kEpochs * 1e6, kCalls, seconds / kEpochs * 200000, sum);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "save") == 0)
    return saveWeights(static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)), std::atol(argv[3]),
                       argv[4]);
  if (argc == 5 && std::strcmp(argv[1], "epochs") == 0 && loopNamed(argv[2]))
    return measureEpochs(loopNamed(argv[2]), argv[3], std::atol(argv[4]));
  if (argc >= 3 && std::strcmp(argv[1], "train") == 0) {
    int status = 0;
    for (int a = 2; a < argc; ++a)
      status |= compareTraining(static_cast<std::uint32_t>(std::strtoul(argv[a], nullptr, 10)));
    return status;
  }
  if (argc == 2 && std::strcmp(argv[1], "exp") == 0) return timeExp();
  std::fprintf(
      stderr,
      "usage: neuronet_bench save SEED FIRST FILE | epochs plain|batched FILE COUNT | train SEED... | exp\n");
  return 2;
}
