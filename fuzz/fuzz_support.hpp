// What every fuzz target shares: a private working folder for the run's files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <streambuf>
#include <string_view>

namespace fuzz {

/// Makes a fresh temporary folder the working folder of this process (once) and empties it for
/// each call, so every input starts from the same state. Returns the folder.
const std::filesystem::path& freshWorkingFolder();

/// A stream buffer that discards everything written to it: the sink for a program's output.
class NullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

inline std::string_view bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
