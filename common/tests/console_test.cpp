#include "common/console.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "common/testing/support.hpp"

// On Windows the wait is the command interpreter's own pause, which the golden runs check.
#ifndef _WIN32

TEST(WaitForKey, WritesThePausePromptAndTakesOneByte) {
  std::istringstream in("xy");
  std::ostringstream out;
  common::waitForKey(in, out);
  EXPECT_EQ(common::testing::gbkToUtf8(out.str()), "请按任意键继续. . .\n");
  EXPECT_EQ(in.get(), 'y');
}

TEST(WaitForKey, ReturnsAtOnceAtEndOfInput) {
  std::istringstream in("");
  std::ostringstream out;
  common::waitForKey(in, out);
  EXPECT_EQ(common::testing::gbkToUtf8(out.str()), "请按任意键继续. . .\n");
}

#endif  // _WIN32
