// The fast writers of the texts with one number: the whole line in one write, or straight into the
// stream's buffer.
#include "field_writers.hpp"

#include <algorithm>
#include <charconv>
#include <ios>
#include <streambuf>

#include "buffer_areas.hpp"

namespace itemsets {

void Filled::write(std::ostream& out, std::int64_t value) const {
  const std::string_view before = parts.before;
  const std::string_view after = parts.after;
  // One write of the whole line where it fits a small buffer.
  char line[256];
  if (before.size() + after.size() + 24 <= sizeof line) {
    char* end = std::to_chars(std::copy(before.begin(), before.end(), line), line + sizeof line, value).ptr;
    end = std::copy(after.begin(), after.end(), end);
    out.write(line, end - line);
    return;
  }
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.write(before.data(), static_cast<std::streamsize>(before.size()));
  out.write(digits, end - digits);
  out.write(after.data(), static_cast<std::streamsize>(after.size()));
}

Numbered::Numbered(std::string_view text) {
  const common::OneField parts(text);
  digitsStart = parts.before.size();
  digitsEnd = digitsStart + 1;
  line.reserve(text.size() + 10);
  line.append(parts.before).append("1").append(parts.after);
}

void Numbered::write(std::ostream& out) const {
  const auto size = static_cast<std::streamsize>(line.size());
  // Straight into the stream's buffer when the write has nothing else to do: no tied stream to
  // flush first, no flush after it, no error state to keep.
  if (out.tie() != nullptr || (out.flags() & std::ios::unitbuf) != 0 || !out.good()) {
    out.write(line.data(), size);
    return;
  }
  std::streambuf& buffer = *out.rdbuf();
  if (BufferAreas::room(buffer) >= size) {
    BufferAreas::put(buffer, line.data(), size);
  } else if (buffer.sputn(line.data(), size) != size) {
    out.setstate(std::ios::badbit);  // as ostream::write reports a failed write
  }
}

void Numbered::advance() {
  std::size_t at = digitsEnd;
  while (at != digitsStart && line[at - 1] == '9') line[--at] = '0';
  if (at == digitsStart) {
    line.insert(digitsStart, 1, '1');  // 9 to 10, 99 to 100, ...: one more digit
    ++digitsEnd;
  } else {
    ++line[at - 1];
  }
}

}  // namespace itemsets
