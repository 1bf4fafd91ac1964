// Tests of the printed and written output on networks with hand-set weights: the weight listing,
// the thirteen result files, a training that meets the stop rule in its first epoch, the epoch
// limit and the step lines.
#include "report.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "bp_network.hpp"
#include "common/number_format.hpp"
#include "common/steps.hpp"
#include "common/testing/support.hpp"

namespace neuronet {
namespace {

namespace fs = std::filesystem;
using common::testing::gbkToUtf8;
using common::testing::TempDir;

BpNetwork zeroWeights() {
  BpNetwork network(1);
  for (auto& layer : network.W)
    for (auto& neuron : layer)
      for (double& w : neuron) w = 0;
  return network;
}

TEST(WeightListing, OneLinePerNeuronThenTwoEmptyLines) {
  BpNetwork network(1);
  // W[l][j][k] = l + j / 10 + k / 100, so each value names its own cell.
  for (int l = 1; l < kLayers; ++l)
    for (int j = 0; j < BpNetwork::layerSizes[l]; ++j)
      for (int k = 0; k <= BpNetwork::layerSizes[l - 1]; ++k) network.W[l][j][k] = l + j / 10.0 + k / 100.0;
  std::ostringstream out;
  common::useDefaultNumberFormat(out);
  printWeights(network, out);
  const std::string s = "          ";  // ten spaces after every value
  const std::string expected =
      "训练后的权系数\n"
      "1" +
      s + "1.01" + s + "1.02" + s + "\n" + "1.1" + s + "1.11" + s + "1.12" + s + "\n" + "1.2" + s + "1.21" +
      s + "1.22" + s + "\n" + "1.3" + s + "1.31" + s + "1.32" + s + "\n" + "2" + s + "2.01" + s + "2.02" + s +
      "2.03" + s + "2.04" + s + "\n" + "2.1" + s + "2.11" + s + "2.12" + s + "2.13" + s + "2.14" + s + "\n" +
      "2.2" + s + "2.21" + s + "2.22" + s + "2.23" + s + "2.24" + s + "\n" + "2.3" + s + "2.31" + s + "2.32" +
      s + "2.33" + s + "2.34" + s + "\n" + "3" + s + "3.01" + s + "3.02" + s + "3.03" + s + "3.04" + s +
      "\n" + "3.1" + s + "3.11" + s + "3.12" + s + "3.13" + s + "3.14" + s + "\n" + "4" + s + "4.01" + s +
      "4.02" + s + "\n\n\n";
  EXPECT_EQ(gbkToUtf8(out.str()), expected);
}

TEST(ResultFiles, ZeroWeightsGiveTheReferenceFiles) {
  // Every output is sigmoid(0) = 0.5, so every estimate is 1.5; the expected files come from
  // tests/reference/results_reference.py.
  BpNetwork network = zeroWeights();
  TempDir dir;
  writeResults(network, dir.path());
  const auto written = common::testing::filesBelow(dir.path());
  auto expected = common::testing::filesBelow(fs::path(NEURONET_TEST_DATA) / "golden" / "zero_weights");
  ASSERT_EQ(expected.size(), 13u);
  for (auto& [name, text] : expected) text = common::testing::textLines(text);  // CR LF on Windows
  EXPECT_EQ(written, expected);
  EXPECT_EQ(written.at("Q_End.txt"), "");
}

TEST(ResultFiles, AFolderThatCannotBeWrittenLosesOnlyTheFiles) {
  BpNetwork network = zeroWeights();
  TempDir dir;
  EXPECT_NO_THROW(writeResults(network, dir.path() / "missing"));
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(Training, MetInTheFirstEpochWritesNoProgress) {
  // Zero weights give 0.5 for every sample; with every target 0.5 the first epoch updates nothing.
  BpNetwork network = zeroWeights();
  for (auto& row : network.targets)
    for (double& t : row) t = 0.5;
  TempDir dir;
  std::ostringstream console, allWeights, errorTrace;
  common::useDefaultNumberFormat(console);
  network.train(console, allWeights, errorTrace, dir.path());
  EXPECT_EQ(console.str(), "0\n");  // only the final error line
  EXPECT_EQ(allWeights.str(), "");
  EXPECT_EQ(errorTrace.str(), "");
  const std::map<fs::path, std::string> empty = {{"Out_count.txt", ""},  {"W[2][0][0].txt", ""},
                                                 {"W[2][1][1].txt", ""}, {"W[1][0][0].txt", ""},
                                                 {"W[1][1][0].txt", ""}, {"W[3][0][1].txt", ""}};
  EXPECT_EQ(common::testing::filesBelow(dir.path()), empty);

  // The same training with a folder that cannot be written still runs and prints.
  std::ostringstream again;
  common::useDefaultNumberFormat(again);
  network.train(again, allWeights, errorTrace, dir.path() / "missing");
  EXPECT_EQ(again.str(), "0\n");
}

// All weights 0 but the output threshold 3.7 give every sample the same output o; with learning
// rate 0 an update changes no weight, so every epoch repeats the first. `updatingRows` rows of
// samples get the target o - 0.02 (error 0.0004: they update), the others o - 0.0099 (error
// 9.801e-05, below the bound 0.0001).
BpNetwork constantErrors(int updatingRows) {
  BpNetwork network = zeroWeights();
  network.W[4][0][2] = 3.7;
  network.learningRate = 0;
  const double o = network.forward(0, 0);
  for (int i = 0; i < kGridSize; ++i)
    for (int j = 0; j < kGridSize; ++j) network.targets[i][j] = o - (i < updatingRows ? 0.02 : 0.0099);
  return network;
}

TEST(Training, StepsShowTheSamplesUpdatedAndTheLargestError) {
  struct {
    const char* what;
    int updatingRows;
    long long maxEpochs;
    const char* console;
  } cases[] = {
      {"met in the first epoch", 0, 0,
       "| epoch 1: 0 of 441 samples updated, largest squared error 9.801e-005\n"
       "| every sample below the bound: training ends\n"
       "9.801e-005\n"},
      {"ten rows (210 samples) update, stopped on a record", 10, 1000,
       "1000      9.801e-005\n"
       "| epoch 1000: 210 of 441 samples updated, largest squared error 0.0004\n"
       "| the epoch limit is reached: training stops\n"
       "9.801e-005\n"},
      {"every sample updates, stopped between records", 21, 3,
       "| epoch 3: 441 of 441 samples updated, largest squared error 0.0004\n"
       "| the epoch limit is reached: training stops\n"
       "0.0004\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BpNetwork network = constantErrors(c.updatingRows);
    TempDir dir;
    std::ostringstream console, allWeights, errorTrace;
    common::useDefaultNumberFormat(console);
    common::useDefaultNumberFormat(errorTrace);
    const TrainingOutcome outcome =
        network.train(console, allWeights, errorTrace, dir.path(), {c.maxEpochs, common::Steps(&console)});
    EXPECT_EQ(console.str(), c.console);
    EXPECT_EQ(outcome.boundMet, c.updatingRows == 0);
    EXPECT_EQ(outcome.epochs, c.maxEpochs == 0 ? 1 : c.maxEpochs);
    EXPECT_EQ(errorTrace.str(), c.maxEpochs == 1000 ? "9.801e-005," : "");
  }
}

TEST(Training, StopsAtTheEpochLimitOnlyIfTheBoundIsNotMet) {
  // The bound met in epoch 1 ends the training there, whatever the limit.
  for (long long limit : {0LL, 1LL, 5LL}) {
    BpNetwork network = constantErrors(0);
    TempDir dir;
    std::ostringstream console, allWeights, errorTrace;
    const TrainingOutcome outcome = network.train(console, allWeights, errorTrace, dir.path(), {limit, {}});
    EXPECT_TRUE(outcome.boundMet) << "limit " << limit;
    EXPECT_EQ(outcome.epochs, 1) << "limit " << limit;
  }
  BpNetwork network = constantErrors(1);
  TempDir dir;
  std::ostringstream console, allWeights, errorTrace;
  const TrainingOutcome outcome = network.train(console, allWeights, errorTrace, dir.path(), {2500, {}});
  EXPECT_FALSE(outcome.boundMet);
  EXPECT_EQ(outcome.epochs, 2500);
  EXPECT_EQ(common::testing::readTextFile(dir.path() / "Out_count.txt"), "1000,2000,");
}

}  // namespace
}  // namespace neuronet
