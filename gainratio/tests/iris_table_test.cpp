// The built-in Iris table against the known column sums of the UCI version and the committed data.
#include "iris_table.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <locale>
#include <sstream>
#include <string>

#include "common/testing/support.hpp"

namespace gainratio {
namespace {

TEST(IrisTable, ColumnSumsMatchTheUciVersionPerClassAndOverall) {
  // Sums of sepal length, sepal width, petal length, petal width.
  const std::array<std::array<double, 4>, 3> classSums = {
      {{250.3, 170.9, 73.2, 12.2}, {296.8, 138.5, 213.0, 66.3}, {329.4, 148.7, 277.6, 101.3}}};
  const std::array<double, 4> totalSums = {876.5, 458.1, 563.8, 179.8};
  std::array<std::array<double, 4>, 3> sums{};
  for (const IrisRow& row : kIrisTable) {
    const auto classIndex = static_cast<std::size_t>(row[5]) - 1;
    ASSERT_LT(classIndex, 3u);
    for (std::size_t a = 0; a < 4; ++a) sums[classIndex][a] += row[a + 1];
  }
  for (std::size_t c = 0; c < 3; ++c) {
    for (std::size_t a = 0; a < 4; ++a) {
      SCOPED_TRACE(testing::Message() << "class " << c + 1 << ", attribute " << a);
      EXPECT_NEAR(sums[c][a], classSums[c][a], 1e-9);
    }
  }
  for (std::size_t a = 0; a < 4; ++a) {
    EXPECT_NEAR(sums[0][a] + sums[1][a] + sums[2][a], totalSums[a], 1e-9) << "attribute " << a;
  }
}

TEST(IrisTable, RowsAreNumberedInStoredOrderInClassBlocksOfFifty) {
  for (std::size_t i = 0; i < kIrisTable.size(); ++i) {
    EXPECT_EQ(kIrisTable[i][0], static_cast<double>(i + 1));
    EXPECT_EQ(kIrisTable[i][5], static_cast<double>(i / 50 + 1)) << "row " << i + 1;
  }
  // The UCI version: samples 35 and 38 are the same flower values.
  const IrisRow expected = {0, 4.9, 3.1, 1.5, 0.1, 1};
  for (std::size_t number : {35u, 38u}) {
    for (std::size_t column = 1; column < 6; ++column) {
      EXPECT_EQ(kIrisTable[number - 1][column], expected[column]) << "sample " << number;
    }
  }
}

TEST(IrisTable, HoldsTheCommittedDataFileValueForValue) {
  // data/iris.csv: four measurements and the class code per line; the table was written from it.
  std::istringstream in(common::testing::readFile(GAINRATIO_DATA_DIR "/iris.csv"));
  in.imbue(std::locale::classic());
  std::size_t count = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    ASSERT_LT(count, kIrisTable.size()) << "more lines than samples";
    std::istringstream fields(line);
    fields.imbue(std::locale::classic());
    IrisRow row{static_cast<double>(count + 1)};
    char comma = 0;
    fields >> row[1] >> comma >> row[2] >> comma >> row[3] >> comma >> row[4] >> comma >> row[5];
    ASSERT_FALSE(fields.fail()) << "line " << count + 1 << ": " << line;
    EXPECT_EQ(kIrisTable[count], row) << "line " << count + 1;
    ++count;
  }
  EXPECT_EQ(count, kIrisTable.size());
}

}  // namespace
}  // namespace gainratio
