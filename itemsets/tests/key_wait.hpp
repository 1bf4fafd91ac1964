// The wait for a key as itemsets' tests see it: a mark in the output, and one byte taken from the
// input like the console's wait does (whose own prompt line the golden runs check on each platform).
#pragma once

#include <istream>
#include <ostream>
#include <string>

namespace itemsets::test_support {

inline const std::string kPause = "<key>\n";

inline void markWait(std::istream& in, std::ostream& out) {
  out << "<key>" << std::endl;
  in.get();
}

}  // namespace itemsets::test_support
