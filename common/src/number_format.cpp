// A num_put facet that formats doubles as usual, then widens their exponent to three digits.
#include "common/number_format.hpp"

#include <cstddef>
#include <locale>
#include <sstream>

namespace common {

std::string widenExponent(std::string text) {
  const std::size_t e = text.find_first_of("eE");
  if (e == std::string::npos || e + 1 >= text.size()) return text;
  std::size_t digits = e + 1;
  if (text[digits] == '+' || text[digits] == '-') ++digits;
  std::size_t end = digits;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  if (end == digits) return text;  // not an exponent ("inf" has none, but be safe)
  const std::size_t count = end - digits;
  if (count < 3) text.insert(digits, 3 - count, '0');
  return text;
}

namespace {

class WideExponentNumPut : public std::num_put<char> {
 protected:
  iter_type do_put(iter_type out, std::ios_base& io, char fill, double v) const override {
    return format(out, io, fill, v);
  }
  iter_type do_put(iter_type out, std::ios_base& io, char fill, long double v) const override {
    return format(out, io, fill, v);
  }

 private:
  template <typename Floating>
  static iter_type format(iter_type out, std::ios_base& io, char fill, Floating v) {
    std::ostringstream plain;
    plain.imbue(std::locale::classic());  // the plain facet, or a global install would recurse
    plain.flags(io.flags());
    plain.precision(io.precision());
    plain << v;
    std::string text = plain.str();
    const auto floatField = io.flags() & std::ios_base::floatfield;
    if (floatField != (std::ios_base::fixed | std::ios_base::scientific)) {  // hexfloat has 'e' digits
      text = widenExponent(std::move(text));
    }
    return pad(out, io, fill, text);
  }

  // Applies io.width() with the stream's fill and adjustment, then resets the width.
  static iter_type pad(iter_type out, std::ios_base& io, char fill, const std::string& text) {
    const std::streamsize width = io.width();
    io.width(0);
    std::size_t padding = width > 0 && static_cast<std::size_t>(width) > text.size()
                              ? static_cast<std::size_t>(width) - text.size()
                              : 0;
    const auto adjust = io.flags() & std::ios_base::adjustfield;
    std::size_t split = 0;  // where the fill goes: before, inside (after the sign) or after the text
    if (adjust == std::ios_base::left) {
      split = text.size();
    } else if (adjust == std::ios_base::internal && !text.empty() &&
               (text[0] == '-' || text[0] == '+')) {
      split = 1;
    }
    for (std::size_t i = 0; i < split; ++i) *out++ = text[i];
    for (; padding > 0; --padding) *out++ = fill;
    for (std::size_t i = split; i < text.size(); ++i) *out++ = text[i];
    return out;
  }
};

}  // namespace

void useDefaultNumberFormat(std::ostream& out) {
  const auto& current = std::use_facet<std::num_put<char>>(out.getloc());
  if (dynamic_cast<const WideExponentNumPut*>(&current) != nullptr) return;  // installed already
  out.imbue(std::locale(out.getloc(), new WideExponentNumPut));
}

}  // namespace common
