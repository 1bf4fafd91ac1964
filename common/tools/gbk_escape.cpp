// gbk_escape IN OUT: copies a UTF-8 source file, writing every run of non-ASCII characters as the
// hex escapes of its GBK bytes, closed by "" so that a following hex digit cannot join the last
// escape ("\xb5\xda""1"). For compilers without a GBK execution character set (clang): the escaped
// file compiles to the same bytes that g++ stores with -fexec-charset=GBK.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "common/testing/support.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: gbk_escape IN OUT\n";
    return 2;
  }
  try {
    const std::string source = common::testing::readFile(argv[1]);
    std::string escaped;
    for (std::size_t i = 0; i < source.size();) {
      if (static_cast<unsigned char>(source[i]) < 0x80) {
        escaped += source[i++];
        continue;
      }
      std::size_t end = i;
      while (end < source.size() && static_cast<unsigned char>(source[end]) >= 0x80) ++end;
      for (unsigned char byte : common::testing::utf8ToGbk(source.substr(i, end - i))) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x", byte);
        escaped += hex;
      }
      escaped += "\"\"";
      i = end;
    }
    common::testing::writeFile(argv[2], escaped);
  } catch (const std::exception& error) {
    std::cerr << "gbk_escape: " << argv[1] << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}
