// centroids' cluster report read back.
#include <gtest/gtest.h>

#include "centroids_report.hpp"
#include "common/testing/support.hpp"

using namespace plots;

TEST(ReadCentroidsReport, ReadsCentresAndMembersFromTheGbkReport) {
  const std::string report = common::testing::utf8ToGbk(
      "---- 第1个聚类 ----\n聚类中心：0,0.5\n0,0\n0,1\n\n"
      "---- 第2个聚类 ----\n聚类中心：10,10.5\n\n"  // a cluster left without members
      "---- 第3个聚类 ----\r\n聚类中心：7\r\n7\r\n\r\n");
  const auto blocks = readCentroidsReport(report);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0].centre, (std::vector<double>{0, 0.5}));
  EXPECT_EQ(blocks[0].members, (std::vector<std::vector<double>>{{0, 0}, {0, 1}}));
  EXPECT_EQ(blocks[1].centre, (std::vector<double>{10, 10.5}));
  EXPECT_TRUE(blocks[1].members.empty());
  EXPECT_EQ(blocks[2].members, (std::vector<std::vector<double>>{{7}}));
  EXPECT_TRUE(readCentroidsReport("open observations.txt is fail!\n").empty());
}
