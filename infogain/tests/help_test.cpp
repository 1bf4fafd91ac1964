// What infogain's --help must tell a learner, and the message templates of its texts.
#include "help.hpp"

#include <gtest/gtest.h>

#include <string>

#include "texts.hpp"

namespace infogain {
namespace {

TEST(Help, StatesTheInputRulesAndGivesAnExample) {
  EXPECT_EQ(kProgramInfo.name, "infogain");
  const std::string help = common::helpText(kProgramInfo);
  const char* musts[] = {
      "standard input",
      "Outlook, Temperature, Humidity and Wind",  // the four column titles
      "which is yes\nor no",                      // the two classes
      "The word end where a row would begin ends the table",
      "--steps",
      "Example:\n  infogain --steps < weather.txt",
  };
  for (const char* must : musts) {
    SCOPED_TRACE(must);
    EXPECT_NE(help.find(must), std::string::npos);
  }
  EXPECT_TRUE(kProgramInfo.options.empty());  // nothing beyond the options every program takes
}

TEST(Texts, FillPutsEachFieldIntoItsSlotInTurn) {
  struct {
    const char* pattern;
    std::initializer_list<std::string_view> fields;
    const char* filled;
  } cases[] = {
      {"a {} b {} c", {"1", "2"}, "a 1 b 2 c"},   {"{}{}", {"x", "y"}, "xy"}, {"no slot", {"x"}, "no slot"},
      {"one {} left {}", {"x"}, "one x left {}"},  // a slot without a field stays
      {"{} inserted", {"{}"}, "{} inserted"},      // a field is never filled itself
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(text::fill(c.pattern, c.fields), c.filled);
  }
  EXPECT_EQ(text::fill(text::kTreeTooLarge, {"14", "Wind", "2"}),
            "the decision tree would grow beyond 14 nodes at a split on Wind, which has 2 values in the "
            "training set; no tree is printed");
}

}  // namespace
}  // namespace infogain
