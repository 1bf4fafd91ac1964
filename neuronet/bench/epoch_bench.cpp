// Benchmark driver for the training loop.
//   neuronet_bench save SEED FIRST FILE      trains epochs 1 to FIRST-1 and saves the weights
//   neuronet_bench epochs FILE COUNT         loads saved weights and runs COUNT epochs with
//                                            callgrind's instrumentation on (run under
//                                            valgrind --tool=callgrind --instr-atstart=no)
//   neuronet_bench train SEED...             trains each seed to the stop rule and prints epochs,
//                                            seconds and microseconds per epoch
//   neuronet_bench exp                       the floor under an epoch: the time of its 11 x 441
//                                            calls of the library's exp, without the rest
#include <valgrind/callgrind.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bp_network.hpp"

namespace {

using neuronet::BpNetwork;

// The weights are the network's whole trained state: the rest is the fixed grid and scratch values.
int saveWeights(std::uint32_t seed, long first, const char* file) {
  BpNetwork network(seed);
  double e = 0;
  for (long epoch = 1; epoch < first; ++epoch) network.trainEpoch(e);
  std::FILE* out = std::fopen(file, "w");
  if (!out) return 1;
  for (auto& layer : network.W)
    for (auto& neuron : layer)
      for (double w : neuron) std::fprintf(out, "%a\n", w);
  return std::fclose(out) == 0 ? 0 : 1;
}

int measureEpochs(const char* file, long count) {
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
  for (long epoch = 0; epoch < count; ++epoch) met = network.trainEpoch(e);
  CALLGRIND_STOP_INSTRUMENTATION;
  std::printf("%ld epochs: %d samples met in the last, error %g\n", count, met, e);
  return 0;
}

int timeTraining(std::uint32_t seed) {
  auto start = std::chrono::steady_clock::now();
  BpNetwork network(seed);
  double e = 0;
  long epochs = 0;
  while (true) {
    ++epochs;
    if (network.trainEpoch(e) == neuronet::kSamples) break;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("seed %u: %ld epochs, %.2f s, %.2f us per epoch, last error %g\n", seed, epochs, seconds,
              seconds / epochs * 1e6, e);
  return 0;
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
  if (argc == 4 && std::strcmp(argv[1], "epochs") == 0) return measureEpochs(argv[2], std::atol(argv[3]));
  if (argc >= 3 && std::strcmp(argv[1], "train") == 0) {
    for (int a = 2; a < argc; ++a)
      timeTraining(static_cast<std::uint32_t>(std::strtoul(argv[a], nullptr, 10)));
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "exp") == 0) return timeExp();
  std::fprintf(stderr,
               "usage: neuronet_bench save SEED FIRST FILE | epochs FILE COUNT | train SEED... | exp\n");
  return 2;
}
