// Test helpers. GBK conversion is the library's own (the platform's converter), made strict: a byte
// that is no character throws.
#include "common/testing/support.hpp"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "common/encoding.hpp"

namespace common::testing {

std::string gbkToUtf8(std::string_view gbk) {
  GbkToUtf8 converter;
  std::string utf8;
  // The final true marks the end of the text, so a lead byte without its trail byte is not held
  // back for a later call.
  converter.convert(gbk, utf8, true);
  if (converter.invalidBytes() > 0) {
    throw std::runtime_error("invalid GBK bytes at offset " + std::to_string(converter.firstInvalidOffset()));
  }
  return utf8;
}

std::string utf8ToGbk(std::string_view utf8) {
  Utf8ToGbk converter;
  std::string gbk;
  const Utf8ToGbk::Result result = converter.convert(utf8, gbk, true);
  // Tested before the length: a character GBK lacks gets its own message, and a short count
  // without one means the bytes are not UTF-8.
  if (result.unsupported) {
    throw std::runtime_error("text that GBK cannot hold at offset " + std::to_string(result.used));
  }
  if (result.used < utf8.size())
    throw std::runtime_error("invalid UTF-8 bytes at offset " + std::to_string(result.used));
  return gbk;
}

std::string textLines(std::string_view text) {
#ifdef _WIN32
  std::string result;
  for (char c : text) {
    // A "\n" already preceded by "\r" gets another, as in text mode: "\r\n" becomes "\r\r\n".
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
#else
  return std::string(text);
#endif
}

std::map<std::filesystem::path, std::string> filesBelow(const std::filesystem::path& root) {
  std::map<std::filesystem::path, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    // Folders themselves are not recorded, so an empty one leaves no trace in the result.
    if (entry.is_regular_file())
      files[std::filesystem::relative(entry.path(), root)] = readFile(entry.path());
  }
  return files;
}

std::string readTextFile(const std::filesystem::path& path) {
  std::string text = readFile(path);
#ifdef _WIN32
  std::string lines;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a "\r" directly before "\n" is dropped: "a\r\r\n" reads as "a\r\n", and a lone or final
    // "\r" stays.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lines += text[i];
  }
  return lines;
#else
  return text;
#endif
}

std::string readFile(const std::filesystem::path& path) {
  // Binary mode keeps Windows from translating line ends, which readTextFile does itself.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  // A bare file name has an empty parent path, which names no folder to create.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

std::string withLineEnds(std::string_view text, std::initializer_list<const char*> ends) {
  std::string result;
  std::size_t line = 0;
  for (const char c : text) {
    if (c == '\n') {
      // The count advances only at a "\n"; with three ends the fourth "\n" takes the first again.
      // `ends` must not be empty if the text holds a "\n", or the remainder divides by zero.
      result += *(ends.begin() + line++ % ends.size());
    } else {
      result += c;
    }
  }
  return result;
}

TempDir::TempDir() {
  // A random name, retried until the folder is new: portable where mkdtemp is missing.
  std::random_device entropy;
  std::mt19937_64 names((static_cast<std::uint64_t>(entropy()) << 32) ^ entropy());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::ostringstream name;
    name << "suite-test-" << std::hex << names();
    std::filesystem::path candidate = std::filesystem::temp_directory_path() / name.str();
    // False means the name already exists, so another run's folder is never adopted and later
    // deleted; other errors throw.
    if (std::filesystem::create_directory(candidate)) {
      root = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
  // The error_code overload reports failure without throwing a filesystem error out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

// `folder` is declared before `previous`, so the new folder exists before the old path is saved;
// the process moves only afterwards.
WorkingFolder::WorkingFolder() : previous(std::filesystem::current_path()) {
  std::filesystem::current_path(folder.path());
}

WorkingFolder::~WorkingFolder() {
  std::error_code ignored;
  // Runs before the member `folder` is destroyed, so the process has left the folder when it is
  // removed; Windows refuses to delete a working folder.
  std::filesystem::current_path(previous, ignored);
}

}  // namespace common::testing
