// Splitting the dialogue's input into words with a loop over the stream's buffer.
#include "word_reader.hpp"

namespace itemsets {

namespace {

using Traits = std::streambuf::traits_type;

// Makes the buffer hold bytes; false at the end of the input.
bool refill(std::streambuf& buffer) { return !Traits::eq_int_type(buffer.sgetc(), Traits::eof()); }

}  // namespace

std::optional<std::string_view> WordReader::nextAcrossRefills() {
  if (atEnd) return std::nullopt;
  if (in.tie() != nullptr) in.tie()->flush();  // a prompt shows before a read, as with `in >> word`
  std::streambuf& buffer = *in.rdbuf();
  // Skip the white space before the word.
  while (true) {
    if (!refill(buffer)) {
      atEnd = true;
      in.setstate(std::ios::eofbit | std::ios::failbit);
      return std::nullopt;
    }
    const char* p = BufferAreas::next(buffer);
    const char* end = BufferAreas::end(buffer);
    while (p != end && separates(*p)) ++p;
    BufferAreas::take(buffer, p);
    if (p != end) break;
  }
  // The word runs up to the next white space, which stays unread, or to the end of the input. Most
  // words lie whole in the buffer and are handed out in place; one that runs past it is copied.
  const char* start = BufferAreas::next(buffer);
  const char* end = BufferAreas::end(buffer);
  const char* p = start;
  while (p != end && !separates(*p)) ++p;
  BufferAreas::take(buffer, p);
  if (p != end) return std::string_view(start, static_cast<std::size_t>(p - start));
  spanning.assign(start, p);
  while (refill(buffer)) {
    start = BufferAreas::next(buffer);
    end = BufferAreas::end(buffer);
    p = start;
    while (p != end && !separates(*p)) ++p;
    spanning.append(start, p);
    BufferAreas::take(buffer, p);
    if (p != end) return spanning;
  }
  atEnd = true;
  in.setstate(std::ios::eofbit);
  return spanning;
}

}  // namespace itemsets
