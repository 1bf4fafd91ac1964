#include "common/random.hpp"

#include <gtest/gtest.h>

#include <cstdint>

// The unseeded sequence is what fixes the output of the programs that never seed.
TEST(RuntimeRandom, StartsFromStateOne) {
  common::RuntimeRandom rng;
  EXPECT_EQ(rng.rand(), 41);
  EXPECT_EQ(rng.rand(), 18467);
  EXPECT_EQ(rng.rand(), 6334);
  EXPECT_EQ(rng.rand(), 26500);
}

TEST(RuntimeRandom, SrandRestartsTheSequence) {
  common::RuntimeRandom rng;
  rng.rand();
  rng.rand();
  rng.srand(1);
  EXPECT_EQ(rng.rand(), 41);

  // srand(0): state 0 * 214013 + 2531011 = 2531011, and 2531011 >> 16 = 38.
  rng.srand(0);
  EXPECT_EQ(rng.rand(), 38);
  // The state wraps modulo 2^32: from 0xffffffff the next state is 2531011 - 214013 (mod 2^32).
  rng.srand(0xffffffffu);
  const std::uint32_t next = 0xffffffffu * 214013u + 2531011u;
  EXPECT_EQ(rng.rand(), static_cast<int>((next >> 16) & 32767u));
}

TEST(RuntimeRandom, StaysInRange) {
  common::RuntimeRandom rng;
  rng.srand(12345);
  for (int i = 0; i < 100000; ++i) {
    const int value = rng.rand();
    ASSERT_GE(value, 0);
    ASSERT_LE(value, common::RuntimeRandom::kRandMax);
  }
}
