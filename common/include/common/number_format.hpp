// The suite's default way of writing a double: %g with six significant digits and an exponent of
// at least three digits (1e+006, 3.2e-005), as the programs' home platform prints it.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace common {

/// Pads the exponent of a printf-style number to at least three digits: "1e+06" -> "1e+006",
/// "3.2E-05" -> "3.2E-005". Text without an exponent, or with three or more digits, is unchanged.
std::string widenExponent(std::string text);

/// Room that formatGeneral needs for a precision of up to 17 digits, sign and exponent included.
inline constexpr std::size_t kGeneralBytes = 32;

/// Writes `value` as printf's "%.*g" writes it with `precision` (6 in the default format), the
/// exponent widened as widenExponent does, into [first, last), and returns the end of the text; null
/// when it does not fit. The one core of the format, for the facet and for fast writers alike.
char* formatGeneral(double value, int precision, char* first, char* last);

/// Appends `value` to `text` as formatGeneral writes it (nothing when it would not fit).
void appendGeneral(std::string& text, double value, int precision);

/// Installs the number format on `out`: every double or long double written with operator<<
/// afterwards goes through widenExponent. Flags, precision, width and fill keep working as usual.
void useDefaultNumberFormat(std::ostream& out);

}  // namespace common
