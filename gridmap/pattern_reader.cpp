// A "%d" reader on a stream, kept byte by byte so that its failures match the C library's.
#include "pattern_reader.hpp"

#include <climits>
#include <istream>
#include <streambuf>

#include "common/characters.hpp"

namespace gridmap {

using common::isDigit;
using common::isSpace;

bool scanInt(std::istream& in, int& value) {
  std::streambuf* buffer = in.rdbuf();
  if (buffer == nullptr) return false;
  int ch = buffer->sgetc();
  while (isSpace(ch)) ch = buffer->snextc();
  bool negative = false;
  if (ch == '+' || ch == '-') {
    negative = ch == '-';
    ch = buffer->snextc();
  }
  if (!isDigit(ch)) return false;
  // Magnitude capped just past INT_MIN's, so a long run of digits cannot overflow.
  constexpr long long kCap = static_cast<long long>(INT_MAX) + 1;
  long long magnitude = 0;
  while (isDigit(ch)) {
    if (magnitude < kCap) magnitude = magnitude * 10 + (ch - '0');
    ch = buffer->snextc();
  }
  if (magnitude > kCap) magnitude = kCap;
  const long long signedValue = negative ? -magnitude : magnitude;
  value = signedValue > INT_MAX ? INT_MAX : static_cast<int>(signedValue);
  return true;
}

bool skipByteOrderMark(std::istream& in) {
  std::streambuf* buffer = in.rdbuf();
  if (buffer == nullptr) return false;
  constexpr int kMark[] = {0xEF, 0xBB, 0xBF};
  if (buffer->sgetc() != kMark[0]) return true;
  // From here on the stream cannot be read either way; only a whole mark lets the numbers through.
  for (int byte : kMark) {
    if (buffer->sgetc() != byte) return false;
    buffer->sbumpc();
  }
  return true;
}

void readPatternValues(std::istream& in, std::array<Pattern, kLetterCount>& patterns) {
  if (!skipByteOrderMark(in)) return;
  for (Pattern& pattern : patterns) {
    for (auto& row : pattern) {
      for (int& pixel : row) {
        int value = 0;
        if (scanInt(in, value)) pixel = value;
      }
    }
  }
}

}  // namespace gridmap
