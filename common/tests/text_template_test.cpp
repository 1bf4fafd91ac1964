// Fields of GBK texts: found only where a character starts, filled in order.
#include "common/text_template.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// "\x81{" and "\xFE}" are GBK characters whose trail byte is a brace: never a field's.
TEST(TextTemplate, FillsOnlyTheFieldsThatStartACharacter) {
  struct {
    const char* pattern;
    std::initializer_list<std::string_view> fields;
    const char* filled;
  } cases[] = {
      {"level {}", {"3"}, "level 3"},
      {"{} of {}", {"2", "5"}, "2 of 5"},
      {"\x81{}", {"x"}, "\x81{}"},     // the brace after a lead byte is its trail
      {"\x81{}{}", {"x"}, "\x81{}x"},  // the next pair is a field
      {"\xB5\xDA{}\xB8\xF6",
       {"7"},
       "\xB5\xDA"
       "7\xB8\xF6"},                     // 第7个
      {"\x80{}", {"x"}, "\x80x"},        // 0x80 is a character of its own, no lead byte
      {"no field", {"x"}, "no field"},   // a field beyond the holes is dropped
      {"{} and {}", {"a"}, "a and {}"},  // a hole beyond the fields stays
      {"{", {"x"}, "{"},
      {"{ }{}} {}{}", {"a", "b", "c"}, "{ }a} bc"},  // only an adjacent pair is a field
      {"{}{}", {"x", "y"}, "xy"},
      {"{} inserted", {"{}"}, "{} inserted"},  // a field's value is not searched again
      {"", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(common::fillFields(c.pattern, c.fields), c.filled);
  }
}

TEST(TextTemplate, WritesFieldsInTheStreamsFormatAndTheRestAtTheEnd) {
  std::ostringstream out;
  out.precision(3);
  common::writeFields(out, "\xFE}{} = {}", 2.0 / 3.0, 7);
  common::writeFields(out, ";", 'x');  // no hole: the field follows the text
  EXPECT_EQ(out.str(), "\xFE}0.667 = 7;x");
}

TEST(TextTemplate, OneFieldSplitsAroundTheFirstField) {
  const common::OneField prompt("\xA1{{}\xA1}");
  EXPECT_EQ(prompt.before, "\xA1{");
  EXPECT_EQ(prompt.after, "\xA1}");
  const common::OneField none("plain");
  EXPECT_EQ(none.before, "plain");
  EXPECT_EQ(none.after, "");
}

}  // namespace
