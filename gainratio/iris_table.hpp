// The built-in Iris data set.
#pragma once

#include <array>

namespace gainratio {

constexpr int kSampleCount = 150;
constexpr int kIrisAttributeCount = 4;

/// A sample as stored: its number, sepal length, sepal width, petal length, petal width (cm) and
/// class code (1 setosa, 2 versicolor, 3 virginica).
using IrisRow = std::array<double, kIrisAttributeCount + 2>;

/// The 150 samples in the stored order of the UCI version (samples 35 and 38 both read 4.9, 3.1,
/// 1.5, 0.1), numbered 1 to 150 in column 0; 50 of each class, in blocks of classes 1, 2, 3.
extern const std::array<IrisRow, kSampleCount> kIrisTable;

}  // namespace gainratio
