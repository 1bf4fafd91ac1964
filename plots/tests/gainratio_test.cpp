// gainratio's recognition figures read back, and the bars drawn from them.
#include <gtest/gtest.h>

#include "common/testing/support.hpp"
#include "gainratio_picture.hpp"
#include "gainratio_report.hpp"
#include "has_text.hpp"

using namespace plots;
using common::testing::utf8ToGbk;

// The result lines of the built-in run, with one listed sample standing for each listing.
constexpr const char* kGainratioReport =
    "1,5,3.4,1.6,0.4,1,\n\n\n\n\n\n1,4.8,3,1.4,0.1,1,\n"
    "次数:0\nrecog-right:0.666667\nrecog-worng:0.133333\nrecog-cannot:0.2\nnodenumber:38\n"
    "1,5,3.4,1.6,0.4,1,\n"
    "次数:1\nrecog-right:0.8\nrecog-worng:0.0333333\nrecog-cannot:0.166667\nnodenumber:45\n"
    "average recog-right:0.733333\naverage recog-worng:0.0833333\naverage recog-cannot:0.183333\n"
    "average nodenumber:41.5\naveragerule:36.5\nsss\n";

// Runs the same report through the reader as UTF-8 and as GBK and expects equal results, so the
// labels in Chinese must be recognised in both encodings. The sample lines before and between the
// figures must not become repetitions.
TEST(ReadGainratioReport, ReadsBothRepetitionsAndTheAveragesInBothCharacterSets) {
  for (const std::string& report : {std::string(kGainratioReport), utf8ToGbk(kGainratioReport)}) {
    const GainratioReport read = readGainratioReport(report);
    ASSERT_EQ(read.repetitions.size(), 2u);
    EXPECT_EQ(read.repetitions[0].number, 0);  // numbered as the console numbers them
    EXPECT_EQ(read.repetitions[1].number, 1);
    // Compared exactly: the reader has to arrive at the same double as the literal, without
    // rounding on the way.
    EXPECT_EQ(read.repetitions[0].right, 0.666667);
    EXPECT_EQ(read.repetitions[0].cannot, 0.2);
    EXPECT_EQ(read.repetitions[1].wrong, 0.0333333);
    EXPECT_EQ(read.repetitions[1].nodes, 45);
    ASSERT_TRUE(read.average);
    EXPECT_EQ(read.average->nodes, 41.5);
    EXPECT_EQ(read.averageRules, 36.5);
    EXPECT_FALSE(read.cutOff);
  }
  // Cut off in the middle of the second repetition.
  const std::string text = kGainratioReport;
  // 0.166667 occurs only in the second repetition, so the cut falls after its right and wrong
  // rates. Cutting before the conversion to GBK keeps every character whole.
  const GainratioReport cut =
      readGainratioReport(utf8ToGbk(text.substr(0, text.find("recog-cannot:0.166667"))));
  // The unfinished repetition still counts and keeps the rates read so far; the missing averages
  // leave `average` empty.
  ASSERT_EQ(cut.repetitions.size(), 2u);
  EXPECT_EQ(cut.repetitions[1].wrong, 0.0333333);
  EXPECT_FALSE(cut.average);
  EXPECT_TRUE(cut.cutOff);
}

TEST(RatesPicture, NamesEachRepetitionAsTheConsoleDoesAndTheSeedWhenKnown) {
  GainratioReport report;
  report.repetitions = {{0.5, 0.25, 0.25, 7, 0}, {1, 0, 0, 9, 1}};
  // These are the means of the two rows above, such as (7 + 9) / 2 = 8 nodes. The last field, the
  // repetition's number, does not show in the average's label.
  report.average = RecognitionRates{0.75, 0.125, 0.125, 8, 0};
  report.averageRules = 4.5;
  const std::string script = ratesPicture(report, std::nullopt).script;
  // The doubled backslash expects the two characters \n inside the label, for gnuplot to break the
  // line there; the single one is the real end of the data row.
  EXPECT_TRUE(has(script, "\"repetition 0\\n7 nodes\" 0.5 0.25 0.25\n"));
  EXPECT_TRUE(has(script, "\"repetition 1\\n9 nodes\" 1 0 0\n"));
  EXPECT_TRUE(has(script, "\"average\\n8 nodes, 4.5 rules\" 0.75 0.125 0.125\n"));
  EXPECT_TRUE(has(script, "set title 'C4.5 (gain ratio): recognition"));
  EXPECT_FALSE(has(script, "cut off"));
  EXPECT_TRUE(has(ratesPicture(report, 7u).script, "set title 'C4.5 (gain ratio), seed 7: recognition"));
}
