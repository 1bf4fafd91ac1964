// gbk_escape IN OUT: copies a UTF-8 source file, writing every run of non-ASCII characters as the
// hex escapes of its GBK bytes, closed by "" so that a following hex digit cannot join the last
// escape ("\xb5\xda""1"). For compilers without a GBK execution character set (clang): the escaped
// file compiles to the same bytes that g++ stores with -fexec-charset=GBK.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "common/encoding.hpp"

namespace {

// The GBK bytes of a run of UTF-8 characters; false when it is not UTF-8 or GBK lacks one of them.
bool toGbk(std::string_view utf8, std::string& gbk) {
  common::Utf8ToGbk converter;
  const common::Utf8ToGbk::Result result = converter.convert(utf8, gbk, true);
  return !result.unsupported && result.used == utf8.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: gbk_escape IN OUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    std::cerr << "gbk_escape: " << argv[1] << ": cannot read\n";
    return 1;
  }
  std::string escaped;
  for (std::size_t i = 0; i < source.size();) {
    if (static_cast<unsigned char>(source[i]) < 0x80) {
      escaped += source[i++];
      continue;
    }
    std::size_t end = i;
    while (end < source.size() && static_cast<unsigned char>(source[end]) >= 0x80) ++end;
    std::string gbk;
    if (!toGbk(std::string_view(source).substr(i, end - i), gbk)) {
      std::cerr << "gbk_escape: " << argv[1] << ": text that is not UTF-8 or that GBK cannot hold at offset "
                << i << "\n";
      return 1;
    }
    for (const unsigned char byte : gbk) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", byte);
      escaped += hex;
    }
    escaped += "\"\"";
    i = end;
  }
  std::error_code error;
  const std::filesystem::path target(argv[2]);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
  std::ofstream out(target, std::ios::binary);
  out << escaped;
  out.close();
  if (!out) {
    std::cerr << "gbk_escape: " << argv[2] << ": cannot write\n";
    return 1;
  }
  return 0;
}
