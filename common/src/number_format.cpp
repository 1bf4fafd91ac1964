// A num_put facet that formats doubles as usual, then widens their exponent to three digits.
#include "common/number_format.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <locale>
#include <string>
#include <string_view>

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

char* formatGeneral(double value, int precision, char* first, char* last) {
  // inf and nan as printf spells them; every finite value through to_chars, which is printf's %g.
  if (!std::isfinite(value)) {
    const int length = std::snprintf(first, static_cast<std::size_t>(last - first), "%g", value);
    return length >= 0 && length < last - first ? first + length : nullptr;
  }
  const auto [end, error] = std::to_chars(first, last, value, std::chars_format::general, precision);
  if (error != std::errc()) return nullptr;
  char* e = std::find(first, end, 'e');
  if (e == end) return end;
  char* digits = e + 2;  // after the exponent's sign, which %g always writes
  const std::ptrdiff_t missing = 3 - (end - digits);
  if (missing <= 0) return end;
  if (last - end < missing) return nullptr;
  std::copy_backward(digits, end, end + missing);
  std::fill(digits, digits + missing, '0');
  return end + missing;
}

void appendGeneral(std::string& text, double value, int precision) {
  char digits[kGeneralBytes];
  if (const char* end = formatGeneral(value, precision, digits, digits + sizeof digits)) {
    text.append(digits, static_cast<std::size_t>(end - digits));
  }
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
  // Formats like the classic num_put (the printf conversion its flags select), straight into a
  // buffer: a stream per number would cost more than all else a large report does.
  template <typename Floating>
  static iter_type format(iter_type out, std::ios_base& io, char fill, Floating v) {
    const std::ios_base::fmtflags flags = io.flags();
    constexpr auto kSpecial = std::ios_base::floatfield | std::ios_base::showpos | std::ios_base::showpoint |
                              std::ios_base::uppercase;
    if constexpr (sizeof(Floating) == sizeof(double)) {
      // The default general notation, by far the commonest: the shared core.
      if ((flags & kSpecial) == 0) {
        char text[kGeneralBytes];
        const int precision = io.precision() < 0 ? 6 : static_cast<int>(io.precision());
        if (const char* end = formatGeneral(v, precision, text, text + sizeof text)) {
          return pad(out, io, fill, std::string_view(text, static_cast<std::size_t>(end - text)));
        }
      }
    }
    const auto floatField = flags & std::ios_base::floatfield;
    const bool hex = floatField == (std::ios_base::fixed | std::ios_base::scientific);
    char conversionSpec[12];
    char* p = conversionSpec;
    *p++ = '%';
    if (flags & std::ios_base::showpos) *p++ = '+';
    if (flags & std::ios_base::showpoint) *p++ = '#';
    if (!hex) {
      *p++ = '.';
      *p++ = '*';
    }
    if constexpr (sizeof(Floating) != sizeof(double)) *p++ = 'L';
    char conversion = floatField == std::ios_base::fixed        ? 'f'
                      : floatField == std::ios_base::scientific ? 'e'
                      : hex                                     ? 'a'
                                                                : 'g';
    // As the classic num_put: uppercase applies to all but fixed notation ("inf" stays lower case).
    if ((flags & std::ios_base::uppercase) && conversion != 'f')
      conversion = static_cast<char>(conversion - 'a' + 'A');
    *p++ = conversion;
    *p = '\0';
    const int precision = io.precision() < 0 ? 6 : static_cast<int>(io.precision());

    char small[64];
    std::string text;
    const int length = hex ? std::snprintf(small, sizeof small, conversionSpec, v)
                           : std::snprintf(small, sizeof small, conversionSpec, precision, v);
    if (length < 0) return out;
    if (static_cast<std::size_t>(length) < sizeof small) {
      text.assign(small, static_cast<std::size_t>(length));
    } else {  // a long fixed number: 1e300 has 301 digits before the point
      text.resize(static_cast<std::size_t>(length) + 1);
      if (hex) {
        std::snprintf(text.data(), text.size(), conversionSpec, v);
      } else {
        std::snprintf(text.data(), text.size(), conversionSpec, precision, v);
      }
      text.resize(static_cast<std::size_t>(length));
    }
    if (!hex) text = widenExponent(std::move(text));  // hexfloat digits include 'e'
    return pad(out, io, fill, text);
  }

  // Applies io.width() with the stream's fill and adjustment, then resets the width.
  static iter_type pad(iter_type out, std::ios_base& io, char fill, std::string_view text) {
    const std::streamsize width = io.width();
    io.width(0);
    std::size_t padding = width > 0 && static_cast<std::size_t>(width) > text.size()
                              ? static_cast<std::size_t>(width) - text.size()
                              : 0;
    const auto adjust = io.flags() & std::ios_base::adjustfield;
    std::size_t split = 0;  // where the fill goes: before, inside (after the sign) or after the text
    if (adjust == std::ios_base::left) {
      split = text.size();
    } else if (adjust == std::ios_base::internal && !text.empty() && (text[0] == '-' || text[0] == '+')) {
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
