// Unit tests of BpNetwork: initialisation, one forward/backward/update step worked by hand, the
// threshold cells, the stop comparison, and a stretch of training against an independent reference.
#include "bp_network.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <vector>

#include "batched_epoch.hpp"
#include "weight_helpers.hpp"

namespace neuronet {
namespace {

TEST(Initialisation, DrawsTheWeightsInListingOrder) {
  // From seed 1 the generator's first draws are 41, 18467, 6334, 26500: layer 1, neuron 0 takes the
  // first three (two weights, then the threshold), neuron 1 starts with the fourth.
  BpNetwork fromOne(1);
  EXPECT_EQ(fromOne.W[1][0][0], 41 / 32767.0);
  EXPECT_EQ(fromOne.W[1][0][1], 18467 / 32767.0);
  EXPECT_EQ(fromOne.W[1][0][2], 6334 / 32767.0);
  EXPECT_EQ(fromOne.W[1][1][0], 26500 / 32767.0);

  // All 45 against the generator's formula, written out here, for a seed of today's clock.
  std::uint32_t state = 1766400000u;
  BpNetwork network(state);
  std::vector<double> expected;
  for (int n = 0; n < 45; ++n) {
    state = state * 214013u + 2531011u;
    expected.push_back(static_cast<int>((state >> 16) & 0x7fff) / 32767.0);
  }
  EXPECT_EQ(weightList(network), expected);
  EXPECT_EQ(network.learningRate, 0.5);
  EXPECT_EQ(network.errorBound, 0.0001);
}

TEST(Initialisation, BuildsTheSampleGridAndItsTargets) {
  BpNetwork network(7);
  EXPECT_EQ(network.x1Values[0], 0.0);
  EXPECT_EQ(network.x1Values[10], 0.5);
  EXPECT_EQ(network.x1Values[20], 1.0);
  EXPECT_EQ(network.x2Values[0], 1.0);
  EXPECT_EQ(network.x2Values[10], 0.5);
  EXPECT_EQ(network.x2Values[20], 0.0);
  EXPECT_DOUBLE_EQ(network.x1Values[3], 0.15);
  EXPECT_DOUBLE_EQ(network.x2Values[3], 0.85);
  struct {
    int i, j;
    double target;  // ((x1 - 1)^4 + 2 x2^2) / 3
  } cases[] = {
      {0, 0, 1.0},                // x1 = 0, x2 = 1: (1 + 2) / 3
      {20, 20, 0.0},              // x1 = 1, x2 = 0
      {10, 10, 0.1875},           // x1 = x2 = 0.5: (0.0625 + 0.5) / 3
      {0, 20, 1.0 / 3},           // x1 = 0, x2 = 0
      {20, 0, 2.0 / 3},           // x1 = 1, x2 = 1
      {10, 0, (0.0625 + 2) / 3},  // x1 = 0.5, x2 = 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "sample (" << c.i << ", " << c.j << ")");
    EXPECT_DOUBLE_EQ(network.targets[c.i][c.j], c.target);
  }
}

TEST(Thresholds, EachHasACellOfItsOwn) {
  // Changing one neuron's threshold changes that one entry of the weight list and nothing else.
  BpNetwork network(99);
  const std::vector<double> before = weightList(network);
  int position = 0;
  for (int l = 1; l < kLayers; ++l)
    for (int j = 0; j < BpNetwork::layerSizes[l]; ++j) {
      position += BpNetwork::layerSizes[l - 1];  // the neuron's threshold follows its input weights
      SCOPED_TRACE(testing::Message() << "threshold of layer " << l << ", neuron " << j);
      BpNetwork changed = network;
      changed.W[l][j][BpNetwork::layerSizes[l - 1]] = 42.0;
      std::vector<double> expected = before;
      expected[position] = 42.0;
      EXPECT_EQ(weightList(changed), expected);
      ++position;
    }
  EXPECT_EQ(position, 45);
}

TEST(Sigmoid, MatchesItsFormula) {
  EXPECT_EQ(BpNetwork::sigmoid(0), 0.5);
  EXPECT_DOUBLE_EQ(BpNetwork::sigmoid(0.5), 0.6224593312018546);  // 1 / (e^-0.5 + 1)
  EXPECT_DOUBLE_EQ(BpNetwork::sigmoid(-2), 0.11920292202211755);  // 1 / (e^2 + 1)
  EXPECT_EQ(BpNetwork::squaredError(0.25, 0.5), 0.0625);
  EXPECT_EQ(BpNetwork::targetFunction(0, 1), 3.0);
}

// Every weight and threshold 0.5, sample (0, 0): inputs 0 and 1, target 1. By hand:
//   layer 1: net = 0 + 0.5 - 0.5 = 0, out 0.5;  layer 2: net = 4 * 0.25 - 0.5 = 0.5, out s(0.5);
//   layer 3: net = 4 * 0.5 s(0.5) - 0.5;  layer 4: net = 2 * 0.5 out3 - 0.5.
// deltas: d4 = (1 - o) o (o - 1), d3 = (1 - a3) a3 0.5 d4, d2 = (1 - a2) a2 (2 * 0.5 d3),
// d1 = (1 - a1) a1 (4 * 0.5 d2); new weight 0.5 - 0.5 d out, new threshold 0.5 d + 0.5.
TEST(OneStep, ForwardDeltasAndUpdateAsWorkedByHand) {
  BpNetwork network(1);
  setAllWeights(network, 0.5);
  const double a2 = 0.6224593312018546, a3 = 0.6780704945517833, o = 0.5444003609678377;
  EXPECT_DOUBLE_EQ(network.forward(0, 0), o);
  for (int n = 0; n < 4; ++n) EXPECT_EQ(network.outputs[1][n], 0.5);
  for (int n = 0; n < 4; ++n) EXPECT_DOUBLE_EQ(network.outputs[2][n], a2);
  for (int n = 0; n < 2; ++n) EXPECT_DOUBLE_EQ(network.outputs[3][n], a3);
  EXPECT_EQ(network.outputs[0][0], 0.0);
  EXPECT_EQ(network.outputs[0][1], 1.0);

  const double d4 = -0.11300174424981345, d3 = -0.012333626168739611, d2 = -0.002898447934560538,
               d1 = -0.001449223967280269;
  network.computeDeltas(0, 0);
  EXPECT_DOUBLE_EQ(network.deltas[4][0], d4);
  for (int n = 0; n < 2; ++n) EXPECT_DOUBLE_EQ(network.deltas[3][n], d3);
  for (int n = 0; n < 4; ++n) EXPECT_DOUBLE_EQ(network.deltas[2][n], d2);
  for (int n = 0; n < 4; ++n) EXPECT_DOUBLE_EQ(network.deltas[1][n], d1);
  const std::vector<double> unchanged = weightList(network);
  for (double w : unchanged) EXPECT_EQ(w, 0.5);  // the deltas change no weight

  network.updateWeights();
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(testing::Message() << "neuron " << n);
    EXPECT_EQ(network.W[1][n][0], 0.5);  // its input was 0
    EXPECT_DOUBLE_EQ(network.W[1][n][1], 0.5007246119836402);
    EXPECT_DOUBLE_EQ(network.W[1][n][2], 0.49927538801635984);
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(network.W[2][n][k], 0.5007246119836402);
    EXPECT_DOUBLE_EQ(network.W[2][n][4], 0.49855077603271974);
  }
  for (int n = 0; n < 2; ++n) {
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(network.W[3][n][k], 0.5038385903481437);
    EXPECT_DOUBLE_EQ(network.W[3][n][4], 0.4938331869156302);
  }
  EXPECT_DOUBLE_EQ(network.W[4][0][0], 0.5383115743043425);
  EXPECT_DOUBLE_EQ(network.W[4][0][1], 0.5383115743043425);
  EXPECT_DOUBLE_EQ(network.W[4][0][2], 0.44349912787509327);
}

TEST(OneStep, TrainSampleUpdatesUnlessTheErrorIsBelowTheBound) {
  BpNetwork network(1);
  setAllWeights(network, 0.5);
  EXPECT_DOUBLE_EQ(network.trainSample(0, 0), 0.20757103108623656);  // (o - 1)^2, o as above
  EXPECT_DOUBLE_EQ(network.W[4][0][2], 0.44349912787509327);         // and the update was made

  BpNetwork met(1);
  setAllWeights(met, 0.5);
  met.targets[0][0] = 0.5444003609678377;  // the output itself: error 0
  EXPECT_LT(met.trainSample(0, 0), met.errorBound);
  for (double w : weightList(met)) EXPECT_EQ(w, 0.5);
}

// All weights 0 but the output threshold 3.7: every sample gives the same output o, about 0.024.
// Each sample's target is set to o - d, so its error is pow(d, 2) exactly.
class ErrorAtTheBound : public testing::Test {
 protected:
  void SetUp() override {
    setAllWeights(network, 0);
    network.W[4][0][2] = 3.7;
    o = network.forward(0, 0);
  }
  void setTargets(double d) {
    for (auto& row : network.targets)
      for (double& t : row) t = o - d;
    ASSERT_EQ(o - network.targets[0][0], d);  // the subtraction is exact for these values
  }
  BpNetwork network{1};
  double o = 0;
};

TEST_F(ErrorAtTheBound, ExactlyTheBoundIsNotMetAndUpdates) {
  ASSERT_EQ(std::pow(0.01, 2), 0.0001);
  setTargets(0.01);
  EXPECT_EQ(network.trainSample(3, 4), 0.0001);
  EXPECT_NE(network.W[4][0][2], 3.7);
}

TEST_F(ErrorAtTheBound, AnEpochCountsOnlyErrorsBelowTheBound) {
  struct {
    double d;
    int met;  // samples met in one epoch
  } cases[] = {
      {std::nextafter(0.01, 0.0), kSamples},  // just below: nothing changes all epoch
      {0.01, 0},                              // exactly at the bound: the first sample updates
      {0.0099, kSamples},
      {0.0101, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "d = " << c.d);
    SetUp();
    setTargets(c.d);
    double e = 0, largest = 0;
    int met = network.trainEpoch(e, largest);
    if (c.met == kSamples) {
      EXPECT_EQ(met, kSamples);
      EXPECT_EQ(network.W[4][0][2], 3.7);
      EXPECT_EQ(e, std::pow(c.d, 2));  // the last sample's error, from unchanged weights
      EXPECT_EQ(largest, e);           // every sample's error
    } else {
      EXPECT_LT(met, kSamples);
      EXPECT_NE(network.W[4][0][2], 3.7);
    }
  }
}

// The reference bits below were made with the C library's exp as it runs on processors with fused
// multiply-add. Its other build differs in the last bit for about one argument in 1300 (this one
// among them), which after 1000 epochs moves the weights by some 2e-13 relative.
bool expAsInTheReference() {
  volatile double probe = 0x1.a7d0ea60286ep+1;  // volatile: no compile-time folding
  return std::exp(probe) == 0x1.b6a0c8c5434a3p+4;
}

// Training by the program's epoch, the batched one, compared with tests/reference/train_reference.py,
// an independent plain Python implementation of the same formulas (the printed hexadecimal values
// are exact): bit for bit where the library's exp is the reference's, else to 1e-10 relative.
TEST(Training, MatchesTheIndependentReference) {
  const bool exact = expAsInTheReference();
  if (!exact) std::cout << "this exp differs from the reference's: checking closeness only\n";
  struct {
    std::uint32_t seed;
    int epochs;
    double lastError;
    std::vector<double> weights;  // in listing order
  } cases[] = {
      {1766400000u,
       3,
       0x1.4d576e304e9e5p-5,
       {
           0x1.024973c8fb07fp-3, 0x1.ab8ef6d86712bp-4, 0x1.2b467df245ac0p-1, 0x1.37b4634ba415ep-3,
           0x1.d45f6dfbced12p-2, 0x1.3a715328b920cp-1, 0x1.7d439198733e2p-3, 0x1.2ff119a29b2ccp-3,
           0x1.9294c2d06ffcep-3, 0x1.4fc6924fdb087p-1, 0x1.8003ba3138315p-5, 0x1.8a1ac320351abp-2,
           0x1.08334ef80986cp-1, 0x1.d12f79ccce2cap-2, 0x1.366b0a484cd19p-1, 0x1.2cd8c809221cdp-1,
           0x1.a020768810b9fp-1, 0x1.4e0fc579a56b5p-1, 0x1.3b1e5d3b8cc43p-3, 0x1.9740c3d39255bp-2,
           0x1.a00531d4aa984p-2, 0x1.5c5e20b14b19ap-1, 0x1.27486f15d6c3bp-1, 0x1.9da6d08be41adp-3,
           0x1.9b471e114889fp-1, 0x1.bcfaa635d3e22p-1, 0x1.47c56ff6d6963p-1, 0x1.8ffb535577cdap-4,
           0x1.f4312e1839d9dp-2, 0x1.1709d7e989f11p-1, 0x1.e9c82ef0955d5p-1, 0x1.5873ba7674baap-1,
           0x1.bc7490b21fbd0p-4, 0x1.97a80ba4b1231p-1, 0x1.c6d3e53b715ccp-2, -0x1.e37c4de82e4b7p-5,
           0x1.6c458b2df4776p-1, 0x1.9acc956847ddfp-4, 0x1.66cc4c89cb0b8p-2, 0x1.e16351efd7d1ep-2,
           0x1.b033e4a9ce03ep-3, 0x1.4fa01605bdf23p-4, 0x1.fb11722723e1dp-2, -0x1.20a4cb9364af3p-2,
           0x1.7898e9b4fc961p+0,
       }},
      {1766000003u,
       1000,
       0x1.796aecd9b9536p-13,
       {
           0x1.c1090ff30364ep+0,  0x1.90f858556218ep+1,  0x1.90593a389e347p+1,  -0x1.389f2fdd776f3p+1,
           0x1.36a3a49ce73b8p-3,  -0x1.6eaf6b1f94529p-2, 0x1.a8a16fa419985p+1,  0x1.b606568f7cde0p-1,
           0x1.debfa72d3a15dp-3,  -0x1.0b2d43b56932bp-3, 0x1.4f01d8fd6a656p+1,  0x1.427748a0d9432p+1,
           0x1.4e291d86c22b0p+1,  0x1.52d7e248f67d1p+0,  -0x1.251f8ee158f8ep+1, 0x1.1cdd7bb2e6f54p+1,
           0x1.c10604c0ec4afp+0,  0x1.947e1115fad4fp+0,  0x1.b58abfbadaa28p+0,  -0x1.51c6ac98fe618p+0,
           0x1.092290a82053ep+0,  0x1.2663009369dd4p+0,  0x1.74ed18aaf59cfp+0,  0x1.08e326fb4c1c7p+0,
           -0x1.ed4afb9c162fap-1, 0x1.53fc21b2f3347p-1,  0x1.07bdc53ec0361p+0,  0x1.4979045ce9245p+1,
           0x1.4897737802613p+1,  -0x1.1ec1d4d84d9b6p+0, 0x1.7ebfb8a5e4543p+0,  0x1.4367a0aba78f4p-2,
           0x1.c95006212f656p+1,  0x1.9f6b8e77a89a7p+0,  0x1.150808e9a5ee0p+0,  0x1.41c6fce01843bp+0,
           0x1.1b96236f88276p+2,  0x1.398d366de0c34p+1,  0x1.216eb895ed33ap+1,  0x1.4c6afa8e8649fp+0,
           0x1.10240b542acd5p+2,  0x1.4a423b55ed600p+1,  0x1.501b86832cf2bp+2,  0x1.9627904c3c27dp+2,
           0x1.ca5067aedfa4ep+2,
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", " << c.epochs << " epochs");
    BpNetwork network(c.seed);
    double e = 0;
    for (int epoch = 0; epoch < c.epochs; ++epoch) trainEpochBatched(network, e);
    if (exact) {
      EXPECT_EQ(e, c.lastError);
      EXPECT_EQ(weightList(network), c.weights);
    } else {
      EXPECT_NEAR(e, c.lastError, 1e-10 * c.lastError);
      std::vector<double> weights = weightList(network);
      for (size_t w = 0; w < weights.size(); ++w)
        EXPECT_NEAR(weights[w], c.weights[w], 1e-10 * std::fabs(c.weights[w])) << "weight " << w;
    }
  }
}

}  // namespace
}  // namespace neuronet
