// Reading a saved report: its character set told apart and turned into UTF-8.
#include "saved_text.hpp"

#include <gtest/gtest.h>

#include "common/testing/support.hpp"

using namespace plots;
using common::testing::utf8ToGbk;

TEST(ConsoleText, TakesValidUtf8AsItIsAndConvertsGbk) {
  struct Case {
    std::string bytes, utf8;
  } cases[] = {
      {"tree_size:8\n", "tree_size:8\n"},  // ASCII reads the same either way
      {"第 1 级\n", "第 1 级\n"},          // UTF-8
      {"\xEF\xBB\xBF"
       "第 1 级\n",
       "第 1 级\n"},                          // UTF-8 after a byte-order mark
      {utf8ToGbk("第 1 级\n"), "第 1 级\n"},  // GBK: B5 DA 20 31 20 BC B6
      {utf8ToGbk("啤酒  \t  2"), "啤酒  \t  2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(consoleText(c.bytes), c.utf8);
  }
}
