// neuronet's trace and surface files and its saved console read back, and its training drawn.
#include <gtest/gtest.h>

#include "common/testing/support.hpp"
#include "has_text.hpp"
#include "neuronet_pictures.hpp"
#include "neuronet_report.hpp"

using namespace plots;

// The result is one flat vector: the grid's rows 1,2 and 3,4 come back as 1, 2, 3, 4 with no mark
// of where a line ended, so a caller that needs the rows must know their length from elsewhere.
TEST(ReadCommaList, ReadsTracesAndGridsInOrder) {
  struct Case {
    const char* text;
    std::vector<double> values;
  } cases[] = {
      {"1000,2000,3000,", {1000, 2000, 3000}},     // a one-line trace without a line end
      {"0.01,5e-005,1e+006,", {0.01, 5e-5, 1e6}},  // three-digit exponents
      {"1,2,\n3,4,\n", {1, 2, 3, 4}},              // a mesh grid, one row per line
      {"1,2,\r\n3,\r\n", {1, 2, 3}},               // written on Windows
      {"", {}},
      {"1,x,\n2,\n", {2}},  // a broken line is skipped, not half read
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The comparison is exact, not within a tolerance: 5e-005 has to parse to the very double that
    // the literal 5e-5 gives.
    EXPECT_EQ(readCommaList(c.text), c.values);
  }
}

// Each row ends in a separator, which must not count as a fifth value, and the last row has no
// line end but still has to be read.
TEST(ReadSurface, ReadsArrayRowsWithTheirNineSpaceSeparators) {
  const auto points = readSurface(
      "-1         0.5         2         2.1         \n"
      "broken line\n"
      "0         1         1         9.99994e-005         ");
  // An ASSERT, because the lines below index both points and would read past the end if one were
  // lost.
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].x1, -1);
  EXPECT_EQ(points[0].x2, 0.5);
  EXPECT_EQ(points[0].exact, 2);
  EXPECT_EQ(points[0].estimate, 2.1);
  EXPECT_EQ(points[1].estimate, 9.99994e-5);
}

TEST(ReadTrainingConsole, ReadsTheStepsRecordsAndHowTheTrainingEnded) {
  // A --steps run saved with 2>&1, stopped by --max-epochs 2500, in GBK like the classic console.
  const std::string stopped = common::testing::utf8ToGbk(
      "neuronet: seed 5 (repeat with --seed 5)\n"
      "neuronet: stopped after 2500 epochs; the error bound was not met\n"
      "1000      0.000286366\n| epoch 1000: 227 of 441 samples updated, largest squared error 0.0350709\n"
      "2000      0.000239479\n| epoch 2000: 219 of 441 samples updated, largest squared error 0.0301515\n"
      "| epoch 2500: 197 of 441 samples updated, largest squared error 2.5942e-002\n"
      "| the epoch limit is reached: training stops\n0.000206077\n训练后的权系数\n-3.42283          "
      "-0.605987\n");
  // The text mixes three kinds of line: those that begin with "neuronet:" carry the seed and the
  // stop, those with "| epoch" the records, and the plain pairs such as 1000 and 0.000286366 must
  // add no record.
  const TrainingConsole console = readTrainingConsole(stopped);
  // A record holds the epoch, the samples updated, the samples in all and the largest squared
  // error. Epoch 2500 has no plain pair of its own before it and is still read.
  EXPECT_EQ(console.records,
            (std::vector<EpochRecord>{
                {1000, 227, 441, 0.0350709}, {2000, 219, 441, 0.0301515}, {2500, 197, 441, 0.025942}}));
  EXPECT_TRUE(console.stopped);
  EXPECT_EQ(console.stoppedAfter, 2500u);
  EXPECT_FALSE(console.boundMet);
  EXPECT_EQ(console.seed, 5u);

  // Each case checks the number of records apart from the two endings, since a console may hold an
  // ending without records or records that are all broken.
  struct Case {
    const char* text;
    std::size_t records;
    bool boundMet, stopped;
  } cases[] = {
      {"| epoch 237886: 0 of 441 samples updated, largest squared error 9.99984e-005\n"
       "| every sample below the bound: training ends\n",
       1, true, false},
      // Only the standard error: stopped, no records.
      {"neuronet: stopped after 5000 epochs; the error bound was not met\n", 0, false, true},
      // Broken records are passed over.
      {"| epoch x: 1 of 441 samples updated, largest squared error 0.1\n"
       "| epoch 1000: 1 of 441 samples updated, largest squared error\n"
       "| epoch 1000 1 of 441 samples updated, largest squared error 0.1\n",
       0, false, false},
      {"", 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TrainingConsole read = readTrainingConsole(c.text);
    EXPECT_EQ(read.records.size(), c.records);
    EXPECT_EQ(read.boundMet, c.boundMet);
    EXPECT_EQ(read.stopped, c.stopped);
  }
}

TEST(TrainingPicture, PlotsTheLargestErrorAgainstTheBoundAndMarksAStop) {
  NeuronetRun run;
  // Epochs, errors and each weight's values run in parallel: entry 0 of the three gives the
  // $training row "1000 0.0003 0.5".
  run.epochs = {1000, 2000};
  run.errors = {3e-4, 8e-5};
  run.weights = {{"W[2][0][0]", {0.5, 0.6}}};
  TrainingConsole console;
  // The last record agrees with boundMet: 9e-5 lies under the bound 1e-4 and no sample was
  // updated.
  console.records = {{1000, 240, 441, 0.03}, {2000, 0, 441, 9e-5}};
  console.boundMet = true;
  const std::string finished = trainingPicture(run, console, std::nullopt).script;
  // The quote in "sample''s" is doubled because gnuplot reads '' inside a single-quoted string as
  // one quote.
  EXPECT_TRUE(has(finished,
                  "set multiplot layout 3,1 title 'back-propagation training: 2000 epochs, until every "
                  "sample''s squared error was below the bound 1e-4'"));
  // The rows carry epoch, error and updated samples; the 441 is left out here and goes into the
  // panel's title instead.
  EXPECT_TRUE(has(finished, "$records << EOD\n1000 0.03 240\n2000 9e-05 0\nEOD\n"));
  EXPECT_TRUE(has(finished, "$training << EOD\n1000 0.0003 0.5\n2000 8e-05 0.6\nEOD\n"));
  EXPECT_TRUE(has(finished, "0.0001 with lines dt 2 lw 2 lc rgb 'black' title 'bound 1e-4'"));
  EXPECT_TRUE(has(finished, "samples that changed the weights in the epoch (of 441)"));
  EXPECT_TRUE(has(finished, "set xrange [0:2000]"));  // one epoch axis for every panel

  console.boundMet = false;
  console.stopped = true;
  console.stoppedAfter = 2500;
  const std::string stopped = trainingPicture(run, console, 7u).script;
  EXPECT_TRUE(has(stopped, "'back-propagation training, seed 7: stopped after 2500 epochs; bound not met'"));
  // The axis reaches the epoch of the stop, 2500, although the last trace entry and the last
  // record are both at 2000.
  EXPECT_TRUE(has(stopped, "set xrange [0:2500]"));

  // No console: the last sample's error alone, and where the rest would come from.
  const std::string alone = trainingPicture(run, std::nullopt, std::nullopt).script;
  // One panel fewer than with a console, as the counts of updated samples come from its records
  // alone.
  EXPECT_TRUE(has(alone, "set multiplot layout 2,1"));
  EXPECT_TRUE(has(alone, "--console FILE"));
  EXPECT_FALSE(has(alone, "largest of the epoch"));
}
