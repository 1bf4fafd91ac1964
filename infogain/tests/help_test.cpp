// What infogain's --help must tell a learner, and the fields of its messages.
#include "help.hpp"

#include <gtest/gtest.h>

#include <string>

#include "common/text_template.hpp"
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

TEST(Texts, EachMessageTakesItsFieldsInOrder) {
  // A field is written as it is, even one that holds "{}" itself (a user's class word may).
  struct {
    const char* text;
    std::initializer_list<std::string_view> fields;
    const char* filled;
  } cases[] = {
      {text::kMissingAttributeWarning,
       {"Wind"},
       "warning: no attribute column is titled Wind (the column names must include Outlook, Temperature, "
       "Humidity and Wind)"},
      {text::kUnknownClassWarning,
       {"7", "{}"},
       "warning: line 7: the class {} is neither yes nor no; it counts as not yes"},
      {text::kTreeTooLarge,
       {"14", "Wind", "2"},
       "the decision tree would grow beyond 14 nodes at a split on Wind, which has 2 values in the training "
       "set; no tree is printed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filled);
    EXPECT_EQ(common::fillFields(c.text, c.fields), c.filled);
  }
}

}  // namespace
}  // namespace infogain
