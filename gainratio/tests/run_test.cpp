// The whole run in-process: its output against the expected listing, and its repeatability.
#include "run.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/testing/support.hpp"

namespace gainratio {
namespace {

using common::testing::gbkToUtf8;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(Run, PrintsTheExpectedListingResultLinesAndAverages) {
  std::ostringstream out;
  EXPECT_EQ(run(out), 0);
  const std::string text = gbkToUtf8(out.str());
  const std::vector<std::string> lines = linesOf(text);
  ASSERT_EQ(lines.size(), 326u);  // per repetition 120 + 5 + 30 + 5, then 6
  ASSERT_EQ(text.back(), '\n');

  // Each repetition: training rows, five empty lines, test rows, five result lines.
  for (std::size_t start : {0u, 160u}) {
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(lines[start + 120 + i], "") << start + 120 + i;
  }
  const std::vector<std::string> results(lines.begin() + 155, lines.begin() + 160);
  EXPECT_EQ(results, (std::vector<std::string>{"次数:0", "recog-right:0.666667", "recog-worng:0.133333",
                                               "recog-cannot:0.2", "nodenumber:38"}));
  const std::vector<std::string> tail(lines.begin() + 315, lines.end());
  EXPECT_EQ(tail,
            (std::vector<std::string>{
                "次数:1", "recog-right:0.8", "recog-worng:0.0333333", "recog-cannot:0.166667",
                "nodenumber:45", "average recog-right:0.733333", "average recog-worng:0.0833333",
                "average recog-cannot:0.183333", "average nodenumber:41.5", "averagerule:36.5", "sss"}));

  // Byte for byte, the listing worked out independently (tests/golden/reference_run.py).
  EXPECT_EQ(text, common::testing::readFile(GAINRATIO_GOLDEN_DIR "/full_run/stdout.txt"));
}

TEST(Run, EveryRunStartsFromTheUnseededGenerator) {
  std::ostringstream first;
  std::ostringstream second;
  run(first);
  run(second);
  EXPECT_EQ(first.str(), second.str());
}

}  // namespace
}  // namespace gainratio
