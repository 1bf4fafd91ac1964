// What every fuzz target shares: a private working folder for the run's files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string_view>

namespace fuzz {

/// Makes a fresh temporary folder the working folder of this process (once) and empties it for
/// each call, so every input starts from the same state. Returns the folder.
const std::filesystem::path& freshWorkingFolder();

/// An output stream that discards everything written to it: the sink for a program's output, so
/// a large report costs its formatting but no memory.
class Sink : public std::ostream {
 public:
  Sink() : std::ostream(&discard) {}

 private:
  class Discard : public std::streambuf {
   protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
  };
  Discard discard;
};

inline std::string_view bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
