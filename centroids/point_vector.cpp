// PointVector: resizing and printing.
#include "point_vector.hpp"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace centroids {

void PointVector::resize(int d) {
  assert(d >= 0);
  values = std::make_unique<double[]>(static_cast<std::size_t>(d));  // value-initialised: 0.0
  dimension = d;
}

namespace {

// Formats `v` as printf's %.6g does, with an exponent of at least three digits (1e+006, 5e-005),
// as the default number format writes it; returns the end of the text. std::to_chars rather than
// the stream's facet, which costs more per number than all else of a large report. inf and nan
// go through snprintf, which the facet uses, so that they read as the stream writes them.
char* formatGeneral(double v, char* text, std::size_t size) {
  if (!std::isfinite(v)) return text + std::snprintf(text, size, "%.6g", v);
  char* end = std::to_chars(text, text + size, v, std::chars_format::general, 6).ptr;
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
  return end;
}

constexpr std::size_t kNumberBytes = 40;  // "-1.23457e-308" and the like fit many times over

}  // namespace

bool printsGeneralSixDigits(const std::ostream& out) {
  const auto special = std::ios_base::floatfield | std::ios_base::showpos | std::ios_base::showpoint |
                       std::ios_base::uppercase;
  return (out.flags() & special) == 0 && out.precision() == 6 && out.width() == 0;
}

void printPoint(std::ostream& out, const PointVector& p) {
  const bool general = printsGeneralSixDigits(out);
  for (int i = 0; i < p.dimension; ++i) {
    if (i > 0) out << ',';
    if (general && std::isfinite(p.values[i])) {
      char text[kNumberBytes];
      out.write(text, formatGeneral(p.values[i], text, sizeof text) - text);
    } else {
      out << p.values[i];  // other formats, and inf and nan, as the stream writes them
    }
  }
}

void appendPoint(std::string& text, const double* values, int dimension) {
  for (int i = 0; i < dimension; ++i) {
    if (i > 0) text += ',';
    char number[kNumberBytes];
    text.append(number, formatGeneral(values[i], number, sizeof number));
  }
}

}  // namespace centroids
