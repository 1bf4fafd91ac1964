// Users' files of every kind of badness, run through the whole program as observations.txt: no
// crash, no hang, status 0, the exact report or one-line message, and memory that grows with the
// file, not with the counts it claims; the threaded steps' scratch grows with the points present.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "assignment_step.hpp"
#include "common/testing/support.hpp"
#include "observation_file.hpp"
#include "point_vector.hpp"
#include "run.hpp"

// Heap accounting for this test program: every operator new is counted, so a row can check the
// peak of the bytes in use during its run. Each block carries its size in a header that keeps the
// alignment of malloc.
namespace {

constexpr std::size_t kHeader = alignof(std::max_align_t);
std::atomic<std::size_t> bytesInUse{0};
std::atomic<std::size_t> peakBytesInUse{0};

void* allocate(std::size_t size) {
  void* block = std::malloc(size + kHeader);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  const std::size_t now = bytesInUse += size;
  std::size_t peak = peakBytesInUse.load();
  while (now > peak && !peakBytesInUse.compare_exchange_weak(peak, now)) {
  }
  return static_cast<char*>(block) + kHeader;
}

void release(void* p) noexcept {
  if (p == nullptr) return;
  void* block = static_cast<char*>(p) - kHeader;
  bytesInUse -= *static_cast<std::size_t*>(block);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }

namespace {

using common::testing::gbkToUtf8;

const char kWorkedExample[] =
    "---- 第1个聚类 ----\n聚类中心：0,0.5\n0,0\n0,1\n\n"
    "---- 第2个聚类 ----\n聚类中心：10,10.5\n10,10\n10,11\n\n";

constexpr std::size_t kMiB = std::size_t{1} << 20;

std::string repeat(const std::string& piece, std::size_t times) {
  std::string all;
  all.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) all += piece;
  return all;
}

struct Row {
  const char* what;    // the class of bad input and what the row shows
  std::string file;    // the bytes of observations.txt
  std::string output;  // the whole console output, GBK turned into UTF-8
};

// One mebibyte of one word, and a line of 1 MB holding 400,000 one-dimensional points.
const std::string kLongWord(kMiB, '5');
const std::string kLongLine = "400000 1 2 " + repeat("0 10 ", 200000);
const std::string kLongLineReport = "---- 第1个聚类 ----\n聚类中心：0\n" + repeat("0\n", 200000) +
                                    "\n---- 第2个聚类 ----\n聚类中心：10\n" + repeat("10\n", 200000) + "\n";

// A CR that ends the reader's first 64 KiB buffer and the LF that starts the next: one line end.
const std::string kCrLfAcrossBuffers =
    "4 2 2" + std::string(centroids::WordReader::kBufferBytes - 6, ' ') + "\r\n0 0\r\n0 x\r\n10 10 10 11";

const Row kRows[] = {
    // Empty, or nothing but white space: the first count is missing.
    {"empty file", "", "observations.txt ends before the number of points\n"},
    {"only white space of every kind", " \t\r\n\v\f \r \n",
     "observations.txt ends before the number of points\n"},

    // A UTF-8 byte-order mark at the very start is skipped; anywhere else it is part of a word.
    {"byte-order mark, then the worked example",
     "\xEF\xBB\xBF"
     "4 2 2\n0 0\n0 1\n10 10\n10 11\n",
     kWorkedExample},
    {"byte-order mark and a CR LF first", "\xEF\xBB\xBF\r\n4 2 2 0 0 0 1 10 10 10 11", kWorkedExample},
    {"only a byte-order mark", "\xEF\xBB\xBF", "observations.txt ends before the number of points\n"},
    {"two byte-order marks: the second is no number",
     "\xEF\xBB\xBF\xEF\xBB\xBF"
     "4 2 2 0 0 0 1 10 10 10 11",
     "observations.txt: the number of points is not a whole number\n"},
    {"a byte-order mark cut short",
     "\xEF\xBB"
     "4 2 2 0 0 0 1 10 10 10 11",
     "observations.txt: the number of points is not a whole number\n"},
    {"a byte-order mark after the first count",
     "4 \xEF\xBB\xBF"
     "2 2 0 0 0 1 10 10 10 11",
     "observations.txt: the dimension is not a whole number\n"},

    // Line ends of every platform separate numbers alike, and each ends one line of the count.
    {"CR LF line ends", "4 2 2\r\n0 0\r\n0 1\r\n10 10\r\n10 11\r\n", kWorkedExample},
    {"lone CR line ends", "4 2 2\r0 0\r0 1\r10 10\r10 11\r", kWorkedExample},
    {"mixed line ends", "4 2 2\r\n0 0\r0 1\n10 10\r\n\r10 11", kWorkedExample},
    {"lone CR: lines are counted", "4 2 2\r0 0\r0 x\r10 10\r10 11\r",
     "observations.txt, line 3: coordinate 2 of point 2 is not a number\n"},
    {"CR LF: one line end each", "4 2 2\r\n0 0\r\n0 x\r\n10 10\r\n10 11\r\n",
     "observations.txt, line 3: coordinate 2 of point 2 is not a number\n"},
    // Lines: 1 "4 2 2" (CR LF), 2 "0 0" (CR), 3 "0 1" (LF), 4 empty (CR), 5 "10 x". (No CR CR LF:
    // a text-mode read on Windows turns it into CR LF.)
    {"mixed line ends: CR LF, CR, LF CR", "4 2 2\r\n0 0\r0 1\n\r10 x 10 11",
     "observations.txt, line 5: coordinate 2 of point 3 is not a number\n"},
    {"a CR LF split between two reads", kCrLfAcrossBuffers,
     "observations.txt, line 3: coordinate 2 of point 2 is not a number\n"},

    // NUL bytes are no white space: the word holding one is no number.
    {"NUL after the first count", std::string("4\0 2 2 0 0 0 1 10 10 10 11", 26),
     "observations.txt: the number of points is not a whole number\n"},
    {"NUL bytes only", std::string(16, '\0'),
     "observations.txt: the number of points is not a whole number\n"},
    {"NUL inside a coordinate", std::string("4 2 2\n0 0\n0 1\0\n10 10\n10 11\n", 27),
     "observations.txt, line 3: coordinate 2 of point 2 is not a number\n"},
    {"NUL bytes as separators",
     std::string("4 2 2\n0\0"
                 "0\n0 1\n10 10\n10 11\n",
                 26),
     "observations.txt, line 2: coordinate 1 of point 1 is not a number\n"},
    {"NUL bytes after the last coordinate are not read", std::string("4 2 2 0 0 0 1 10 10 10 11 \0\0\0", 29),
     kWorkedExample},

    // A word of 1 MiB is skipped without being held, and named; a 1 MiB line is read as usual.
    {"1 MiB word as the first count", kLongWord + " 2 2 0 0 0 1 10 10 10 11",
     "observations.txt: the number of points is longer than 65535 bytes\n"},
    {"1 MiB word as the number of clusters", "4 2 " + kLongWord + " 0 0 0 1 10 10 10 11",
     "observations.txt: the number of clusters is longer than 65535 bytes\n"},
    {"1 MiB word as a coordinate", "4 2 2\n0 0\n" + kLongWord + " 1\n10 10\n10 11\n",
     "observations.txt, line 3: coordinate 1 of point 2 is longer than 65535 bytes\n"},
    {"1 MiB of blanks before the counts", std::string(kMiB, ' ') + "4 2 2 0 0 0 1 10 10 10 11",
     kWorkedExample},
    {"1 MiB word after the last coordinate is not read", "4 2 2 0 0 0 1 10 10 10 11\n" + kLongWord,
     kWorkedExample},
    // Points 0 and 10 alternate: the first two are the centres and never move.
    {"1 MB line of 400,000 points", kLongLine, kLongLineReport},

    // Bytes that are neither valid GBK nor valid UTF-8, or that are letters, not digits. The
    // messages never repeat the file's bytes, so the output stays valid GBK.
    {"a GBK lead byte without its trail byte", "\x81 4 2 2 0 0 0 1 10 10 10 11",
     "observations.txt: the number of points is not a whole number\n"},
    {"bytes 0xFF 0xFE in a coordinate", "4 2 2\n0 0\n\xFF\xFE 1\n10 10\n10 11\n",
     "observations.txt, line 3: coordinate 1 of point 2 is not a number\n"},
    {"overlong UTF-8 and a lone continuation byte", "4 2 2\n0 0\n0 1\n10 \xC0\xAF\x80\n10 11\n",
     "observations.txt, line 4: coordinate 2 of point 3 is not a number\n"},
    {"UTF-8 cut inside a character", "4 2 2 0 0 0 1 10 10 10 \xE4\xB8",
     "observations.txt, line 1: coordinate 2 of point 4 is not a number\n"},
    {"full-width GBK digit as a count", "\xA3\xB4 2 2 0 0 0 1 10 10 10 11",
     "observations.txt: the number of points is not a whole number\n"},
    {"full-width UTF-8 digit as a count", "4 \xEF\xBC\x92 2 0 0 0 1 10 10 10 11",
     "observations.txt: the dimension is not a whole number\n"},
    {"full-width GBK space between two coordinates",
     "4 2 2\n0\xA1\xA1"
     "0\n0 1\n10 10\n10 11\n",
     "observations.txt, line 2: coordinate 1 of point 1 is not a number\n"},
    {"a renamed archive", std::string("PK\x03\x04\x14\0\0\0\x08\0", 10),
     "observations.txt: the number of points is not a whole number\n"},

    // Counts beyond int, coordinates beyond double.
    {"number of points 2^31", "2147483648 2 2 0 0 0 1",
     "observations.txt: the number of points is too large\n"},
    {"number of points 10^12", "1000000000000 2 2 0 0 0 1",
     "observations.txt: the number of points is too large\n"},
    {"dimension of 40 digits", "4 9999999999999999999999999999999999999999 2 0 0",
     "observations.txt: the dimension is too large\n"},
    {"number of clusters 2^32 + 4", "4 2 4294967300 0 0",
     "observations.txt: the number of clusters is too large\n"},
    {"number of points below the int range", "-2147483649 2 2 0 0",
     "observations.txt: the number of points must be at least 1\n"},
    {"a coordinate beyond the double range", "4 2 2 0 0 0 1 10 1e309 10 11",
     "observations.txt, line 1: coordinate 2 of point 3 is not a number\n"},
    {"a coordinate below the double range", "4 2 2 0 0 0 1 -1e309 10 10 11",
     "observations.txt, line 1: coordinate 1 of point 3 is not a number\n"},
    {"a coordinate of 1 and 400 zeros", "4 2 2 0 0 0 1 10 10 10 1" + std::string(400, '0'),
     "observations.txt, line 1: coordinate 2 of point 4 is not a number\n"},
    // 1e-400 reads as 0, so the points are those of the worked example but for (0, 0).
    {"a coordinate that underflows to 0", "4 2 2 1e-400 -1e-400 0 1 10 10 10 11",
     "---- 第1个聚类 ----\n聚类中心：0,0.5\n0,-0\n0,1\n\n"
     "---- 第2个聚类 ----\n聚类中心：10,10.5\n10,10\n10,11\n\n"},
    // 1e308 + 1e308 overflows to inf, and inf / 2 is inf: the centre moves there once, then the
    // same sum gives the same centre and the passes end.
    {"a sum of coordinates that overflows", "2 1 1 1e308 1e308",
     "---- 第1个聚类 ----\n聚类中心：inf\n1e+308\n1e+308\n\n"},
    // Every distance of point 2 (0) overflows to inf: the tie goes to cluster 1, whose mean is
    // -5e307; then the distances of points 0 and 2 to it overflow too and the assignment stays.
    {"squared distances that overflow", "3 1 2 -1e308 1e308 0",
     "---- 第1个聚类 ----\n聚类中心：-5e+307\n-1e+308\n0\n\n"
     "---- 第2个聚类 ----\n聚类中心：1e+308\n1e+308\n\n"},

    // Counts of zero or below.
    {"zero points", "0 2 2", "observations.txt: the number of points must be at least 1\n"},
    {"minus zero points", "-0 2 2 0 0", "observations.txt: the number of points must be at least 1\n"},
    {"negative dimension", "4 -2 2 0 0 0 1 10 10 10 11",
     "observations.txt: the dimension must be at least 1\n"},
    {"zero clusters", "4 2 0 0 0 0 1 10 10 10 11",
     "observations.txt: the number of clusters must be at least 1\n"},

    // Counts far beyond the data: the file ends long before them, and nothing is reserved for
    // the coordinates that never come (the heap check below holds these runs under 1 MiB).
    {"a million points promised, three coordinates given", "1000000 4 8 1 2 3",
     "observations.txt ends after 3 of the 4000000 coordinates\n"},
    // The largest count: the sizes computed from it once overflowed int (the sanitizer build).
    {"2^31 - 1 points promised, one given", "2147483647 1 1 5",
     "observations.txt ends after 1 of the 2147483647 coordinates\n"},
    {"one point of dimension 2^31 - 1, one coordinate given", "1 2147483647 1 5",
     "observations.txt ends after 1 of the 2147483647 coordinates\n"},
    // Found by fuzzing: the first point once reserved a block of eight points of 33,433,343
    // coordinates (2 GiB) before reading any. 332 × 33,433,343 = 11,099,869,876.
    {"a dimension of 33 million and no coordinates", "\n \n332\n \n33433343\n4",
     "observations.txt ends after 0 of the 11099869876 coordinates\n"},
    {"2 × 10^9 points of dimension 2 × 10^9", "2000000000 2000000000 1 1 2",
     "observations.txt: 2000000000 points of dimension 2000000000 do not fit in memory\n"},
    {"2 × 10^9 clusters from 3 points", "3 1 2000000000 1 2 3",
     "observations.txt: 2000000000 clusters cannot be formed from 3 points\n"},
    {"more coordinates than promised: the rest is not read", "4 2 2 0 0 0 1 10 10 10 11 12 13 14 15",
     kWorkedExample},

    // The worked example cut short after every word, and inside its words.
    {"cut before the dimension", "4", "observations.txt ends before the dimension\n"},
    {"cut before the number of clusters", "4 2 ", "observations.txt ends before the number of clusters\n"},
    {"cut before the coordinates", "4 2 2\r", "observations.txt ends after 0 of the 8 coordinates\n"},
    {"cut after coordinate 1", "4 2 2\n0", "observations.txt ends after 1 of the 8 coordinates\n"},
    {"cut after point 1", "4 2 2\n0 0\n", "observations.txt ends after 2 of the 8 coordinates\n"},
    {"cut after coordinate 3", "4 2 2\n0 0\n0", "observations.txt ends after 3 of the 8 coordinates\n"},
    {"cut after point 2", "4 2 2\n0 0\n0 1\n", "observations.txt ends after 4 of the 8 coordinates\n"},
    {"cut inside coordinate 5", "4 2 2\n0 0\n0 1\n1", "observations.txt ends after 5 of the 8 coordinates\n"},
    {"cut after point 3", "4 2 2\n0 0\n0 1\n10 10\n", "observations.txt ends after 6 of the 8 coordinates\n"},
    {"cut after coordinate 7", "4 2 2\n0 0\n0 1\n10 10\n10",
     "observations.txt ends after 7 of the 8 coordinates\n"},
    // The last point reads (10, 1): pass 1 gives {0} and {1, 2, 3} at (6.66667, 4), pass 2 gives
    // {0, 1} at (0, 0.5) and {2, 3} at (10, 5.5), pass 3 keeps them.
    {"cut inside the last coordinate: 11 reads as 1", "4 2 2\n0 0\n0 1\n10 10\n10 1",
     "---- 第1个聚类 ----\n聚类中心：0,0.5\n0,0\n0,1\n\n"
     "---- 第2个聚类 ----\n聚类中心：10,5.5\n10,10\n10,1\n\n"},
    {"cut after a decimal point: 1. reads as 1", "4 2 2\n0 0\n0 1\n10 10\n10 1.",
     "---- 第1个聚类 ----\n聚类中心：0,0.5\n0,0\n0,1\n\n"
     "---- 第2个聚类 ----\n聚类中心：10,5.5\n10,10\n10,1\n\n"},
    {"cut inside an exponent", "4 2 2\n0 0\n0 1\n10 10\n10 1e",
     "observations.txt, line 5: coordinate 2 of point 4 is not a number\n"},
    {"cut after an exponent's sign", "4 2 2\n0 0\n0 1\n10 10\n10 1e+",
     "observations.txt, line 5: coordinate 2 of point 4 is not a number\n"},
    {"cut after a minus sign", "4 2 2\n0 0\n0 1\n10 10\n10 -",
     "observations.txt, line 5: coordinate 2 of point 4 is not a number\n"},
};

TEST(BadInput, EveryRowEndsWithItsReportOrOneMessageInMemoryBoundedByTheFile) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    common::testing::TempDir dir;
    common::testing::writeFile(dir.path() / "observations.txt", row.file);
    std::ostringstream out;
    const std::size_t before = bytesInUse.load();
    peakBytesInUse.store(before);
    const int status = centroids::run(out, dir.path());
    const std::size_t heapPeak = peakBytesInUse.load() - before;
    EXPECT_EQ(status, 0);
    EXPECT_EQ(gbkToUtf8(out.str()), row.output);  // throws on output that is not valid GBK
    // The report is held in `out` too; even so 64 bytes per byte of the file are plenty.
    EXPECT_LE(heapPeak, kMiB + 64 * row.file.size()) << "heap peak " << heapPeak;
  }
}

TEST(BadInput, EveryRowGivesTheSameOutputOnThreeThreads) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    std::istringstream in(row.file);
    std::ostringstream out;
    centroids::clusterObservations(in, out, {3, {}});
    EXPECT_EQ(gbkToUtf8(out.str()), row.output);
  }
}

TEST(BadInput, ShortFilesWithHugeCountsStayUnderOneMebibyte) {
  // The rows above with counts far beyond the data, checked against the tighter bound alone.
  const char* files[] = {"1000000 4 8 1 2 3", "2147483647 1 1 5",        "1 2147483647 1 5",
                         "332 33433343 4",    "2147483647 2147483647 1", "46341 46341 46341 1 2 3 4"};
  for (const char* file : files) {
    SCOPED_TRACE(file);
    std::istringstream in(file);
    std::ostringstream out;
    const std::size_t before = bytesInUse.load();
    peakBytesInUse.store(before);
    centroids::clusterObservations(in, out);
    EXPECT_LT(peakBytesInUse.load() - before, kMiB);
    EXPECT_EQ(out.str().find("observations.txt"), 0u) << out.str();  // one message, no report
  }
}

}  // namespace

namespace {

// The first k points as the centres, and one assignment step of `threads` threads over `points`:
// the heap's peak during the step, the step's own scratch and its result together.
std::size_t stepHeapPeak(const centroids::ObservationTable& points, int k, int threads) {
  std::vector<centroids::PointVector> start(static_cast<std::size_t>(k));
  std::vector<const double*> centres;
  for (int c = 0; c < k; ++c) {
    points.copyPoint(c, start[static_cast<std::size_t>(c)]);
    centres.push_back(start[static_cast<std::size_t>(c)].values.get());
  }
  centroids::WorkerPool pool(threads);
  centroids::AssignmentStep step(&pool);
  centroids::Assignment into;
  const std::size_t before = bytesInUse.load();
  peakBytesInUse.store(before);
  step.run(points, centres, into);
  return peakBytesInUse.load() - before;
}

}  // namespace

TEST(ScratchMemory, FollowsThePointsPresentAndTheThreadsNeverTheWindowAlone) {
  // Each schedule (one thread, the pipeline on 3, the windows on 12) on a few points of many
  // coordinates, far fewer than a window of 128 chunks holds, and on as many clusters as points.
  // The bound: the points' own storage (blocks of eight) six times over, for the result (a
  // cluster and a count per point, k sums of d) and the copies and counts of the chunks, a row of
  // k per thread, and 256 KiB. Before, 4 points of 3,000 coordinates took 6 GB on 12 threads.
  const struct {
    const char* what;
    int n, d, k;
  } cases[] = {
      {"4 points in 3,000 dimensions", 4, 3000, 2},
      {"20,000 points in one dimension, as many clusters", 20000, 1, 20000},
      {"300,001 points in two dimensions, 8 clusters: three windows", 300001, 2, 8},
  };
  for (const auto& c : cases) {
    centroids::ObservationTable points(c.d, c.n);
    for (int i = 0; i < c.n; ++i) {
      points.addPoint();
      for (int j = 0; j < c.d; ++j) points.set(i, j, (i * 7 + j * 3) % 101);
    }
    const std::size_t pointBytes = static_cast<std::size_t>(points.blockCount()) *
                                   centroids::ObservationTable::kLanes * c.d * sizeof(double);
    for (const int threads : {1, 3, centroids::AssignmentStep::kWindowedThreads + 2}) {
      SCOPED_TRACE(testing::Message() << c.what << ", " << threads << " threads");
      const std::size_t bound =
          6 * pointBytes + static_cast<std::size_t>(threads) * (c.k + 64) * sizeof(double) + 256 * 1024;
      const std::size_t peak = stepHeapPeak(points, c.k, threads);
      EXPECT_LE(peak, bound) << "heap peak " << peak << ", the points " << pointBytes;
    }
  }
}
