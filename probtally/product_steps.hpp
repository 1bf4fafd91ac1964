// The --steps lines of a naive Bayes product, in a form a learner checks with a calculator: each
// factor as the fraction of counts it is, with its value; the product of those fractions; the
// class chosen, with products that print alike told apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/steps.hpp"

namespace probtally {

/// Add-one smoothing behind a factor: (count + 1) / (rows + values [+ 1 for a value never seen]).
struct Smoothing {
  std::uint64_t count = 0;   // the rows of the class with the value
  std::uint64_t rows = 0;    // the rows of the class that know the attribute
  std::uint64_t values = 0;  // the values the attribute takes in the training rows
};

/// One factor P(key) of a product: numerator / denominator, the counts it comes from, and the
/// quotient as the product uses it. A missing value is left out of the product.
struct StepFactor {
  std::string key;  // "Outlook=Sunny|Play=no"
  std::uint64_t numerator = 0;
  std::uint64_t denominator = 0;
  double value = 0.0;
  std::optional<Smoothing> smoothing;  // with --laplace, what numerator and denominator are made of
  std::uint64_t classRows = 0;         // the rows of the class, when not all of them know the
                                       // attribute (the others have it missing); else 0
  std::string_view attribute = {};     // the attribute's title, for that note
  std::string_view classValue = {};
  bool unseen = false;   // a value the training never saw (smoothed, it counts as one value more)
  bool leftOut = false;  // a missing value: no factor
};

/// A factor that is the plain fraction numerator / denominator, of value `value`.
StepFactor plainFactor(std::string_view key, std::uint64_t numerator, std::uint64_t denominator,
                       double value);

/// Writes "  class c:", a line per factor ("    P(key) = 3/5 = 0.6"), then the product line
/// ("    product = 5/14 x 3/5 = 0.214286"), each as a step line.
void showProduct(const common::Steps& steps, std::string_view classValue,
                 const std::vector<StepFactor>& factors, double product);

/// "" when `chosen` and `other` differ at six significant digits or are equal; else the note that
/// tells them apart: "equal to six digits to b's: 0.20000000000000001 against
/// 0.19999999999999998, the larger by 1 ulp wins".
std::string nearTieNote(double chosen, std::string_view otherClass, double other);

/// Writes the step line of the choice among `products` (one per class of `classValues`, in the
/// order they were compared): the class chosen and why, a tie and any product that prints like the
/// chosen one; "none, every product is 0" without a choice.
void showChoice(const common::Steps& steps, const std::vector<std::string_view>& classValues,
                const std::vector<double>& products, std::optional<std::size_t> chosen);

}  // namespace probtally
