// Users' weather files of every bad kind, each through a whole run of probtally or probtally2 in
// a private folder: no crash, no hang, status 0, and exactly the report or message worked out by
// hand. Outputs are compared as raw bytes (GBK headings, the file's own bytes verbatim), since many
// of these files are neither GBK nor UTF-8.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/files.hpp"
#include "common/testing/support.hpp"
#include "run.hpp"

namespace probtally {
namespace {

using common::testing::TempDir;
using common::testing::utf8ToGbk;
using common::testing::writeFile;

const std::string kRaw = utf8ToGbk("读取原始数据如下:\n");
const std::string kCounts = utf8ToGbk("统计过程如下:\n");
const std::string kProbabilities = utf8ToGbk("计算概率过程如下:\n");
const std::string kReclassified = utf8ToGbk("经过简单贝叶斯算法重新分类的结果如下:\n");
const std::string kPosteriors = utf8ToGbk("后验概率:");
const std::string kChosen = utf8ToGbk("归类:");
const std::string kFailToOpen = "Fail to open file weather!\n";
const std::string kNoHeader = "File weather holds no header line!\n";

/// A counted file's whole report from its four blocks (each given with its line ends).
std::string report(const std::string& echo, const std::string& counts, const std::string& probabilities,
                   const std::string& reclassified) {
  return kRaw + echo + kCounts + counts + kProbabilities + probabilities + kReclassified + reclassified;
}

/// One reclassification line: attribute cells (each with its blank), posteriors, the choice.
std::string line(const std::string& cells, const std::string& posteriors, const std::string& choice) {
  return cells + kPosteriors + posteriors + kChosen + choice + "\n";
}

/// A literal's bytes, NULs included.
template <std::size_t N>
std::string bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

std::string repeat(const std::string& piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

const std::size_t kMegabyte = std::size_t{1} << 20;
const std::string kLongTitle(kMegabyte, 'W');
const std::string kLongWord(kMegabyte, 'v');
const std::string kManyCells = repeat("v,", kMegabyte / 2);  // 2^19 cells in 1 MB
const std::string kCommas(kMegabyte, ',');

// A = x, C = y: one record, one class. Every count, conditional and prior is 1; posterior 1 * 1.
const std::string kOneRecordReport =
    report("A,C\nx,y\n", "A=x|C=y:1\nC=y:1\n", "A=x|C=y:1\nC=y:1\n", line("x ", "y:1 ", "C=y"));

enum class Weather { kFile, kMissing, kFolder };

struct Case {
  const char* what;
  Weather weather;
  std::string bytes;  // the weather file's content (Weather::kFile)
  const Settings* settings;
  std::string input;     // standard input, read by probtally2's wait
  std::string expected;  // everything written to standard output
};

const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      // --- empty input and white space
      {"empty file: the heading, then why nothing is counted", Weather::kFile, "", &kProbtallySettings, "",
       kRaw + kNoHeader},
      {"probtally2 also waits after the message; input at its end gives -1", Weather::kFile, "",
       &kProbtally2Settings, "", kRaw + kNoHeader + "-1"},
      {"empty lines only (LF, CR LF): echoed, none is a header", Weather::kFile, "\n\r\n\n",
       &kProbtallySettings, "", kRaw + "\n\n\n" + kNoHeader},
      // Blanks and tabs are bytes of the cells: a one-cell header " \t " (the class title) and
      // one record of class "  ". Prior 1/1, no attribute, posterior 1.
      {"lines of blanks and tabs are cells like any other", Weather::kFile, " \t \n  \n", &kProbtallySettings,
       "", report(" \t \n  \n", " \t =  :1\n", " \t =  :1\n", line("", "  :1 ", " \t =  "))},

      // --- byte-order mark: it marks the file as UTF-8 and is dropped, so the report is that of
      // the same file without it; UTF-8 text after it is read as the GBK it stands for.
      {"UTF-8 byte-order mark before the header", Weather::kFile,
       "\xEF\xBB\xBF"
       "A,C\nx,y\n",
       &kProbtallySettings, "", kOneRecordReport},
      {"a file of only a byte-order mark holds no header", Weather::kFile, "\xEF\xBB\xBF",
       &kProbtallySettings, "", kRaw + kNoHeader},
      // 天气 = Outlook, 晴 = sunny, 是 = yes: one record, every count and probability 1.
      {"UTF-8 Chinese after a byte-order mark is read as GBK", Weather::kFile,
       "\xEF\xBB\xBF" + std::string("天气,C\n晴,是\n"), &kProbtallySettings, "",
       utf8ToGbk("读取原始数据如下:\n天气,C\n晴,是\n统计过程如下:\nC=是:1\n天气=晴|C=是:1\n"
                 "计算概率过程如下:\nC=是:1\n天气=晴|C=是:1\n经过简单贝叶斯算法重新分类的结果如下:\n"
                 "晴 后验概率:是:1 归类:C=是\n")},
      {"the same file in GBK without the mark gives the same report", Weather::kFile,
       utf8ToGbk("天气,C\n晴,是\n"), &kProbtallySettings, "",
       utf8ToGbk("读取原始数据如下:\n天气,C\n晴,是\n统计过程如下:\nC=是:1\n天气=晴|C=是:1\n"
                 "计算概率过程如下:\nC=是:1\n天气=晴|C=是:1\n经过简单贝叶斯算法重新分类的结果如下:\n"
                 "晴 后验概率:是:1 归类:C=是\n")},

      // --- line ends
      {"LF", Weather::kFile, "A,C\nx,y\n", &kProbtallySettings, "", kOneRecordReport},
      {"CR LF gives the same cells and the same echo as LF", Weather::kFile, "A,C\r\nx,y\r\n",
       &kProbtallySettings, "", kOneRecordReport},
      // Two records, two classes: every conditional 1/1, priors 1/2, both posteriors 1/2 * 1;
      // the tie goes to y, first in byte order.
      {"mixed CR LF and LF", Weather::kFile, "A,C\r\nx,y\nx,z\r\n", &kProbtallySettings, "",
       report("A,C\nx,y\nx,z\n", "A=x|C=y:1\nA=x|C=z:1\nC=y:1\nC=z:1\n",
              "A=x|C=y:1\nA=x|C=z:1\nC=y:0.5\nC=z:0.5\n",
              line("x ", "y:0.5 z:0.5 ", "C=y") + line("x ", "y:0.5 z:0.5 ", "C=y"))},
      // Lines end at line feeds only: this file is one line, a header of the cells A, "C\rx" and
      // "y\r", with no data records.
      {"lone CR line ends: one header line", Weather::kFile, "A,C\rx,y\r", &kProbtallySettings, "",
       report("A,C\rx,y\r\n", "", "", "")},
      {"a lone CR inside a line stays in its cell", Weather::kFile, "A,C\nx\r,y\n", &kProbtallySettings, "",
       report("A,C\nx\r,y\n", "A=x\r|C=y:1\nC=y:1\n", "A=x\r|C=y:1\nC=y:1\n", line("x\r ", "y:1 ", "C=y"))},

      // --- NUL bytes and binary files: bytes of the cells, echoed and keyed verbatim
      {"NUL bytes in a title and a value", Weather::kFile, bytes("\0A,C\n\0,y\n"), &kProbtallySettings, "",
       report(bytes("\0A,C\n\0,y\n"), bytes("\0A=\0|C=y:1\nC=y:1\n"), bytes("\0A=\0|C=y:1\nC=y:1\n"),
              line(bytes("\0 "), "y:1 ", "C=y"))},
      {"NUL bytes only: a header of one cell", Weather::kFile, std::string(4, '\0'), &kProbtallySettings, "",
       report(std::string(4, '\0') + "\n", "", "", "")},
      {"a binary file is rejected at its first line holding the key separator", Weather::kFile,
       bytes("\x7F"
             "ELF\x02\x01\0\0\n\0\0|\x03\n\xFF\n"),
       &kProbtallySettings, "",
       kRaw +
           bytes("\x7F"
                 "ELF\x02\x01\0\0\n\0\0|\x03\n\xFF\n") +
           "Line 2: a cell contains \"|\"; file weather rejected!\n"},

      // --- 1 MB lines and words
      {"a 1 MB column title", Weather::kFile, kLongTitle + ",C\nx,y\n", &kProbtallySettings, "",
       report(kLongTitle + ",C\nx,y\n", "C=y:1\n" + kLongTitle + "=x|C=y:1\n",
              "C=y:1\n" + kLongTitle + "=x|C=y:1\n", line("x ", "y:1 ", "C=y"))},
      {"a 1 MB word as the last line, without a line end", Weather::kFile, "A,C\n" + kLongWord,
       &kProbtallySettings, "",
       kRaw + "A,C\n" + kLongWord + "\n" +
           "Line 2: cell count 1 differs from the header's 2; file weather rejected!\n"},
      {"a 1 MB line of 524288 cells", Weather::kFile, "A,C\n" + kManyCells + "\n", &kProbtallySettings, "",
       kRaw + "A,C\n" + kManyCells + "\n" +
           "Line 2: cell count 524288 differs from the header's 2; file weather rejected!\n"},
      {"a 1 MB header of commas only", Weather::kFile, kCommas + "\nx,y\n", &kProbtallySettings, "",
       kRaw + kCommas + "\nx,y\n" + "Line 1: the header has no cells; file weather rejected!\n"},

      // --- invalid GBK and UTF-8: 0x80 and 0xFF are no GBK lead bytes, FE is a lead byte whose
      // trail is missing, C0 AF is an overlong UTF-8 "/". Keys order by unsigned bytes, so the
      // class key ('C' = 0x43) comes before the title 0x80 0xFF.
      {"invalid GBK and UTF-8 bytes", Weather::kFile, "\x80\xFF,C\n\xFE,\xC0\xAF\n", &kProbtallySettings, "",
       report("\x80\xFF,C\n\xFE,\xC0\xAF\n", "C=\xC0\xAF:1\n\x80\xFF=\xFE|C=\xC0\xAF:1\n",
              "C=\xC0\xAF:1\n\x80\xFF=\xFE|C=\xC0\xAF:1\n", line("\xFE ", "\xC0\xAF:1 ", "C=\xC0\xAF"))},

      // --- numbers that would overflow: cells are text, never converted. Five values of class
      // y: P(y) = 5/5 = 1, each conditional 1/5 = 0.2, each posterior 1 * 0.2. Byte order:
      // '-' < '0' < '1'; "1e999" < "1" + "|" ('e' < '|'); '9' last; the class key (C) first.
      {"huge and negative numbers are values like any other", Weather::kFile,
       "N,C\n1e999,y\n01,y\n1,y\n99999999999999999999,y\n-1,y\n", &kProbtallySettings, "",
       report("N,C\n1e999,y\n01,y\n1,y\n99999999999999999999,y\n-1,y\n",
              "C=y:5\nN=-1|C=y:1\nN=01|C=y:1\nN=1e999|C=y:1\nN=1|C=y:1\n"
              "N=99999999999999999999|C=y:1\n",
              "C=y:1\nN=-1|C=y:0.2\nN=01|C=y:0.2\nN=1e999|C=y:0.2\nN=1|C=y:0.2\n"
              "N=99999999999999999999|C=y:0.2\n",
              line("1e999 ", "y:0.2 ", "C=y") + line("01 ", "y:0.2 ", "C=y") + line("1 ", "y:0.2 ", "C=y") +
                  line("99999999999999999999 ", "y:0.2 ", "C=y") + line("-1 ", "y:0.2 ", "C=y"))},

      // --- cell counts (the file holds no count of its own): zero, too few, far too many
      {"header only: zero data records, empty blocks", Weather::kFile, "A,C\n", &kProbtallySettings, "",
       report("A,C\n", "", "", "")},
      {"a record of commas only has zero cells", Weather::kFile, "A,C\nx,y\n,,\n", &kProbtallySettings, "",
       kRaw + "A,C\nx,y\n,,\n" +
           "Line 3: cell count 0 differs from the header's 2; file weather rejected!\n"},
      {"line numbers count empty lines; only the first problem is named", Weather::kFile,
       "A,C\n\n\r\nx\nx,y,z\n", &kProbtallySettings, "",
       kRaw + "A,C\n\n\nx\nx,y,z\n" +
           "Line 4: cell count 1 differs from the header's 2; file weather rejected!\n"},
      {"probtally2 waits after a rejected file too", Weather::kFile, "A,C\nx,y,z\n", &kProbtally2Settings,
       "\n",
       kRaw + "A,C\nx,y,z\n" + "Line 2: cell count 3 differs from the header's 2; file weather rejected!\n" +
           "10"},

      // --- truncated at every stage
      {"no file at all", Weather::kMissing, "", &kProbtallySettings, "", kFailToOpen},
      {"no file, probtally2 with input at its end", Weather::kMissing, "", &kProbtally2Settings, "",
       kFailToOpen + "-1"},
      {"cut inside the header", Weather::kFile, "A,", &kProbtallySettings, "", report("A,\n", "", "", "")},
      {"cut after the header, before its line end", Weather::kFile, "A,C", &kProbtallySettings, "",
       report("A,C\n", "", "", "")},
      {"cut inside a record", Weather::kFile, "A,C\nx", &kProbtallySettings, "",
       kRaw + "A,C\nx\n" + "Line 2: cell count 1 differs from the header's 2; file weather rejected!\n"},
      {"cut after a record's comma", Weather::kFile, "A,C\nx,", &kProbtallySettings, "",
       kRaw + "A,C\nx,\n" + "Line 2: cell count 1 differs from the header's 2; file weather rejected!\n"},
      // Only a CR before a line feed ends a line, so the last class is "y\r".
      {"cut between CR and LF", Weather::kFile, "A,C\r\nx,y\r", &kProbtallySettings, "",
       report("A,C\nx,y\r\n", "A=x|C=y\r:1\nC=y\r:1\n", "A=x|C=y\r:1\nC=y\r:1\n",
              line("x ", "y\r:1 ", "C=y\r"))},
      {"cut inside a GBK character: its lead byte is the class", Weather::kFile, "A,C\nx,\xC7",
       &kProbtallySettings, "",
       report("A,C\nx,\xC7\n", "A=x|C=\xC7:1\nC=\xC7:1\n", "A=x|C=\xC7:1\nC=\xC7:1\n",
              line("x ", "\xC7:1 ", "C=\xC7"))},
      {"a complete report, then probtally2's input at its end", Weather::kFile, "A,C\nx,y\n",
       &kProbtally2Settings, "", kOneRecordReport + "-1"},

      // --- not a file: a folder of that name opens on some systems and reads as empty; it is
      // reported like a missing file everywhere.
      {"a folder named weather.csv", Weather::kFolder, "", &kProbtallySettings, "", kFailToOpen},
      {"a folder named weather.txt", Weather::kFolder, "", &kProbtally2Settings, "\n", kFailToOpen + "10"},
  };
  return table;
}

TEST(BadInput, EveryRowGivesItsExactOutputAndStatusZero) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    TempDir folder;
    const std::filesystem::path weather = common::dataPath(folder.path(), {c.settings->fileName});
    if (c.weather == Weather::kFile) writeFile(weather, c.bytes);
    if (c.weather == Weather::kFolder) std::filesystem::create_directory(weather);
    std::istringstream in(c.input);
    std::ostringstream out;
    EXPECT_EQ(run(*c.settings, in, out, folder.path()), 0);
    const std::string printed = out.str();
    if (c.expected.size() < 4096) {
      EXPECT_EQ(printed, c.expected);
    } else {  // a 1 MB mismatch printed in full helps nobody
      EXPECT_EQ(printed.size(), c.expected.size());
      EXPECT_TRUE(printed == c.expected);
    }
  }
}

}  // namespace
}  // namespace probtally
