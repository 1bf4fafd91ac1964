// neuronet's trace and surface files read back.
#include <gtest/gtest.h>

#include "neuronet_report.hpp"

using namespace plots;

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
    EXPECT_EQ(readCommaList(c.text), c.values);
  }
}

TEST(ReadSurface, ReadsArrayRowsWithTheirNineSpaceSeparators) {
  const auto points = readSurface(
      "-1         0.5         2         2.1         \n"
      "broken line\n"
      "0         1         1         9.99994e-005         ");
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].x1, -1);
  EXPECT_EQ(points[0].x2, 0.5);
  EXPECT_EQ(points[0].exact, 2);
  EXPECT_EQ(points[0].estimate, 2.1);
  EXPECT_EQ(points[1].estimate, 9.99994e-5);
}
