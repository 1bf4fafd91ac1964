// Splitting the dialogue's input into words with a loop over the stream's buffer.
#include "word_reader.hpp"

#include <streambuf>

#include "common/characters.hpp"

namespace itemsets {

namespace {

using Traits = std::streambuf::traits_type;

// The bytes a stream buffer holds ready, read in place. The get area is protected, open to
// derived classes only; naming its accessors through this derived class gives pointers to members
// of std::streambuf itself, which apply to any stream buffer.
struct GetArea : std::streambuf {
  static const char* next(std::streambuf& buffer) { return (buffer.*&GetArea::gptr)(); }
  static const char* end(std::streambuf& buffer) { return (buffer.*&GetArea::egptr)(); }
  static void take(std::streambuf& buffer, const char* upTo) {
    (buffer.*&GetArea::gbump)(static_cast<int>(upTo - next(buffer)));
  }
};

// White space as formatted extraction sees it, tested by the one comparison that clears most bytes.
bool separates(char c) { return static_cast<unsigned char>(c) <= ' ' && common::isSpace(c); }

// Makes the buffer hold bytes; false at the end of the input.
bool refill(std::streambuf& buffer) { return !Traits::eq_int_type(buffer.sgetc(), Traits::eof()); }

}  // namespace

std::optional<std::string_view> WordReader::next() {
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
    const char* p = GetArea::next(buffer);
    const char* end = GetArea::end(buffer);
    while (p != end && separates(*p)) ++p;
    GetArea::take(buffer, p);
    if (p != end) break;
  }
  // The word runs up to the next white space, which stays unread, or to the end of the input. Most
  // words lie whole in the buffer and are handed out in place; one that runs past it is copied.
  const char* start = GetArea::next(buffer);
  const char* end = GetArea::end(buffer);
  const char* p = start;
  while (p != end && !separates(*p)) ++p;
  GetArea::take(buffer, p);
  if (p != end) return std::string_view(start, static_cast<std::size_t>(p - start));
  spanning.assign(start, p);
  while (refill(buffer)) {
    start = GetArea::next(buffer);
    end = GetArea::end(buffer);
    p = start;
    while (p != end && !separates(*p)) ++p;
    spanning.append(start, p);
    GetArea::take(buffer, p);
    if (p != end) return spanning;
  }
  atEnd = true;
  in.setstate(std::ios::eofbit);
  return spanning;
}

}  // namespace itemsets
