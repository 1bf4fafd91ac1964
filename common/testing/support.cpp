// Test helpers. GBK conversion goes through the C library's iconv on POSIX and through the
// code page 936 conversions on Windows; both are strict.
#include "common/testing/support.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace common::testing {

namespace {

#ifdef _WIN32

constexpr UINT kGbkCodePage = 936;

std::wstring toWide(std::string_view input, UINT codePage, const char* name) {
  if (input.empty()) return {};
  const int size = static_cast<int>(input.size());
  const int length = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, input.data(), size, nullptr, 0);
  if (length == 0) throw std::runtime_error(std::string("invalid ") + name + " bytes");
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, input.data(), size, wide.data(), length);
  return wide;
}

std::string fromWide(const std::wstring& wide, UINT codePage, const char* name) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  BOOL lossy = FALSE;
  BOOL* lossyFlag = codePage == CP_UTF8 ? nullptr : &lossy;  // UTF-8 rejects the flag
  const DWORD flags = codePage == CP_UTF8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  const int length = WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, lossyFlag);
  if (length == 0 || lossy) throw std::runtime_error(std::string("text that ") + name + " cannot hold");
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(codePage, flags, wide.data(), size, bytes.data(), length, nullptr, nullptr);
  return bytes;
}

#else

std::string convert(std::string_view input, const char* from, const char* to) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
  }
  std::unique_ptr<void, int (*)(iconv_t)> guard(cd, iconv_close);
  std::string output;
  std::vector<char> inBytes(input.begin(), input.end());
  char* inPtr = inBytes.data();
  std::size_t inLeft = inBytes.size();
  char buffer[4096];
  while (inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    output.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
      std::ostringstream message;
      message << "invalid " << from << " bytes at offset " << (inBytes.size() - inLeft);
      throw std::runtime_error(message.str());
    }
  }
  return output;
}

#endif

}  // namespace

#ifdef _WIN32
std::string gbkToUtf8(std::string_view gbk) {
  return fromWide(toWide(gbk, kGbkCodePage, "GBK"), CP_UTF8, "UTF-8");
}
std::string utf8ToGbk(std::string_view utf8) {
  return fromWide(toWide(utf8, CP_UTF8, "UTF-8"), kGbkCodePage, "GBK");
}
#else
std::string gbkToUtf8(std::string_view gbk) { return convert(gbk, "GBK", "UTF-8"); }
std::string utf8ToGbk(std::string_view utf8) { return convert(utf8, "UTF-8", "GBK"); }
#endif

std::string textLines(std::string_view text) {
#ifdef _WIN32
  std::string result;
  for (char c : text) {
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
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lines += text[i];
  }
  return lines;
#else
  return text;
#endif
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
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
    if (std::filesystem::create_directory(candidate)) {
      root = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

WorkingFolder::WorkingFolder() : previous(std::filesystem::current_path()) {
  std::filesystem::current_path(folder.path());
}

WorkingFolder::~WorkingFolder() {
  std::error_code ignored;
  std::filesystem::current_path(previous, ignored);
}

}  // namespace common::testing
