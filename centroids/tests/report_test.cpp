// The report: its headings with numbers of any length, and the member lines formatted on several
// threads against printMembers.
#include "report.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "common/number_format.hpp"
#include "common/testing/support.hpp"
#include "fixtures.hpp"
#include "member_lines.hpp"

using centroids::ObservationTable;
using centroids::WorkerPool;
using centroids::testing::makeTable;

TEST(PrintReport, NumbersEveryClusterInItsHeading) {
  // k = n = 12 points 1 to 12: every point is its own cluster's centre and only member, and the
  // two-digit numbers fill the GBK heading's field whole.
  std::vector<std::vector<double>> rows;
  std::string expected;
  for (int j = 1; j <= 12; ++j) {
    rows.push_back({static_cast<double>(j)});
    const std::string x = std::to_string(j);
    // The same number appears three times: in the heading, as the centre and as the only member.
    // For j = 12 the block reads 12 in each place, and an empty line closes it.
    expected += "---- 第" + x + "个聚类 ----\n聚类中心：" + x + "\n" + x + "\n\n";
  }
  const ObservationTable points = makeTable(1, rows);
  centroids::KMeans kMeans(12, points);
  // Cluster i starts at observation i, so with k = n the centres already are the points and the
  // clusters come out in the order of the rows.
  kMeans.initialise();
  centroids::AssignmentStep step;
  kMeans.run(step);
  std::ostringstream out;
  common::useDefaultNumberFormat(out);
  centroids::printReport(out, kMeans, 12, points);
  // The report is written in GBK while the expected text is UTF-8, so the output is converted
  // before the two are compared.
  EXPECT_EQ(common::testing::gbkToUtf8(out.str()), expected);
}

TEST(PrintMembersOnThreads, WritesWhatPrintMembersWrites) {
  // Members in an order of their own (every third point, then the rest backwards), more of them
  // than one window of pieces holds on three threads, with numbers in both notations and at the
  // edges of six digits.
  const double values[] = {0, -0.0, 1e-5, 1e-4, 2.0 / 3, 999999, 999999.5, 123456.7, 1e6, -2.5e-7, 1e100};
  for (const int d : {1, 5}) {
    std::vector<std::vector<double>> rows;
    for (int i = 0; i < 40000; ++i) {
      std::vector<double> row;
      // The 11 values and 7 factors share no divisor, so their pairs repeat only after 77 points.
      // For i = 8 the first coordinate is 1e6 * 2, and the second, if there is one, wraps round to
      // values[0].
      for (int j = 0; j < d; ++j) row.push_back(values[(i + 3 * j) % std::size(values)] * (i % 7 + 1));
      rows.push_back(row);
    }
    const ObservationTable points = makeTable(d, rows);
    std::vector<int> members;
    // This adds 13,334 members, 0 to 39999 in steps of 3; the loop after it adds the other 26,666
    // from 39998 down. Each point is thus listed once, and at 4,096 lines a piece the 40,000 lines
    // make ten pieces, the last one partly filled.
    for (int i = 0; i < points.size(); i += 3) members.push_back(i);
    for (int i = points.size() - 1; i >= 0; --i) {
      if (i % 3 != 0) members.push_back(i);
    }
    // Each point's label: one of three, by its number.
    centroids::RowLabels labels{"kind", {"a", "b c", "d"}, {}};
    // One entry per point, not per member line: it indexes the three names, so point 4 gets entry
    // 1, "b c", wherever it stands in the member list.
    for (int i = 0; i < points.size(); ++i) labels.rows.push_back(static_cast<std::uint32_t>(i % 3));
    // The labelled style keeps a pointer to labels, which therefore has to outlive the styles.
    const centroids::MemberLines styles[] = {{points}, {points, true}, {points, true, &labels}};
    for (const centroids::MemberLines& lines : styles) {
      // The text of printMembers is made once per style and serves as the reference for both
      // thread counts.
      std::ostringstream plain;
      common::useDefaultNumberFormat(plain);
      centroids::printMembers(plain, members, lines);
      for (const int threads : {2, 3}) {
        SCOPED_TRACE(testing::Message() << "dimension " << d << ", " << threads << " threads, "
                                        << (lines.numbered ? "numbered" : "bare")
                                        << (lines.labels != nullptr ? ", labelled" : ""));
        WorkerPool pool(threads);
        std::ostringstream out;
        common::useDefaultNumberFormat(out);
        // Checks first that this stream, member count and pool qualify for the threaded path, so
        // that the comparison covers a case in which it is really taken.
        ASSERT_TRUE(centroids::printsMembersOnThreads(out, members.size(), pool));
        centroids::printMembersOnThreads(out, members, lines, pool);
        EXPECT_EQ(out.str(), plain.str());
      }
    }
  }
}

TEST(PrintMembers, WritesTheRowNumberBeforeTheCoordinatesAndTheLabelAfterThem) {
  const ObservationTable points = makeTable(2, {{0, 0.5}, {1e6, -2.5}, {3, 4}});
  const centroids::RowLabels labels{"kind", {"red", "dark blue"}, {0, 1, 0}};
  // Out of row order on purpose: the second line shows point 2, so its number has to be 3 and its
  // label rows[2], "red". Taking either from the position in the list would give 2 and "dark
  // blue".
  const std::vector<int> members = {0, 2, 1};
  const struct {
    const char* what;
    centroids::MemberLines lines;
    const char* expected;
  } cases[] = {
      {"bare, as the classic report", {points}, "0,0.5\n3,4\n1e+006,-2.5\n"},
      {"numbered from 1", {points, true}, "1: 0,0.5\n3: 3,4\n2: 1e+006,-2.5\n"},
      {"numbered and labelled",
       {points, true, &labels},
       "1: 0,0.5 red\n3: 3,4 red\n2: 1e+006,-2.5 dark blue\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ostringstream out;
    common::useDefaultNumberFormat(out);
    centroids::printMembers(out, members, c.lines);
    EXPECT_EQ(out.str(), c.expected);
  }
}

TEST(PrintsMembersOnThreads, OnlyForLargeClustersOnSeveralThreadsInTheDefaultFormat) {
  // The pools are declared before the table because its rows hold references to them.
  WorkerPool one(1);
  WorkerPool three(3);
  // The refused rows, apart from the one on the piece limit, have 100,000 members, so size cannot
  // be the reason for the refusal. 4,096 and 4,097 members lie on either side of the limit of one
  // piece.
  const struct {
    const char* what;
    const WorkerPool& pool;
    std::size_t members;
    void (*format)(std::ostream&);
    bool threaded;
  } cases[] = {
      {"more than one piece of 4,096 lines", three, 4097, [](std::ostream&) {}, true},
      {"one piece", three, 4096, [](std::ostream&) {}, false},
      {"one thread", one, 100000, [](std::ostream&) {}, false},
      {"fixed notation", three, 100000, [](std::ostream& s) { s << std::fixed; }, false},
      {"three digits", three, 100000, [](std::ostream& s) { s << std::setprecision(3); }, false},
      {"a width", three, 100000, [](std::ostream& s) { s << std::setw(8); }, false},
      {"a plus sign", three, 100000, [](std::ostream& s) { s << std::showpos; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ostringstream out;
    common::useDefaultNumberFormat(out);
    // Applied after the default format, so each row departs from it in at most one setting.
    // Nothing is written before the check, as formatted output would reset a width to 0.
    c.format(out);
    EXPECT_EQ(centroids::printsMembersOnThreads(out, c.members, c.pool), c.threaded);
  }
}
