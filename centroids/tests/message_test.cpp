// fillFields: the fields of a console text filled in order, GBK characters left whole.
#include "message.hpp"

#include <gtest/gtest.h>

#include <string>

TEST(FillFields, ReplacesEachPairOfBracesByTheNextField) {
  const struct {
    const char* pattern;
    std::initializer_list<std::string_view> fields;
    const char* text;
  } cases[] = {
      {"open {} is fail!", {"observations.txt"}, "open observations.txt is fail!"},
      {"{} of {}", {"3", "8"}, "3 of 8"},
      {"{}{}", {"a", "b"}, "ab"},
      {"no fields", {}, "no fields"},
      {"{} stays {", {"x"}, "x stays {"},
      // GBK: 0x81 0x7B is one character whose second byte is a brace; the field follows it.
      {"\x81{}{}", {"1"}, "\x81{}1"},
      {"\xB5\xDA{}\xB8\xF6",
       {"12"},
       "\xB5\xDA"
       "12\xB8\xF6"},  // 第12个
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(centroids::fillFields(c.pattern, c.fields), c.text);
  }
}
