// centroids' cluster report read back, and the picture of its clusters.
#include <gtest/gtest.h>

#include <cmath>

#include "centroids_picture.hpp"
#include "centroids_report.hpp"
#include "common/testing/support.hpp"
#include "has_text.hpp"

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

// A table run numbers its members by row and may follow each with its label.
TEST(ReadCentroidsReport, ReadsATableRunsMemberLines) {
  const std::string report = common::testing::utf8ToGbk(
      "Points: 3 rows of t.csv, clustered into k = 1\nCoordinates: x, y\n\n"
      "---- 第1个聚类 ----\n聚类中心：1,2\n1: 0,1 rose\n12: 2,3 ice cream\n3: 1,2\n\ncluster,rose\n1,1\n");
  const auto blocks = readCentroidsReport(report);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].members, (std::vector<std::vector<double>>{{0, 1}, {2, 3}, {1, 2}}));
}

TEST(BetweenShares, TellsTheCoordinatesThatSeparateTheClusters) {
  // Two clusters of two points. Coordinate 1: members 0, 2 and 10, 12, means 1 and 11, overall 6:
  // between 2 x 25 + 2 x 25 = 100 of a total 36 + 16 + 16 + 36 = 104. Coordinate 2: members 0, 4
  // and 0, 4: between 0. Coordinate 3: 5 everywhere, no spread: 0.
  const std::vector<ClusterBlock> clusters = {{{1, 2, 5}, {{0, 0, 5}, {2, 4, 5}}},
                                              {{11, 2, 5}, {{10, 0, 5}, {12, 4, 5}}}};
  const std::vector<double> shares = betweenShares(clusters, 3);
  ASSERT_EQ(shares.size(), 3u);
  EXPECT_DOUBLE_EQ(shares[0], 100.0 / 104.0);
  EXPECT_EQ(shares[1], 0);
  EXPECT_EQ(shares[2], 0);
  EXPECT_EQ(separatingPair(shares), (std::pair<std::size_t, std::size_t>{0, 1}));  // a tie: the earlier
  EXPECT_EQ(separatingPair({0.1, 0.2, 0.9, 0.3}), (std::pair<std::size_t, std::size_t>{2, 3}));

  // Points on the line y = x (z = 0): the first component lies along (1, 1, 0) and holds all the
  // variance, the second none.
  const std::vector<ClusterBlock> line = {{{1, 1, 0}, {{0, 0, 0}, {2, 2, 0}}},
                                          {{5, 5, 0}, {{4, 4, 0}, {6, 6, 0}}}};
  const PrincipalPlane plane = principalPlane(line, 3);
  EXPECT_NEAR(plane.first[0], std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(plane.first[1], std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(plane.first[2], 0, 1e-12);
  EXPECT_NEAR(plane.firstShare, 1, 1e-12);
  EXPECT_NEAR(plane.secondShare, 0, 1e-12);
  EXPECT_EQ(plane.mean, (std::vector<double>{3, 3, 0}));
}

TEST(ClusterPicture, ShowsTheSeparatingPairAndThePrincipalComponents) {
  // Three coordinates; the clusters differ only in the third.
  const std::vector<ClusterBlock> clusters = {{{1, 1, 0}, {{0, 2, 0}, {2, 0, 0}}},
                                              {{1, 1, 9}, {{0, 0, 9}, {2, 2, 9}}}};
  const std::string script = clusterPicture(clusters, std::nullopt).script;
  EXPECT_TRUE(has(script, "K-means: 2 clusters of 4 points with 3 coordinates"));
  EXPECT_TRUE(has(script, "set xlabel 'coordinate 3 (100% of its spread between the clusters)'"));
  EXPECT_TRUE(has(script, "set ylabel 'coordinate 1 (0% of its spread between the clusters)'"));
  EXPECT_TRUE(has(script, "the two coordinates that separate the clusters most"));
  EXPECT_TRUE(has(script, "the first two principal components of the points (PCA)"));
  EXPECT_TRUE(has(script, "$members1 << EOD\n9 0 "));  // the point (0, 0, 9): coordinates 3 and 1
  EXPECT_TRUE(has(script, "title 'cluster 1: 2 points'"));
  EXPECT_EQ(clusterPicture(clusters, std::nullopt).width, 1400);  // two panels

  const std::string asked = clusterPicture(clusters, std::pair<std::size_t, std::size_t>{1, 0}).script;
  EXPECT_TRUE(has(asked, "coordinates 2 and 1 (as asked)"));
  EXPECT_TRUE(has(asked, "$members1 << EOD\n0 0 "));

  // Two coordinates: as they are, one panel.
  const Picture flat = clusterPicture({{{0, 0}, {{0, 0}}}, {{5, 5}, {{5, 5}}}}, std::nullopt);
  EXPECT_EQ(flat.width, 800);
  EXPECT_TRUE(has(flat.script, "set xlabel 'coordinate 1 (100% of its spread between the clusters)'"));
  EXPECT_FALSE(has(flat.script, "principal"));
}

TEST(ClusterPicture, DrawsEveryNthPointOfALargeReport) {
  // 50,000 points in two clusters: one in 3 is drawn (50,000 / 3 is below 20,000; / 2 is not).
  std::vector<ClusterBlock> clusters(2);
  for (int c = 0; c < 2; ++c) {
    clusters[c].centre = {double(c), 0};
    for (int m = 0; m < 25000; ++m) clusters[c].members.push_back({double(c), double(m)});
  }
  const std::string script = clusterPicture(clusters, std::nullopt).script;
  EXPECT_TRUE(has(script, "one point in 3 of each cluster drawn; the centres and shares are of all"));
  EXPECT_TRUE(has(script, "$members0 << EOD\n0 0\n0 3\n0 6\n"));
  EXPECT_TRUE(has(script, "title 'cluster 1: 25000 points'"));
}
