// Naive Bayes on a learner's table, on small tables worked by hand: the counts and probabilities with
// and without add-one smoothing, missing values, values and classes the training never saw, a
// class column of three classes written in several ways, the steps, and the weather file's own
// report where both readers take the file.
#include <gtest/gtest.h>

#include <string>

#include "common/testing/support.hpp"
#include "report.hpp"

namespace probtally {
namespace {

using testing::classify;
using testing::classifyTable;

// Five rows, yes 3 and no 2 (N = 5, P(no) = 2/5 = 0.4, P(yes) = 3/5 = 0.6), a missing value in
// each column: Sky is missing in one no row, Wind in one yes row. So
//   Sky:  yes knows it in 3 rows (sun 1, rain 2), no in 1 (sun 1);
//   Wind: yes knows it in 2 rows (calm 2), no in 2 (gale 2); each column takes 2 values.
const char kSkyWind[] = "Sky,Wind,Go\nsun,calm,yes\nsun,gale,no\nrain,?,yes\nrain,calm,yes\n?,gale,no\n";
const std::string kSkyWindEcho =
    "读取原始数据如下:\nSky,Wind,Go\nsun,calm,yes\nsun,gale,no\nrain,?,yes\nrain,calm,yes\n?,gale,no\n";

TEST(TableReport, MissingValuesAreCountedApartAndLeftOutOfTheProducts) {
  const std::string expected = kSkyWindEcho +
                               "统计过程如下:\n"
                               "Go=no:2\nGo=yes:3\n"
                               "Sky=?|Go=no:1\n"  // the missing values: counted, never a probability
                               "Sky=rain|Go=yes:2\nSky=sun|Go=no:1\nSky=sun|Go=yes:1\n"
                               "Wind=?|Go=yes:1\n"
                               "Wind=calm|Go=yes:2\nWind=gale|Go=no:2\n"
                               "计算概率过程如下:\n"
                               "Go=no:0.4\nGo=yes:0.6\n"
                               "Sky=rain|Go=yes:0.666667\n"  // 2/3
                               "Sky=sun|Go=no:1\n"           // 1/1: of the one no row that knows Sky
                               "Sky=sun|Go=yes:0.333333\n"   // 1/3
                               "Wind=calm|Go=yes:1\n"        // 2/2: of the two yes rows that know Wind
                               "Wind=gale|Go=no:1\n"         // 2/2
                               "经过简单贝叶斯算法重新分类的结果如下:\n"
                               "sun calm 后验概率:no:0 yes:0.2 归类:Go=yes\n"  // yes: 0.6 * 1/3 * 1
                               "sun gale 后验概率:no:0.4 yes:0 归类:Go=no\n"   // no: 0.4 * 1 * 1
                               "rain ? 后验概率:no:0 yes:0.4 归类:Go=yes\n"  // yes: 0.6 * 2/3, Wind left out
                               "rain calm 后验概率:no:0 yes:0.4 归类:Go=yes\n"  // yes: 0.6 * 2/3 * 1
                               "? gale 后验概率:no:0.4 yes:0 归类:Go=no\n"      // no: 0.4 * 1, Sky left out
                               "accuracy: 5 of 5 test rows (100 %)\n"
                               "cannot classify: 0\n"
                               "confusion matrix (rows: actual class, columns: predicted class):\n"
                               "     yes  no\n"
                               "yes    3   0\n"
                               "no     0   2\n";
  EXPECT_EQ(classifyTable(kSkyWind, "sky.csv"), expected);
}

// The same with add-one smoothing, each column's 2 values added to the rows that know it:
//   Sky|yes  (k + 1)/(3 + 2): sun 2/5 = 0.4, rain 3/5 = 0.6
//   Sky|no   (k + 1)/(1 + 2): sun 2/3, rain 1/3
//   Wind|yes (k + 1)/(2 + 2): calm 3/4, gale 1/4
//   Wind|no  (k + 1)/(2 + 2): calm 1/4, gale 3/4
TEST(TableReport, LaplaceSmoothsEveryValueWithEveryClass) {
  TableOptions options;
  options.laplace = true;
  const std::string expected =
      kSkyWindEcho +
      "统计过程如下:\n"
      "Go=no:2\nGo=yes:3\n"
      "Sky=?|Go=no:1\nSky=rain|Go=no:0\nSky=rain|Go=yes:2\nSky=sun|Go=no:1\nSky=sun|Go=yes:1\n"
      "Wind=?|Go=yes:1\nWind=calm|Go=no:0\nWind=calm|Go=yes:2\nWind=gale|Go=no:2\nWind=gale|Go=yes:0\n"
      "计算概率过程如下:\n"
      "Go=no:0.4\nGo=yes:0.6\n"  // the priors unsmoothed
      "Sky=rain|Go=no:0.333333\nSky=rain|Go=yes:0.6\nSky=sun|Go=no:0.666667\nSky=sun|Go=yes:0.4\n"
      "Wind=calm|Go=no:0.25\nWind=calm|Go=yes:0.75\nWind=gale|Go=no:0.75\nWind=gale|Go=yes:0.25\n"
      "经过简单贝叶斯算法重新分类的结果如下:\n"
      "sun calm 后验概率:no:0.0666667 yes:0.18 归类:Go=yes\n"   // 0.4 * 2/3 * 1/4; 0.6 * 0.4 * 0.75
      "sun gale 后验概率:no:0.2 yes:0.06 归类:Go=no\n"          // 0.4 * 2/3 * 3/4; 0.6 * 0.4 * 0.25
      "rain ? 后验概率:no:0.133333 yes:0.36 归类:Go=yes\n"      // 0.4 * 1/3; 0.6 * 0.6
      "rain calm 后验概率:no:0.0333333 yes:0.27 归类:Go=yes\n"  // 0.4 * 1/3 * 1/4; 0.6 * 0.6 * 0.75
      "? gale 后验概率:no:0.3 yes:0.15 归类:Go=no\n"            // 0.4 * 3/4; 0.6 * 1/4
      "accuracy: 5 of 5 test rows (100 %)\n"
      "cannot classify: 0\n"
      "confusion matrix (rows: actual class, columns: predicted class):\n"
      "     yes  no\n"
      "yes    3   0\n"
      "no     0   2\n";
  EXPECT_EQ(classifyTable(kSkyWind, "sky.csv", options), expected);
}

// A test file with its columns in another order and one more (Day): fog is a value the training
// never saw, maybe a class it never saw, and the third row's class is missing (classified, not
// scored). Without smoothing fog's conditional is 0 for both classes: that row cannot be
// classified. With it, fog is one value more: yes 1/(3 + 2 + 1) = 1/6, no 1/(1 + 2 + 1) = 1/4.
const char kSkyWindTest[] =
    "Day,Wind,Sky,Go\n1,calm,fog,yes\n2,gale,sun,maybe\n3,calm,rain,?\n4,gale,sun,no\n";

TEST(TableReport, TestRowsWithValuesAndClassesTheTrainingNeverSaw) {
  const std::string heading = "The test rows of test.csv classified:\n";
  const std::string plain = classifyTable(kSkyWind, "sky.csv", {}, kSkyWindTest);
  EXPECT_EQ(plain.substr(plain.find(heading)),
            heading +
                "fog calm 后验概率:no:0 yes:0 归类:Go=\n"
                "sun gale 后验概率:no:0.4 yes:0 归类:Go=no\n"
                "rain calm 后验概率:no:0 yes:0.4 归类:Go=yes\n"
                "sun gale 后验概率:no:0.4 yes:0 归类:Go=no\n"
                "accuracy: 1 of 3 test rows (33.3333 %)\n"
                "cannot classify: 1\n"
                "confusion matrix (rows: actual class, columns: predicted class):\n"
                "       yes  no  maybe\n"
                "yes      0   0      0\n"
                "no       0   1      0\n"
                "maybe    0   1      0\n");
  // No reclassification of the training rows when there are test rows.
  EXPECT_EQ(plain.find("经过简单贝叶斯算法重新分类的结果如下:"), std::string::npos);

  TableOptions options;
  options.laplace = true;
  const std::string smoothed = classifyTable(kSkyWind, "sky.csv", options, kSkyWindTest);
  EXPECT_EQ(smoothed.substr(smoothed.find(heading)),
            heading +
                "fog calm 后验概率:no:0.025 yes:0.075 归类:Go=yes\n"  // 0.4 * 1/4 * 1/4; 0.6 * 1/6 * 3/4
                "sun gale 后验概率:no:0.2 yes:0.06 归类:Go=no\n"
                "rain calm 后验概率:no:0.0333333 yes:0.27 归类:Go=yes\n"
                "sun gale 后验概率:no:0.2 yes:0.06 归类:Go=no\n"
                "accuracy: 2 of 3 test rows (66.6667 %)\n"
                "cannot classify: 0\n"
                "confusion matrix (rows: actual class, columns: predicted class):\n"
                "       yes  no  maybe\n"
                "yes      1   0      0\n"
                "no       0   1      0\n"
                "maybe    0   1      0\n");
}

TEST(TableReport, StepsShowSmoothedFractionsUnseenAndMissingValues) {
  TableOptions options;
  options.laplace = true;
  const std::string report = classifyTable(kSkyWind, "sky.csv", options, kSkyWindTest, true);
  EXPECT_NE(
      report.find("| test row 1: fog calm\n"
                  "|   class no:\n"
                  "|     P(Go=no) = 2/5 = 0.4\n"
                  "|     P(Sky=fog|Go=no) = (0 + 1)/(1 + 2 + 1) = 1/4 = 0.25 (a value the training never "
                  "saw; Sky known in 1 of the 2 rows of no)\n"
                  "|     P(Wind=calm|Go=no) = (0 + 1)/(2 + 2) = 1/4 = 0.25\n"
                  "|     product = 2/5 x 1/4 x 1/4 = 0.025\n"
                  "|   class yes:\n"
                  "|     P(Go=yes) = 3/5 = 0.6\n"
                  "|     P(Sky=fog|Go=yes) = (0 + 1)/(3 + 2 + 1) = 1/6 = 0.166667 (a value the training "
                  "never saw)\n"
                  "|     P(Wind=calm|Go=yes) = (2 + 1)/(2 + 2) = 3/4 = 0.75 (Wind known in 2 of the 3 rows "
                  "of yes)\n"
                  "|     product = 3/5 x 1/6 x 3/4 = 0.075\n"
                  "|   chosen: yes, the largest product\n"
                  "fog calm 后验概率:no:0.025 yes:0.075 归类:Go=yes\n"),
      std::string::npos)
      << report;

  // The training rows again, unsmoothed: the third row's Wind is missing.
  const std::string plain = classifyTable(kSkyWind, "sky.csv", {}, std::nullopt, true);
  EXPECT_NE(plain.find("| record 3: rain ?\n"
                       "|   class no:\n"
                       "|     P(Go=no) = 2/5 = 0.4\n"
                       "|     P(Sky=rain|Go=no) = 0/1 = 0 (Sky known in 1 of the 2 rows of no)\n"
                       "|     P(Wind=?|Go=no): left out, the value is missing\n"
                       "|     product = 2/5 x 0/1 = 0\n"
                       "|   class yes:\n"
                       "|     P(Go=yes) = 3/5 = 0.6\n"
                       "|     P(Sky=rain|Go=yes) = 2/3 = 0.666667\n"
                       "|     P(Wind=?|Go=yes): left out, the value is missing\n"
                       "|     product = 3/5 x 2/3 = 0.4\n"
                       "|   chosen: yes, the largest product\n"
                       "rain ? 后验概率:no:0 yes:0.4 归类:Go=yes\n"),
            std::string::npos)
      << plain;
}

// Three classes in order of first appearance cherry, apple, grape (byte order apple, cherry,
// grape), N = 7: P(cherry) = P(apple) = 2/7 = 0.285714, P(grape) = 3/7. Size: cherry and grape
// are always small, apple always big. Colour: cherry red 2/2; apple red 1/2, green 1/2; grape
// green 2/3, purple 1/3. Each row's own class is the only one with a product above 0:
// cherry 2/7 * 1 * 1, apple 2/7 * 1 * 1/2 = 1/7, grape 3/7 * 2/3 = 2/7 or 3/7 * 1/3 = 1/7.
const std::string kFruitReport =
    "读取原始数据如下:\n"
    "Size,Colour,Fruit\nsmall,red,cherry\nsmall,red,cherry\nbig,red,apple\nbig,green,apple\n"
    "small,green,grape\nsmall,green,grape\nsmall,purple,grape\n"
    "统计过程如下:\n"
    "Colour=green|Fruit=apple:1\nColour=green|Fruit=grape:2\nColour=purple|Fruit=grape:1\n"
    "Colour=red|Fruit=apple:1\nColour=red|Fruit=cherry:2\n"
    "Fruit=apple:2\nFruit=cherry:2\nFruit=grape:3\n"
    "Size=big|Fruit=apple:2\nSize=small|Fruit=cherry:2\nSize=small|Fruit=grape:3\n"
    "计算概率过程如下:\n"
    "Colour=green|Fruit=apple:0.5\nColour=green|Fruit=grape:0.666667\nColour=purple|Fruit=grape:0.333333\n"
    "Colour=red|Fruit=apple:0.5\nColour=red|Fruit=cherry:1\n"
    "Fruit=apple:0.285714\nFruit=cherry:0.285714\nFruit=grape:0.428571\n"
    "Size=big|Fruit=apple:1\nSize=small|Fruit=cherry:1\nSize=small|Fruit=grape:1\n"
    "经过简单贝叶斯算法重新分类的结果如下:\n"
    "small red 后验概率:apple:0 cherry:0.285714 grape:0 归类:Fruit=cherry\n"
    "small red 后验概率:apple:0 cherry:0.285714 grape:0 归类:Fruit=cherry\n"
    "big red 后验概率:apple:0.142857 cherry:0 grape:0 归类:Fruit=apple\n"
    "big green 后验概率:apple:0.142857 cherry:0 grape:0 归类:Fruit=apple\n"
    "small green 后验概率:apple:0 cherry:0 grape:0.285714 归类:Fruit=grape\n"
    "small green 后验概率:apple:0 cherry:0 grape:0.285714 归类:Fruit=grape\n"
    "small purple 后验概率:apple:0 cherry:0 grape:0.142857 归类:Fruit=grape\n"
    "accuracy: 7 of 7 test rows (100 %)\n"
    "cannot classify: 0\n"
    "confusion matrix (rows: actual class, columns: predicted class):\n"
    "        cherry  apple  grape\n"
    "cherry       2      0      0\n"
    "apple        0      2      0\n"
    "grape        0      0      3\n";

TEST(TableReport, ThreeClassesWrittenInEveryFormGiveOneReport) {
  const char kRows[] =
      "small,red,cherry\nsmall,red,cherry\nbig,red,apple\nbig,green,apple\nsmall,green,grape\n"
      "small,green,grape\nsmall,purple,grape\n";
  const std::string csv = std::string("Size,Colour,Fruit\n") + kRows;
  const struct {
    const char* what;
    std::string bytes;
    const char* name;
  } cases[] = {
      {"CSV, LF", csv, "fruit.csv"},
      {"CSV, CR LF", common::testing::withLineEnds(csv, {"\r\n"}), "fruit.csv"},
      {"CSV with a byte-order mark", "\xEF\xBB\xBF" + csv, "fruit.csv"},
      {"every cell quoted, a doubled quote nowhere",
       "\"Size\",\"Colour\",\"Fruit\"\n\"small\",\"red\",\"cherry\"\nsmall,\"red\",cherry\nbig,red,apple\n"
       "big,green,\"apple\"\nsmall,green,grape\nsmall,green,grape\nsmall,purple,grape\n",
       "fruit.csv"},
      {"ARFF, its values declared in another order",
       std::string(
           "% fruit\n@relation fruit\n@attribute Size {big,small}\n@attribute Colour {purple,green,red}\n"
           "@attribute Fruit {grape,apple,cherry}\n@data\n") +
           kRows,
       "fruit.arff"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(classifyTable(c.bytes, c.name), kFruitReport);
  }
}

TEST(TableReport, EchoQuotesWhatWouldNotReadBackAsItself) {
  // A comma, a quote and a line end in cells; a quoted ? is a value, an unquoted one missing.
  const std::string report = classifyTable(
      "Note,Go\n\"hot, dry\",yes\n\"say \"\"hi\"\"\",no\n\"two\nlines\",yes\n\"?\",no\n?,yes\n", "n.csv");
  EXPECT_EQ(report.substr(0, report.find("统计过程如下:")),
            "读取原始数据如下:\nNote,Go\n\"hot, dry\",yes\n\"say "
            "\"\"hi\"\"\",no\n\"two\nlines\",yes\n\"?\",no\n?,yes\n");
  EXPECT_NE(report.find("Note=?|Go=no:1\nNote=?|Go=yes:1\n"),
            std::string::npos);  // the value, then the missing
}

// --class picks the first column, --ignore leaves one out: Outlook from Humidity and Play on the
// play-tennis table's first four days (Sunny no, Sunny no, Overcast yes, Rainy yes).
TEST(TableReport, ClassAndIgnoredColumnsByName) {
  TableOptions options;
  options.classColumn = "Outlook";
  options.ignored = "Temperature,Windy";
  const std::string report = classifyTable(
      "Outlook,Temperature,Humidity,Windy,Play\nSunny,Hot,High,False,no\nSunny,Hot,High,True,no\n"
      "Overcast,Hot,High,False,yes\nRainy,Mild,High,False,yes\n",
      "days.csv", options);
  const std::string from = "计算概率过程如下:\n";
  EXPECT_EQ(
      report.substr(report.find(from)),
      from +
          "Humidity=High|Outlook=Overcast:1\nHumidity=High|Outlook=Rainy:1\nHumidity=High|Outlook=Sunny:1\n"
          "Outlook=Overcast:0.25\nOutlook=Rainy:0.25\nOutlook=Sunny:0.5\n"
          "Play=no|Outlook=Sunny:1\nPlay=yes|Outlook=Overcast:1\nPlay=yes|Outlook=Rainy:1\n"
          "经过简单贝叶斯算法重新分类的结果如下:\n"
          "High no 后验概率:Overcast:0 Rainy:0 Sunny:0.5 归类:Outlook=Sunny\n"
          "High no 后验概率:Overcast:0 Rainy:0 Sunny:0.5 归类:Outlook=Sunny\n"
          // Overcast and Rainy both 1/4: the tie goes to Overcast, first in byte order.
          "High yes 后验概率:Overcast:0.25 Rainy:0.25 Sunny:0 归类:Outlook=Overcast\n"
          "High yes 后验概率:Overcast:0.25 Rainy:0.25 Sunny:0 归类:Outlook=Overcast\n"
          "accuracy: 3 of 4 test rows (75 %)\n"
          "cannot classify: 0\n"
          "confusion matrix (rows: actual class, columns: predicted class):\n"
          "          Sunny  Overcast  Rainy\n"
          "Sunny         2         0      0\n"
          "Overcast      0         1      0\n"
          "Rainy         0         1      0\n");
}

// The weather file's method (probability_table.cpp, reclassification.cpp) is the plain one; on a
// file both readers take alike (no quotes, no empty cells, no ?, no |) the table run prints its
// very report, steps included, before the evaluation.
TEST(TableReport, EqualsTheWeatherFilesReportWhereBothReadersTakeTheFile) {
  std::string generated = "A,b,C,a,Class\n";  // titles on both sides of the class title in byte order
  std::uint32_t state = 7;
  const auto draw = [&state](std::uint32_t n) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % n;
  };
  for (int r = 0; r < 300; ++r) {
    const char* classes[] = {"x", "Y", "z1", "x0"};
    generated.append("v").append(std::to_string(draw(3))).append(",W").append(std::to_string(draw(5)));
    generated.append(draw(2) ? ",Up," : ",up,").append(std::to_string(draw(7))).append(",");
    generated.append(classes[draw(4)]).append("\n");
  }
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"play tennis",
       "Outlook,Temperature,Humidity,Windy,Play\n"
       "Sunny,Hot,High,False,no\nSunny,Hot,High,True,no\nOvercast,Hot,High,False,yes\n"
       "Rainy,Mild,High,False,yes\nRainy,Cool,Normal,False,yes\nRainy,Cool,Normal,True,no\n"
       "Overcast,Cool,Normal,True,yes\nSunny,Mild,High,False,no\nSunny,Cool,Normal,False,yes\n"
       "Rainy,Mild,Normal,False,yes\nSunny,Mild,Normal,True,yes\nOvercast,Mild,High,True,yes\n"
       "Overcast,Hot,Normal,False,yes\nRainy,Mild,High,True,no\n"},
      {"key order across columns and case", "Wind,Air,Go\ncalm,Dry,yes\nCalm,Dry,no\ncalm,wet,yes\n"},
      {"a tie", "A,C\nx,b\nx,a\n"},
      {"300 generated rows of four classes", generated},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool steps : {false, true}) {
      const std::string table = classifyTable(c.file, "weather.csv", {}, std::nullopt, steps);
      EXPECT_EQ(table.substr(0, table.find("accuracy: ")), classify(c.file, steps));
    }
  }
}

}  // namespace
}  // namespace probtally
