// The accuracy line and the confusion matrix, worked by hand on a small test.
#include "common/evaluation.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "common/number_format.hpp"

namespace {

TEST(ConfusionMatrix, CountsAccuracyAndAlignedColumns) {
  // Seven rows: yes->yes twice, yes->no, no->no, no->yes, one row that cannot be classified, and
  // one of a class ("maybe") only the test holds. Right: 3 of 7, 100 * 3 / 7 = 42.857142... %.
  common::ConfusionMatrix matrix({"yes", "no"});
  const std::size_t yes = 0, no = 1;
  matrix.add(yes, yes);
  matrix.add(yes, yes);
  matrix.add(yes, no);
  matrix.add(no, no);
  matrix.add(no, yes);
  matrix.add(no, std::nullopt);
  matrix.add(matrix.classIndex("maybe"), yes);
  EXPECT_EQ(matrix.classIndex("no"), no);
  EXPECT_EQ(matrix.rows(), 7u);
  EXPECT_EQ(matrix.correct(), 3u);
  std::ostringstream out;
  common::useDefaultNumberFormat(out);
  matrix.print(out);
  EXPECT_EQ(out.str(),
            "accuracy: 3 of 7 test rows (42.8571 %)\n"
            "cannot classify: 1\n"
            "confusion matrix (rows: actual class, columns: predicted class):\n"
            "       yes  no  maybe\n"
            "yes      2   1      0\n"
            "no       1   1      0\n"
            "maybe    1   0      0\n");
}

TEST(ConfusionMatrix, NoRowsIsZeroPercent) {
  common::ConfusionMatrix matrix({"a", "b"});
  std::ostringstream out;
  matrix.print(out);
  EXPECT_EQ(out.str(),
            "accuracy: 0 of 0 test rows (0 %)\n"
            "cannot classify: 0\n"
            "confusion matrix (rows: actual class, columns: predicted class):\n"
            "   a  b\n"
            "a  0  0\n"
            "b  0  0\n");
}

}  // namespace
