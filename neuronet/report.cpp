// The progress records of a training and its trace files, the weight listing and the result files.
#include "report.hpp"

#include <array>
#include <ostream>

#include "texts.hpp"

namespace neuronet {

namespace {

constexpr char kProgressSeparator[] = "      ";     // six spaces between epoch and error
constexpr char kListingSeparator[] = "          ";  // ten spaces after each listed weight
constexpr char kArraySeparator[] = "         ";     // nine spaces after each value of Array.txt

/// N(i, j) = 3 * the network's output for sample (i, j).
using Estimates = std::array<std::array<double, kGridSize>, kGridSize>;

/// Every sample's estimate, by the forward passes of `network`, a copy: they overwrite its
/// `outputs`.
Estimates estimates(BpNetwork network) {
  Estimates estimate;
  for (int i = 0; i < kGridSize; ++i)
    for (int j = 0; j < kGridSize; ++j) estimate[i][j] = 3 * network.forward(i, j);
  return estimate;
}

}  // namespace

TrainingTraces::TrainingTraces(std::ostream& console, std::ostream& allWeights, std::ostream& errorTrace,
                               const std::filesystem::path& folder, common::Steps steps)
    : console(console),
      allWeights(allWeights),
      errorTrace(errorTrace),
      steps(steps),
      epochs(common::openOutputFile(folder / "Out_count.txt")),
      w200(common::openOutputFile(folder / "W[2][0][0].txt")),
      w211(common::openOutputFile(folder / "W[2][1][1].txt")),
      w100(common::openOutputFile(folder / "W[1][0][0].txt")),
      w110(common::openOutputFile(folder / "W[1][1][0].txt")),
      w301(common::openOutputFile(folder / "W[3][0][1].txt")) {}

void TrainingTraces::writeProgress(long long epoch, double e, const BpNetwork& network, int updated,
                                   double largest) {
  const auto& W = network.W;
  console << epoch << kProgressSeparator << e << std::endl;
  writeStep(epoch, updated, largest);
  epochs << epoch << ',';
  errorTrace << e << ',';
  w200 << W[2][0][0] << ',';
  w211 << W[2][1][1] << ',';
  w100 << W[1][0][0] << ',';
  w110 << W[1][1][0] << ',';
  w301 << W[3][0][1] << ',';
  forEachWeight(network, [&](int l, int j, int k, double value) {
    allWeights << "W[" << l << "][" << j << "][" << k << "]=" << value << "  ";
  });
  allWeights << "\n\n";
}

void TrainingTraces::writeEnd(const TrainingOutcome& outcome, double e, int updated, double largest) {
  if (steps) {
    // A record's epoch has had its line.
    if (outcome.epochs % kProgressEvery != 0) writeStep(outcome.epochs, updated, largest);
    if (outcome.boundMet)
      steps.line() << "every sample below the bound: training ends\n";
    else
      steps.line() << "the epoch limit is reached: training stops\n";
  }
  console << e << std::endl;
}

void TrainingTraces::writeStep(long long epoch, int updated, double largest) const {
  if (steps)
    steps.line() << "epoch " << epoch << ": " << updated << " of " << kSamples
                 << " samples updated, largest squared error " << largest << '\n';
}

void printWeights(const BpNetwork& network, std::ostream& console) {
  console << text::kTrainedWeights << std::endl;
  int lastLayer = 1;
  int lastNeuron = 0;
  forEachWeight(network, [&](int l, int j, int, double value) {
    if (l != lastLayer || j != lastNeuron) console << std::endl;
    lastLayer = l;
    lastNeuron = j;
    console << value << kListingSeparator;
  });
  console << std::endl << std::endl << std::endl;
}

void writeResults(const BpNetwork& network, const std::filesystem::path& folder) {
  const Estimates estimate = estimates(network);
  const auto& x1Values = network.x1Values;
  const auto& x2Values = network.x2Values;
  auto open = [&](const char* name) { return common::openOutputFile(folder / name); };
  auto outX1 = open("Out_x1.txt");
  auto outX2 = open("Out_x2.txt");
  auto outNet = open("Out_Net.txt");
  auto outExp = open("Out_Exp.txt");
  auto wEnd = open("W_End.txt");
  auto qEnd = open("Q_End.txt");  // stays empty
  auto array = open("Array.txt");
  auto x1 = open("x1.txt");
  auto x2 = open("x2.txt");
  auto result1 = open("result1.txt");
  auto x11 = open("x11.txt");
  auto x22 = open("x22.txt");
  auto result2 = open("result2.txt");

  // The estimate N and the exact value F side by side, i outer.
  for (int i = 0; i < kGridSize; ++i) {
    for (int j = 0; j < kGridSize; ++j) {
      const double a = x1Values[i];
      const double b = x2Values[j];
      const double n = estimate[i][j];
      const double f = BpNetwork::targetFunction(a, b);
      x1 << a << ',';
      x2 << b << ',';
      result1 << n << ',';
      outX1 << a << ',';
      array << a << kArraySeparator;
      outX2 << b << ',';
      array << b << kArraySeparator;
      outNet << n << ',';
      array << f << kArraySeparator;
      outExp << f << ',';
      array << n << kArraySeparator << '\n';
    }
    outX1 << '\n';
    outX2 << '\n';
    x1 << '\n';
    x2 << '\n';
    result1 << '\n';
  }

  // The same surface transposed: j outer.
  for (int j = 0; j < kGridSize; ++j) {
    for (int i = 0; i < kGridSize; ++i) {
      x11 << x1Values[i] << ',';
      x22 << x2Values[j] << ',';
      result2 << estimate[i][j] << ',';
    }
    x11 << '\n';
    x22 << '\n';
    result2 << '\n';
  }

  forEachWeight(network, [&](int, int, int, double value) { wEnd << value << ','; });
  // The streams close in reverse order of opening.
}

}  // namespace neuronet
