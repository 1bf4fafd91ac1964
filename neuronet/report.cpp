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

/// The thirteen result files, opened in `folder` in this order; members close in reverse order.
struct ResultFiles {
  explicit ResultFiles(const std::filesystem::path& folder)
      : outX1(common::openOutputFile(folder / "Out_x1.txt")),
        outX2(common::openOutputFile(folder / "Out_x2.txt")),
        outNet(common::openOutputFile(folder / "Out_Net.txt")),
        outExp(common::openOutputFile(folder / "Out_Exp.txt")),
        wEnd(common::openOutputFile(folder / "W_End.txt")),
        qEnd(common::openOutputFile(folder / "Q_End.txt")),
        array(common::openOutputFile(folder / "Array.txt")),
        x1(common::openOutputFile(folder / "x1.txt")),
        x2(common::openOutputFile(folder / "x2.txt")),
        result1(common::openOutputFile(folder / "result1.txt")),
        x11(common::openOutputFile(folder / "x11.txt")),
        x22(common::openOutputFile(folder / "x22.txt")),
        result2(common::openOutputFile(folder / "result2.txt")) {}

  common::OutputFile outX1, outX2, outNet, outExp, wEnd, qEnd, array, x1, x2, result1, x11, x22, result2;
};

/// The first pass, i outer: x1, x2, the exact value F and the estimate N side by side.
void writeSideBySide(const BpNetwork& network, const Estimates& estimate, ResultFiles& files) {
  for (int i = 0; i < kGridSize; ++i) {
    for (int j = 0; j < kGridSize; ++j) {
      const double a = network.x1Values[i];
      const double b = network.x2Values[j];
      const double n = estimate[i][j];
      const double f = BpNetwork::targetFunction(a, b);
      files.x1 << a << ',';
      files.x2 << b << ',';
      files.result1 << n << ',';
      files.outX1 << a << ',';
      files.array << a << kArraySeparator;
      files.outX2 << b << ',';
      files.array << b << kArraySeparator;
      files.outNet << n << ',';
      files.array << f << kArraySeparator;
      files.outExp << f << ',';
      files.array << n << kArraySeparator << '\n';
    }
    files.outX1 << '\n';
    files.outX2 << '\n';
    files.x1 << '\n';
    files.x2 << '\n';
    files.result1 << '\n';
  }
}

/// The second pass, j outer: the grids of x1, x2 and N transposed.
void writeTransposed(const BpNetwork& network, const Estimates& estimate, ResultFiles& files) {
  for (int j = 0; j < kGridSize; ++j) {
    for (int i = 0; i < kGridSize; ++i) {
      files.x11 << network.x1Values[i] << ',';
      files.x22 << network.x2Values[j] << ',';
      files.result2 << estimate[i][j] << ',';
    }
    files.x11 << '\n';
    files.x22 << '\n';
    files.result2 << '\n';
  }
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
  ResultFiles files(folder);
  writeSideBySide(network, estimate, files);
  writeTransposed(network, estimate, files);
  forEachWeight(network, [&](int, int, int, double value) { files.wEnd << value << ','; });
  // files.qEnd stays empty.
}

}  // namespace neuronet
