// The training loop with its progress records, the weight listing and the result files.
#include <fstream>
#include <ostream>

#include "bp_network.hpp"
#include "common/files.hpp"
#include "texts.hpp"

namespace neuronet {

namespace {

constexpr char kListingSeparator[] = "          ";  // ten spaces after each listed weight
constexpr char kArraySeparator[] = "         ";     // nine spaces after each value of Array.txt

// The six files that record the course of training, one value per progress record.
struct EpochTraces {
  explicit EpochTraces(const std::filesystem::path& folder)
      : epochs(common::openOutputFile(folder / "Out_count.txt")),
        w200(common::openOutputFile(folder / "W[2][0][0].txt")),
        w211(common::openOutputFile(folder / "W[2][1][1].txt")),
        w100(common::openOutputFile(folder / "W[1][0][0].txt")),
        w110(common::openOutputFile(folder / "W[1][1][0].txt")),
        w301(common::openOutputFile(folder / "W[3][0][1].txt")) {}

  // Members close in reverse order of opening.
  common::OutputFile epochs, w200, w211, w100, w110, w301;
};

}  // namespace

void BpNetwork::train(std::ostream& console, std::ostream& allWeights, std::ostream& errorTrace,
                      const std::filesystem::path& folder) {
  EpochTraces traces(folder);
  double e = 0;
  for (long long epoch = 1;; ++epoch) {  // 64 bits: a run that never meets the bound runs on
    int met = trainEpoch(e);
    if (epoch % kProgressEvery == 0) {
      // The error of sample (20, 20) before its update, and the weights after the epoch.
      console << epoch << "      " << e << std::endl;
      traces.epochs << epoch << ',';
      errorTrace << e << ',';
      traces.w200 << W[2][0][0] << ',';
      traces.w211 << W[2][1][1] << ',';
      traces.w100 << W[1][0][0] << ',';
      traces.w110 << W[1][1][0] << ',';
      traces.w301 << W[3][0][1] << ',';
      forEachWeight(*this, [&](int l, int j, int k, double value) {
        allWeights << "W[" << l << "][" << j << "][" << k << "]=" << value << "  ";
      });
      allWeights << "\n\n";
    }
    if (met == kSamples) break;
  }
  console << e << std::endl;
}

void BpNetwork::printWeights(std::ostream& console) const {
  console << text::kTrainedWeights << std::endl;
  int lastLayer = 1;
  int lastNeuron = 0;
  forEachWeight(*this, [&](int l, int j, int, double value) {
    if (l != lastLayer || j != lastNeuron) console << std::endl;
    lastLayer = l;
    lastNeuron = j;
    console << value << kListingSeparator;
  });
  console << std::endl << std::endl << std::endl;
}

void BpNetwork::writeResults(const std::filesystem::path& folder) {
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

  // The estimate N = 3 * output and the exact value F side by side, i outer.
  for (int i = 0; i < kGridSize; ++i) {
    for (int j = 0; j < kGridSize; ++j) {
      double a = x1Values[i];
      double b = x2Values[j];
      x1 << a << ',';
      x2 << b << ',';
      result1 << 3 * forward(i, j) << ',';
      outX1 << a << ',';
      array << a << kArraySeparator;
      outX2 << b << ',';
      array << b << kArraySeparator;
      outNet << 3 * forward(i, j) << ',';
      array << targetFunction(a, b) << kArraySeparator;
      outExp << targetFunction(a, b) << ',';
      array << 3 * forward(i, j) << kArraySeparator << '\n';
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
      result2 << 3 * forward(i, j) << ',';
    }
    x11 << '\n';
    x22 << '\n';
    result2 << '\n';
  }

  forEachWeight(*this, [&](int, int, int, double value) { wEnd << value << ','; });
  // The streams close in reverse order of opening.
}

}  // namespace neuronet
