// WordReader: buffered splitting into words, the byte-order mark and the line count.
#include "word_reader.hpp"

#include <cstring>
#include <string_view>

#include "common/characters.hpp"

namespace centroids {

namespace {

using common::isSpace;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

WordReader::WordReader(std::istream& in) : in(in), buffer(kBufferBytes) {}

bool WordReader::refill() {
  if (begin > 0) {
    std::memmove(buffer.data(), buffer.data() + begin, end - begin);
    end -= begin;
    begin = 0;
  }
  if (end == buffer.size() || !in) return false;
  in.read(buffer.data() + end, static_cast<std::streamsize>(buffer.size() - end));
  const auto got = static_cast<std::size_t>(in.gcount());
  end += got;
  return got > 0;
}

std::string_view WordReader::next() {
  truncated = false;
  if (atStart) {
    atStart = false;
    refill();  // reads a whole buffer, or the whole input when it is shorter
    if (std::string_view(buffer.data(), end).starts_with(kByteOrderMark)) begin = kByteOrderMark.size();
  }
  // Skip white space, counting lines.
  for (;;) {
    while (begin < end && isSpace(buffer[begin])) {
      const char c = buffer[begin];
      if (c == '\r' || (c == '\n' && !afterCr)) ++lineNumber;
      afterCr = c == '\r';
      ++begin;
    }
    if (begin < end) break;
    if (!refill()) return {};
  }
  afterCr = false;
  // The word runs up to the next white space or the end of the input.
  std::size_t length = 0;
  for (;;) {
    while (begin + length < end && !isSpace(buffer[begin + length])) ++length;
    if (begin + length < end) break;
    if (begin == 0 && end == buffer.size()) return skipLongWord();
    if (!refill()) break;  // refill moves the word to the front of the buffer
  }
  const std::string_view word(buffer.data() + begin, length);
  begin += length;
  return word;
}

std::string_view WordReader::skipLongWord() {
  truncated = true;
  for (;;) {
    begin = end = 0;  // drop what is buffered of the word
    if (!refill()) break;
    while (begin < end && !isSpace(buffer[begin])) ++begin;
    if (begin < end) break;
  }
  return {};
}

}  // namespace centroids
