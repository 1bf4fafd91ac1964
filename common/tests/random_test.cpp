// The runtime generator's sequences: from its first state, after srand, and across the wrap of its
// 32-bit state.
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
}

// From 0xffffffff the state wraps modulo 2^32: -1 * 214013 + 2531011 = 2316998, and 2316998 >> 16 is
// 35; then 1948984945 (29739), 2368614256 (3374, the top bit masked off), 730189939 (11141).
TEST(RuntimeRandom, WrapsItsStateModuloTwoToThe32) {
  common::RuntimeRandom rng;
  rng.srand(0xffffffffu);
  EXPECT_EQ(rng.rand(), 35);
  EXPECT_EQ(rng.rand(), 29739);
  EXPECT_EQ(rng.rand(), 3374);
  EXPECT_EQ(rng.rand(), 11141);
}
