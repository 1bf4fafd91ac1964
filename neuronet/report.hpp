// What neuronet prints and writes: the progress records and trace files of a training, the final
// error line, the weight listing and the result files.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "bp_network.hpp"
#include "common/files.hpp"
#include "common/steps.hpp"

namespace neuronet {

/// The output of one training: a progress record every 1000 epochs on the console, the two
/// run-long trace streams and the six per-epoch trace files, which it opens in `folder` (in the
/// order "Out_count.txt", "W[2][0][0].txt", "W[2][1][1].txt", "W[1][0][0].txt", "W[1][1][0].txt",
/// "W[3][0][1].txt") and closes in reverse order. With `steps` on, each record and the end add a
/// line with the samples the epoch updated and its largest squared error.
class TrainingTraces {
 public:
  TrainingTraces(std::ostream& console, std::ostream& allWeights, std::ostream& errorTrace,
                 const std::filesystem::path& folder, common::Steps steps = {});

  /// The record of `epoch`: `e` is the error of its last sample, before that sample's update; the
  /// weights are those after the epoch.
  void writeProgress(long long epoch, double e, const BpNetwork& network, int updated, double largest);
  /// The final error line, `e` as for a record.
  void writeEnd(const TrainingOutcome& outcome, double e, int updated, double largest);

 private:
  void writeStep(long long epoch, int updated, double largest) const;

  std::ostream& console;
  std::ostream& allWeights;
  std::ostream& errorTrace;
  common::Steps steps;
  // Members close in reverse order of opening.
  common::OutputFile epochs, w200, w211, w100, w110, w301;
};

/// The weight listing: one line per neuron, its input weights and then its threshold.
void printWeights(const BpNetwork& network, std::ostream& console);

/// The thirteen result files in `folder`: the grid, the exact values F and the estimates N, each N
/// computed once by a forward pass of a copy of `network`.
void writeResults(const BpNetwork& network, const std::filesystem::path& folder);

}  // namespace neuronet
