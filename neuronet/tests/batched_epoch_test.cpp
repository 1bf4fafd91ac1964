// The batched epoch against the plain epoch it must equal: long trainings, updates wherever they
// fall in a batch, and errors at the bound where the batch decides without pow.
#include "batched_epoch.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "weight_helpers.hpp"

namespace neuronet {
namespace {

// Both epochs on copies of `network`: the same count, last error, weights and last pass.
void expectSameEpoch(const BpNetwork& network) {
  BpNetwork plain = network, batched = network;
  double plainError = -1, largest = 0, batchedError = -2;
  EXPECT_EQ(trainEpochBatched(batched, batchedError), plain.trainEpoch(plainError, largest));
  EXPECT_EQ(batchedError, plainError);
  EXPECT_EQ(weightList(batched), weightList(plain));
  EXPECT_EQ(0, std::memcmp(batched.outputs, plain.outputs, sizeof plain.outputs));
}

TEST(BatchedEpoch, GivesThePlainEpochsBitsForSixtyThousandEpochs) {
#ifdef SUITE_SANITIZED
  constexpr int kEpochs = 2000;  // the sanitizer build is some ten times slower
#else
  constexpr int kEpochs = 60000;  // from hundreds of updates an epoch down to a few
#endif
  BpNetwork plain(1766000003u), batched = plain;
  for (int epoch = 1; epoch <= kEpochs; ++epoch) {
    double e = -1, largest = 0, batchedError = -2;
    const int met = plain.trainEpoch(e, largest);
    ASSERT_EQ(trainEpochBatched(batched, batchedError), met) << "epoch " << epoch;
    ASSERT_EQ(batchedError, e) << "epoch " << epoch;
  }
  EXPECT_EQ(weightList(batched), weightList(plain));
  // The last pass, that of sample (20, 20), is left in `outputs` by both.
  EXPECT_EQ(0, std::memcmp(batched.outputs, plain.outputs, sizeof plain.outputs));
}

// Zero weights but the output threshold 3.7: every sample gives the same output o, about 0.024.
BpNetwork constantOutput(double& o) {
  BpNetwork network(1);
  setAllWeights(network, 0);
  network.W[4][0][2] = 3.7;
  o = network.forward(0, 0);
  return network;
}

TEST(BatchedEpoch, CountsEachSampleOnceWhereverTheUpdatesFall) {
  // With learning rate 0 an update changes no weight, so each sample keeps the error its target
  // gives it: (0.02)^2 = 0.0004 for the samples listed, which update, and (0.0099)^2 for the rest.
  struct {
    const char* what;
    std::vector<int> updating;  // samples in epoch order, i * 21 + j
  } cases[] = {
      {"none", {}},
      {"the first two, then inside and at the end of a batch", {0, 1, 7, 8, 9, 100}},
      {"the last two", {439, 440}},
      {"every third",
       [] {
         std::vector<int> every;
         for (int s = 0; s < kSamples; s += 3) every.push_back(s);
         return every;
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    double o = 0;
    BpNetwork network = constantOutput(o);
    network.learningRate = 0;
    for (int s = 0; s < kSamples; ++s) network.targets[s / kGridSize][s % kGridSize] = o - 0.0099;
    for (int s : c.updating) network.targets[s / kGridSize][s % kGridSize] = o - 0.02;
    const bool lastUpdates = !c.updating.empty() && c.updating.back() == kSamples - 1;
    double e = 0;
    EXPECT_EQ(trainEpochBatched(network, e), kSamples - static_cast<int>(c.updating.size()));
    EXPECT_EQ(e, std::pow(lastUpdates ? 0.02 : 0.0099, 2));
    EXPECT_EQ(network.W[4][0][2], 3.7);
  }
}

TEST(BatchedEpoch, DecidesTheBoundAsThePlainEpoch) {
  // The batch compares d * d with the bound and asks pow only within 1e-12 of it. The target o - d
  // gives every sample an error of about d^2: at the bound, either side of it, in the band and out.
  const double rootOfBound = 0.01;  // pow(0.01, 2) is 0.0001 exactly
  const double cases[] = {
      std::nextafter(rootOfBound, 0.0),
      rootOfBound,
      std::nextafter(rootOfBound, 1.0),
      rootOfBound * (1 - 1e-13),
      rootOfBound * (1 + 1e-13),  // inside the band: pow decides
      rootOfBound * (1 - 1e-11),
      rootOfBound * (1 + 1e-11),  // outside it: the square decides
      0.0099,
      0.0101,
  };
  for (double d : cases) {
    SCOPED_TRACE(testing::Message() << "d = " << d);
    double o = 0;
    BpNetwork network = constantOutput(o);
    for (auto& row : network.targets)
      for (double& t : row) t = o - d;
    expectSameEpoch(network);
  }
}

}  // namespace
}  // namespace neuronet
