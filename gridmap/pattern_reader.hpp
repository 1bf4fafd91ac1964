// Reading the 910 integers of a pattern file.
#pragma once

#include <array>
#include <iosfwd>

#include "letter_map.hpp"

namespace gridmap {

/// One C-style "%d" conversion from `in`: skips white space, then takes an optional sign and the
/// digits after it. Returns false and stores nothing when no digit follows; a sign is consumed
/// then, any other character stays in the stream, so every later read stops on it too. A number
/// beyond the range of int is read as the nearest int (INT_MAX or INT_MIN).
bool scanInt(std::istream& in, int& value);

/// Skips a UTF-8 byte-order mark (EF BB BF) at the current position, as some editors save one at
/// the start of a file. Returns false when the stream starts with 0xEF but not with a whole mark:
/// that byte is no white space, sign or digit, so no number could be read from the stream.
bool skipByteOrderMark(std::istream& in);

/// Reads up to 26 x 7 x 5 integers into `patterns`, pattern after pattern, row after row, after a
/// byte-order mark if there is one; line breaks carry no meaning. A read that fails leaves its
/// value as it was; numbers after the 910th are not read.
void readPatternValues(std::istream& in, std::array<Pattern, kLetterCount>& patterns);

}  // namespace gridmap
