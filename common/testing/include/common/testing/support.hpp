// Helpers for the suite's tests: GBK conversion, whole-file reads and private working folders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace common::testing {

/// Converts GBK bytes to UTF-8. Throws std::runtime_error on bytes that are not valid GBK, so a
/// test comparing converted output fails on a broken byte instead of hiding it.
std::string gbkToUtf8(std::string_view gbk);

/// Converts UTF-8 text to GBK bytes; throws on text that GBK cannot hold.
std::string utf8ToGbk(std::string_view utf8);

/// `text` with every "\n" turned into the platform's text-mode line end ("\r\n" on Windows): what a
/// program leaves in a file it wrote in text mode.
std::string textLines(std::string_view text);

/// A text file as the program wrote it in text mode: its bytes, with every "\r\n" read back as
/// "\n" on Windows (unchanged elsewhere). Throws when it cannot be read.
std::string readTextFile(const std::filesystem::path& path);

/// The whole file as bytes; throws when it cannot be read.
std::string readFile(const std::filesystem::path& path);

/// Every file below `root` (recursively), by its path relative to `root`, with its bytes.
std::map<std::filesystem::path, std::string> filesBelow(const std::filesystem::path& root);

/// Writes `bytes` to `path`, creating missing folders; throws on failure.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// `text` with its n-th "\n" replaced by ends[n % ends.size()]: {"\r\n"} gives CR LF line ends,
/// {"\n", "\r\n", "\r"} cycles through all three.
std::string withLineEnds(std::string_view text, std::initializer_list<const char*> ends);

/// A fresh, empty folder under the system's temporary folder, removed with everything in it when
/// the object goes away.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return root; }

 private:
  std::filesystem::path root;
};

/// A fresh temporary folder made the process's working folder for the object's lifetime; the
/// previous working folder is restored (and the folder removed) when it goes away.
class WorkingFolder {
 public:
  WorkingFolder();
  ~WorkingFolder();
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  const std::filesystem::path& path() const { return folder.path(); }

 private:
  TempDir folder;
  std::filesystem::path previous;
};

/// An output stream that keeps nothing and counts the bytes written to it: a sink for a large
/// report that costs its formatting but no memory.
class CountingSink : public std::ostream {
 public:
  CountingSink() : std::ostream(&counter) {}

  std::uint64_t written() const { return counter.written; }

 private:
  class Counter : public std::streambuf {
   public:
    std::uint64_t written = 0;

   protected:
    int_type overflow(int_type c) override {
      if (!traits_type::eq_int_type(c, traits_type::eof())) ++written;
      return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
      written += static_cast<std::uint64_t>(n);
      return n;
    }
  };
  Counter counter;
};

}  // namespace common::testing
