/*
 * Pins down how numbers are written: six significant digits by default, and exponents of at least
 * three digits. One table of values goes through a string stream and through a file from
 * openOutputFile, so both must give the same text. The two broad sweeps have no fixed texts; they
 * take what the plain stream or printf writes and pass it through widenExponent. That function
 * therefore has a table of its own, because a mistake in it would shift what the sweeps expect.
 */
#include "common/number_format.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <sstream>

#include "common/files.hpp"
#include "common/testing/support.hpp"

namespace {

struct FormatCase {
  double value;
  const char* text;
};

// Where the format switches, one line each: digits, trailing zeros, rounding up to a new digit
// count, and the exponent thresholds (below 1e-4, and 1e6 and above).
const FormatCase kCases[] = {
    {1.0, "1"},
    {0.0, "0"},
    {-0.0, "-0"},
    {2.0 / 3.0, "0.666667"},
    {20.0 / 3.0, "6.66667"},
    {-20.0 / 3.0, "-6.66667"},
    {0.05, "0.05"},
    {5e-5, "5e-005"},
    {3.2e-5, "3.2e-005"},
    {-3.2e-5, "-3.2e-005"},
    {1e-4, "0.0001"},
    {1e-5, "1e-005"},
    {0.00009999995, "0.0001"},
    {0.0000999994, "9.99994e-005"},
    {999999.0, "999999"},
    {999999.5, "1e+006"},
    {1e6, "1e+006"},
    {1234567.0, "1.23457e+006"},
    {-1234567.0, "-1.23457e+006"},
    {1e100, "1e+100"},
    {1.5e-300, "1.5e-300"},
    {123456.0, "123456"},
    {0.642857142857, "0.642857"},
};

// Takes a new stream for each value, so no flag, width or precision carries over from one case to
// the next.
std::string written(double value) {
  std::ostringstream out;
  common::useDefaultNumberFormat(out);
  out << value;
  return out.str();
}

}  // namespace

TEST(NumberFormat, DefaultFormatTable) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // The switch is decided after rounding: 999999.5 rounds to 1000000 at six digits, which needs
    // a seventh, so it prints as 1e+006, while 0.00009999995 rounds up to 0.0001 and loses its
    // exponent.
    EXPECT_EQ(written(c.value), c.text);
  }
}

TEST(NumberFormat, SameOnAFileStream) {
  common::testing::TempDir dir;
  const auto path = common::dataPath(dir.path(), {u8"numbers.txt"});
  {
    // The format is not installed here, so it has to come with the stream. The inner block closes
    // the file before it is read back.
    auto file = common::openOutputFile(path);
    for (const auto& c : kCases) file << c.value << '\n';
  }
  std::string expected;
  for (const auto& c : kCases) expected += std::string(c.text) + "\n";
  EXPECT_EQ(common::testing::readFile(path), common::testing::textLines(expected));
}

TEST(NumberFormat, KeepsIntegersBoolsAndFloats) {
  std::ostringstream out;
  common::useDefaultNumberFormat(out);
  out << 42 << ' ' << -7L << ' ' << true << ' ' << false << ' ' << 3.2e-5f << ' ' << 1e6L;
  EXPECT_EQ(out.str(), "42 -7 1 0 3.2e-005 1e+006");
}

TEST(NumberFormat, HonoursStreamSettings) {
  std::ostringstream out;
  common::useDefaultNumberFormat(out);
  out << std::fixed << std::setprecision(6) << 0.41 << '|' << 1e6 << '|';
  out << std::scientific << std::setprecision(2) << 12345.0 << '|' << std::uppercase << 1e-7 << '|';
  out << std::defaultfloat << std::nouppercase << std::setprecision(6);
  // Padding has to count the widened exponent: 1e+006 is six characters, so a width of 10 leaves
  // four spaces. Widening after padding would give eleven characters.
  out << std::setw(10) << 1e6 << '|' << std::left << std::setw(8) << 2.5 << '|';
  // Internal fill goes between sign and digits: -1e-005 has seven characters, so three zeros
  // follow the minus. The width lapses after one number, which leaves 7.5 unpadded.
  out << std::internal << std::setfill('0') << std::setw(10) << -1e-5 << '|' << 7.5;
  EXPECT_EQ(out.str(), "0.410000|1000000.000000|1.23e+004|1.00E-007|    1e+006|2.5     |-0001e-005|7.5");
}

// The facet must agree with the plain stream in everything but the exponent's width, for every
// combination of the flags a program may set.
TEST(NumberFormat, AgreesWithThePlainStreamApartFromTheExponent) {
  const double values[] = {0.0,   -0.0,           1.0, 0.5,          2.0 / 3.0, -1234567.891, 3.2e-5, 1e-300,
                           1e300, 123456789012.0, 0.1, 9.9999999e-5, 1.0 / 0.0, -1.0 / 0.0};
  const std::ios_base::fmtflags fields[] = {std::ios_base::fmtflags{}, std::ios_base::fixed,
                                            std::ios_base::scientific};
  const std::ios_base::fmtflags extras[] = {std::ios_base::fmtflags{}, std::ios_base::showpos,
                                            std::ios_base::showpoint, std::ios_base::uppercase};
  for (double value : values) {
    for (auto field : fields) {
      for (auto extra : extras) {
        // A negative precision counts as the default six, and 0 as one digit in the general
        // format; 40 asks for far more digits than a double needs.
        for (int precision : {-1, 0, 1, 6, 17, 40}) {
          std::ostringstream ours, plain;
          common::useDefaultNumberFormat(ours);
          for (std::ostringstream* s : {&ours, &plain}) {
            s->setf(field, std::ios_base::floatfield);
            s->setf(extra);
            s->precision(precision);
            *s << value << '|' << static_cast<long double>(value);
          }
          const std::string expected = plain.str();
          // widenExponent takes a single number, so the double and the long double are cut apart
          // at the bar and widened separately.
          const std::size_t bar = expected.find('|');
          SCOPED_TRACE(expected);
          EXPECT_EQ(ours.str(), common::widenExponent(expected.substr(0, bar)) + "|" +
                                    common::widenExponent(expected.substr(bar + 1)));
        }
      }
    }
  }
}

TEST(NumberFormat, InstallingTwiceIsHarmless) {
  std::ostringstream out;
  common::useDefaultNumberFormat(out);
  common::useDefaultNumberFormat(out);
  out << 1e6;
  EXPECT_EQ(out.str(), "1e+006");
}

TEST(WidenExponent, Table) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"1e+06", "1e+006"},  {"3.2E-05", "3.2E-005"}, {"1e+100", "1e+100"}, {"1e5", "1e005"},
      {"0.0001", "0.0001"}, {"inf", "inf"},          {"-nan", "-nan"},     {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(common::widenExponent(c.in), c.out);
  }
}

// The shared core against printf's %g itself, over every exponent a double has, at each precision a
// program uses; and a buffer too small gives null, not a cut number.
TEST(FormatGeneral, EqualsPrintfWithTheExponentWidened) {
  // A fixed start repeats the same values on each run. It must not be zero, since these shifts
  // would then yield zero forever.
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  const auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (int i = 0; i < 200000; ++i) {
    double value = 0;
    const std::uint64_t bits = next();
    std::memcpy(&value, &bits, sizeof value);
    // Even rounds give -1000.000 to 999.999 in thousandths: a remainder of 1002500 becomes 2.5, an
    // exact tie at precision 1. Odd rounds keep the raw bits, NaN and infinity included.
    if (i % 2 == 0) value = static_cast<double>(bits % 2000000) / 1000.0 - 1000.0;  // short decimals, ties
    for (int precision : {1, 6, 17}) {
      char expected[400];
      std::snprintf(expected, sizeof expected, "%.*g", precision, value);
      char text[common::kGeneralBytes];
      const char* end = common::formatGeneral(value, precision, text, text + sizeof text);
      // Stops the test here, since a null end must not reach the length computed below.
      ASSERT_NE(end, nullptr) << expected;
      ASSERT_EQ(std::string(text, static_cast<std::size_t>(end - text)), common::widenExponent(expected));
    }
  }
  char tight[5];
  EXPECT_EQ(common::formatGeneral(1234567.0, 6, tight, tight + sizeof tight), nullptr);  // 1.23457e+006
  EXPECT_EQ(common::formatGeneral(1e-5, 6, tight, tight + 5), nullptr);                  // 1e-005 is 6 bytes
  // Exactly as long as the text, which shows that no byte is needed for a terminating zero.
  char room[6];
  const char* end = common::formatGeneral(1e-5, 6, room, room + sizeof room);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(std::string(room, static_cast<std::size_t>(end - room)), "1e-005");
}
