// Reading and writing a stream buffer's bytes in place: the reader of the dialogue takes words
// from the get area, the prompt writer copies its line into the put area.
#pragma once

#include <cstring>
#include <ios>
#include <streambuf>

namespace itemsets {

/// The get and put areas of any stream buffer. They are protected, open to derived classes only;
/// naming their accessors through this derived class gives pointers to members of std::streambuf
/// itself, which apply to every stream buffer.
struct BufferAreas : std::streambuf {
  /// The next byte to read, and the end of the bytes held ready.
  static const char* next(std::streambuf& buffer) { return (buffer.*&BufferAreas::gptr)(); }
  static const char* end(std::streambuf& buffer) { return (buffer.*&BufferAreas::egptr)(); }
  /// Marks the bytes before `upTo` (within the bytes held ready) as read.
  static void take(std::streambuf& buffer, const char* upTo) {
    (buffer.*&BufferAreas::gbump)(static_cast<int>(upTo - next(buffer)));
  }

  /// How many bytes fit into the put area before the buffer must be emptied.
  static std::streamsize room(std::streambuf& buffer) {
    return (buffer.*&BufferAreas::epptr)() - (buffer.*&BufferAreas::pptr)();
  }
  /// Copies `size` bytes, at most room(), into the put area.
  static void put(std::streambuf& buffer, const char* bytes, std::streamsize size) {
    std::memcpy((buffer.*&BufferAreas::pptr)(), bytes, static_cast<std::size_t>(size));
    (buffer.*&BufferAreas::pbump)(static_cast<int>(size));
  }
};

}  // namespace itemsets
