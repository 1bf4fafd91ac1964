// Writing a product's factors as fractions, and telling apart products that print alike.
#include "product_steps.hpp"

#include <ostream>

#include "common/near_tie.hpp"
#include "common/number_format.hpp"

namespace probtally {

namespace {

/// The factor as it enters the product line: its fraction, or 0 for 0/0.
std::string productTerm(const StepFactor& factor) {
  if (factor.denominator == 0) return "0";
  return std::to_string(factor.numerator) + "/" + std::to_string(factor.denominator);
}

/// One factor's line: its key, how its fraction is made, the fraction and its value.
void showFactor(const common::Steps& steps, const StepFactor& factor) {
  std::ostream& line = steps.line() << "    P(" << factor.key << ')';
  if (factor.leftOut) {
    line << ": left out, the value is missing\n";
    return;
  }
  line << " = ";
  if (const std::optional<Smoothing>& s = factor.smoothing) {
    // With count 0, 5 rows and 3 values the line reads (0 + 1)/(5 + 3) = 1/8 = 0.125; for a value
    // never seen it reads (0 + 1)/(5 + 3 + 1) = 1/9 = 0.111111.
    line << '(' << s->count << " + 1)/(" << s->rows << " + " << s->values << (factor.unseen ? " + 1)" : ")")
         << " = ";
  }
  if (factor.denominator == 0) {
    line << "0/0, taken as 0";
  } else {
    line << factor.numerator << '/' << factor.denominator << " = " << factor.value;
  }
  // What the fraction needs said: a value never seen, rows of the class that lack the attribute.
  std::string note = factor.unseen ? "a value the training never saw" : "";
  if (factor.classRows != 0) {
    // A smoothed denominator also contains the number of values, so the rows that know the
    // attribute come from the smoothing; unsmoothed, the denominator is that number itself.
    const std::uint64_t known = factor.smoothing ? factor.smoothing->rows : factor.denominator;
    note += (note.empty() ? "" : "; ") + std::string(factor.attribute) + " known in " +
            std::to_string(known) + " of the " + std::to_string(factor.classRows) + " rows of " +
            std::string(factor.classValue);
  }
  if (!note.empty()) line << " (" << note << ')';
  line << '\n';
}

}  // namespace

StepFactor plainFactor(std::string_view key, std::uint64_t numerator, std::uint64_t denominator,
                       double value) {
  // The other members keep their defaults, no smoothing and classRows 0, so showFactor prints the
  // fraction without a note.
  StepFactor factor;
  factor.key = key;
  factor.numerator = numerator;
  factor.denominator = denominator;
  factor.value = value;
  return factor;
}

void showProduct(const common::Steps& steps, std::string_view classValue,
                 const std::vector<StepFactor>& factors, double product) {
  steps.line() << "  class " << classValue << ":\n";
  for (const StepFactor& factor : factors) showFactor(steps, factor);
  std::ostream& line = steps.line() << "    product = ";
  bool first = true;
  for (const StepFactor& factor : factors) {
    // Skipped before `first` is cleared, so a missing value at the front leaves no stray " x ".
    if (factor.leftOut) continue;
    line << (first ? "" : " x ") << productTerm(factor);
    first = false;
  }
  // The product is the caller's own value, not worked out again from the fractions, so rounding in
  // the multiplication shows as it happened.
  line << " = " << product << '\n';
}

std::string nearTieNote(double chosen, std::string_view otherClass, double other) {
  // Equal products are a tie, which showChoice reports itself; this test also silences the chosen
  // class when it is compared with itself. The text calls `chosen` the larger, so the caller must
  // pass the greatest product.
  if (chosen == other || !common::printAlike(chosen, other)) return {};
  return "equal to six digits to " + std::string(otherClass) + "'s: " + common::fullDigits(chosen) +
         " against " + common::fullDigits(other) + ", the larger by " +
         std::to_string(common::ulpDistance(chosen, other)) + " ulp wins";
}

void showChoice(const common::Steps& steps, const std::vector<std::string_view>& classValues,
                const std::vector<double>& products, std::optional<std::size_t> chosen) {
  std::ostream& line = steps.line() << "  chosen: ";
  if (!chosen) {
    line << "none, every product is 0\n";
    return;
  }
  // `chosen` indexes both vectors, so products and classValues must list the classes in the same
  // order.
  const double max = products[*chosen];
  std::size_t ties = 0;
  // The comparison is exact and counts the chosen product too, so a tie begins at 2.
  for (const double product : products) ties += product == max ? 1 : 0;
  line << classValues[*chosen] << ", the largest product"
       << (ties > 1 ? " (a tie goes to the class first in byte order)" : "");
  for (std::size_t c = 0; c < products.size(); ++c) {
    if (const std::string note = nearTieNote(max, classValues[c], products[c]); !note.empty()) {
      line << "; " << note;
    }
  }
  line << '\n';
}

}  // namespace probtally
