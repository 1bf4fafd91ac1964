// PointVector: resizing and printing.
#include "point_vector.hpp"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>

namespace centroids {

void PointVector::resize(int d) {
  assert(d >= 0);
  values = std::make_unique<double[]>(static_cast<std::size_t>(d));  // value-initialised: 0.0
  dimension = d;
}

namespace {

// Whether `out` writes a double in general notation with six significant digits and no padding:
// then a coordinate is formatted here as the default number format does it (printf's %.6g, with
// the exponent widened to three digits), without the stream's facet, which costs more per number
// than all else of a large report.
bool generalSixDigits(const std::ostream& out) {
  const auto special = std::ios_base::floatfield | std::ios_base::showpos | std::ios_base::showpoint |
                       std::ios_base::uppercase;
  return (out.flags() & special) == 0 && out.precision() == 6 && out.width() == 0;
}

// Writes `v` as %.6g does, with an exponent of at least three digits (1e+006, 5e-005).
void writeGeneral(std::ostream& out, double v) {
  char text[40];
  char* end = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 6).ptr;
  char* e = std::find(text, end, 'e');
  if (e != end) {
    char* digits = e + 2;  // after the sign, which %g always writes
    const auto count = end - digits;
    if (count < 3) {
      std::copy_backward(digits, end, end + (3 - count));
      std::fill(digits, digits + (3 - count), '0');
      end += 3 - count;
    }
  }
  out.write(text, end - text);
}

}  // namespace

void printPoint(std::ostream& out, const PointVector& p) {
  const bool general = generalSixDigits(out);
  for (int i = 0; i < p.dimension; ++i) {
    if (i > 0) out << ',';
    if (general && std::isfinite(p.values[i])) {
      writeGeneral(out, p.values[i]);
    } else {
      out << p.values[i];  // other formats, and inf and nan, as the stream writes them
    }
  }
}

}  // namespace centroids
