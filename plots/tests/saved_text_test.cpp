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

TEST(AnnouncedSeed, ReadsTheLineOfAClockSeededRun) {
  struct Case {
    const char* text;
    std::optional<std::uint32_t> seed;
  } cases[] = {
      {"medoids: seed 1766000003 (repeat with --seed 1766000003)\n目前的\n", 1766000003u},
      {"x\r\nmedoids: seed 0 (repeat with --seed 0)\r\n", 0u},
      {"medoids: seed 4294967295 (repeat with --seed 4294967295)", 4294967295u},
      {"medoids: seed 4294967296 (repeat with --seed 4294967296)\n", std::nullopt},  // no 32-bit seed
      {"medoids: seed 5 (repeat with --seed 6)\n", std::nullopt},                    // the two numbers differ
      {"neuronet: seed 5 (repeat with --seed 5)\n", std::nullopt},                   // another program's
      {"  medoids: seed 5 (repeat with --seed 5)\n", std::nullopt},
      {"medoids: seed 5x (repeat with --seed 5x)\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(announcedSeed(c.text, "medoids"), c.seed);
  }
}
