// What infogain's --help must tell a learner, and the fields of its messages.
#include "help.hpp"

#include <gtest/gtest.h>

#include <string>

#include "common/text_template.hpp"
#include "texts.hpp"

namespace infogain {
namespace {

TEST(Help, StatesTheRulesOfBothModesAndGivesAnExampleOfEach) {
  EXPECT_EQ(kProgramInfo.name, "infogain");
  EXPECT_EQ(kProgramInfo.samples, "infogain");
  const std::string help = common::helpText(kProgramInfo);
  const char* musts[] = {
      "standard input",
      "Outlook, Temperature, Humidity and Wind",  // the four column titles
      "which is yes\nor no",                      // the two classes
      "The word end where a row would begin ends the table",
      "The purity test counts the column-names row\ntoo",  // the classic quirk, and the table's rule
      "(the column names are never counted as a row)",
      "a\nmajority tie goes to the class that appears first in the file",
      "a missing value\n? is a value like any other",
      "a value per distinct number",
      "\"accuracy: C of N test rows (P %)\"",
      "entropies in bits (log2)",
      "enough digits to tell them apart",
      "Examples:\n  infogain < ",
      "  infogain --steps < weather.txt\n",
      "  infogain --data ",
      "/play-tennis.csv --ignore Day\n",
      "/contact-lenses.arff --test ",
  };
  for (const char* must : musts) {
    SCOPED_TRACE(must);
    EXPECT_NE(help.find(must), std::string::npos);
  }
  // The options of the table mode, each with its value.
  for (const char* option : {"--data FILE", "--class NAME", "--ignore LIST", "--test FILE"}) {
    SCOPED_TRACE(option);
    EXPECT_NE(help.find(std::string("  ") + option + " "), std::string::npos);
  }
  EXPECT_EQ(help.find("{samples}"), std::string::npos);  // every sample path filled in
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
       "infogain: warning: no attribute column is titled Wind (the column names must include Outlook, "
       "Temperature, Humidity and Wind)"},
      {text::kUnknownClassWarning,
       {"7", "{}"},
       "infogain: warning: line 7: the class {} is neither yes nor no; it counts as not yes"},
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
