// The runtime random generator of the classic C library on the programs' home platform.
#pragma once

#include <cstdint>

namespace common {

/// Linear congruential generator: state = state * 214013 + 2531011 (mod 2^32), and each draw
/// returns (state >> 16) & 32767. A fresh generator has state 1, like a program that never seeds.
/// Kept in a class so it never mixes with the C library's own rand(), whose sequence differs.
class RuntimeRandom {
 public:
  static constexpr int kRandMax = 32767;

  void srand(std::uint32_t seed) { state = seed; }

  int rand() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7fffu);
  }

 private:
  std::uint32_t state = 1;
};

}  // namespace common
