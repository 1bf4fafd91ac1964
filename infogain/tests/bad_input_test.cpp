// Whole runs of infogain on the kinds of file users feed it: empty, binary, cut short, with foreign
// line ends, byte-order marks, NUL bytes, huge words and broken multi-byte text. Every expected
// output is worked out by hand from the reading and growing rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "common/testing/support.hpp"
#include "fixtures.hpp"
#include "id3_tree.hpp"
#include "run.hpp"

namespace infogain {
namespace {

using fixtures::kNames;
using fixtures::kNoData;
using fixtures::kPlayTennis;
using fixtures::tree;

using namespace std::string_literals;

const std::string kTextbookTree = tree(
    "Outlook\n"
    "\tsunny\n\t\tHumidity\n\t\thigh\n\t\t\tno\n\t\tnormal\n\t\t\tyes\n"
    "\tovercast\n\t\tyes\n"
    "\train\n\t\tWind\n\t\tweak\n\t\t\tyes\n\t\tstrong\n\t\t\tno\n",
    8);

// One sample of a class that is neither yes nor no: never pure, every gain 0, so it splits on each
// remaining attribute in turn down to a leaf of its majority, no. `tabs` is the depth of the
// Temperature split.
std::string chainToNo(const std::string& tabs) {
  return tabs + "Temperature\n" + tabs + "hot\n" + tabs + "\tHumidity\n" + tabs + "\thigh\n" + tabs +
         "\t\tWind\n" + tabs + "\t\tweak\n" + tabs + "\t\t\tno\n";
}

// Every line end of `text` replaced: the n-th "\n" by ends[n % ends.size()].
std::string withLineEnds(const std::string& text, std::initializer_list<const char*> ends) {
  std::string result;
  std::size_t line = 0;
  for (const char c : text) {
    if (c != '\n') {
      result += c;
      continue;
    }
    result += *(ends.begin() + line % ends.size());
    ++line;
  }
  return result;
}

struct Result {
  int status;
  std::string out, err;
};

// One run in a private working folder, which must stay empty: infogain writes no files.
Result runOn(const std::string& input, std::size_t maxNodes = kMaxTreeNodes) {
  const common::testing::TempDir folder;
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = run(in, out, err, maxNodes);
  std::filesystem::current_path(previous);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  return {status, out.str(), err.str()};
}

std::string everyByteOnce() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

TEST(BadInput, EveryKindOfFileEndsCleanly) {
  const std::string megabyte(1 << 20, 'x');
  std::string megabyteOfRows;  // one line of about 1 MB: 40330 rows, all yes
  while (megabyteOfRows.size() < (1u << 20)) megabyteOfRows += "1 sunny hot high weak yes ";

  struct {
    const char* what;
    std::string input, out, err;
  } cases[] = {
      // Nothing to read at all.
      {"empty input", "", "", kNoData},
      {"only white space: blanks, tabs, CR, LF, VT, FF", " \t\r\n\v\f  \r\n\t", "", kNoData},

      // A byte-order mark sticks to the first word, the identifier title, which no step reads.
      {"UTF-8 byte-order mark before the column names", "\xEF\xBB\xBF" + kPlayTennis, kTextbookTree, ""},
      {"a byte-order mark alone is one word, no row", "\xEF\xBB\xBF", "", kNoData},

      // CR, LF, VT and FF all separate words, so foreign line ends change nothing.
      {"CR LF line ends", withLineEnds(kPlayTennis, {"\r\n"}), kTextbookTree, ""},
      {"lone CR line ends", withLineEnds(kPlayTennis, {"\r"}), kTextbookTree, ""},
      {"mixed LF, CR LF and CR line ends", withLineEnds(kPlayTennis, {"\n", "\r\n", "\r"}), kTextbookTree,
       ""},
      {"end followed by CR LF still closes the input: the later row is never read",
       withLineEnds(kNames + "1 sunny hot high weak no\nend\n2 rain hot high weak yes\n", {"\r\n"}),
       tree("no\n", 1), ""},

      // NUL is an ordinary byte inside a word, and is printed as it came.
      {"a NUL inside a value is part of it",
       kNames + "1 sunny hot high weak yes\n2 ra\0in hot high weak no\nend\n"s,
       tree("Outlook\n\tsunny\n\t\tyes\n\tra\0in\n\t\tno\n"s, 3), ""},
      {"end followed by NUL is no end word: it opens a sample row",
       kNames + "1 sunny hot high weak no\nend\0 rain hot high weak yes\n"s,
       tree("Outlook\n\tsunny\n\t\tno\n\train\n\t\tyes\n", 3), ""},

      // Huge words and lines are read whole and printed whole.
      {"a 1 MB value becomes a 1 MB branch",
       kNames + "1 sunny hot high weak yes\n2 " + megabyte + " hot high weak no\nend\n",
       tree("Outlook\n\tsunny\n\t\tyes\n\t" + megabyte + "\n\t\tno\n", 3), ""},
      {"a 1 MB identifier and a 1 MB run of blanks change nothing",
       kNames + megabyte + " sunny hot high weak yes\n" + std::string(1 << 20, ' ') +
           "2 rain hot high weak no\nend\n",
       tree("Outlook\n\tsunny\n\t\tyes\n\train\n\t\tno\n", 3), ""},
      {"a 1 MB class word is negative and never pure",
       kNames + "1 sunny hot high weak " + megabyte + "\nend\n",
       tree("Outlook\n\tsunny\n" + chainToNo("\t\t"), 5), ""},
      {"a 1 MB line of 40330 rows, all yes: one leaf", kNames + megabyteOfRows + "\nend\n", tree("yes\n", 1),
       ""},
      {"a single 1 MB word and nothing else", megabyte, "", kNoData},

      // Bytes are never decoded: broken GBK and UTF-8 pass through unchanged.
      {"invalid GBK: lone lead bytes and 0x80 and 0xFF, beside a valid GBK value",
       kNames + "1 \xC7\xE7 hot high weak yes\n2 \x81 hot high weak no\n3 \xFF\x80 hot high weak no\n"
                "end\n",
       tree("Outlook\n\t\xC7\xE7\n\t\tyes\n\t\x81\n\t\tno\n\t\xFF\x80\n\t\tno\n", 4), ""},
      {"invalid UTF-8: bad continuation, encoded surrogate, overlong form",
       kNames + "1 sunny hot high \xC3\x28 yes\n2 sunny hot high \xED\xA0\x80 no\n"
                "3 sunny hot high \xC0\xAF no\nend\n",
       tree("Wind\n\t\xC3\x28\n\t\tyes\n\t\xED\xA0\x80\n\t\tno\n\t\xC0\xAF\n\t\tno\n", 4), ""},
      {"0xA0 and 0x85 (no-break space and next line elsewhere) do not separate words",
       kNames + "1 sun\xA0ny hot high weak yes\n2 rain\x85 hot high weak no\nend\n",
       tree("Outlook\n\tsun\xA0ny\n\t\tyes\n\train\x85\n\t\tno\n", 3), ""},
      {"the input ends inside a GBK character: its lead byte is the class, negative",
       kNames + "1 sunny hot high weak yes\n2 \xC7\xE7 hot high weak \xC7",
       tree("Outlook\n\tsunny\n\t\tyes\n\t\xC7\xE7\n" + chainToNo("\t\t"), 6), ""},
      {"every byte value once, in order: three words between the six separators, no row", everyByteOnce(), "",
       kNoData},

      // Numbers are never converted, so none can overflow: they are words like any other.
      {"overflowing and odd numbers are plain values",
       kNames + "18446744073709551616 1e999 -0 99999999999999999999 NaN yes\n"
                "-1 -1 -0 99999999999999999999 NaN no\nend\n",
       tree("Outlook\n\t1e999\n\t\tyes\n\t-1\n\t\tno\n", 3), ""},

      // Zero rows where rows are due.
      {"column names and no sample: a leaf yes", kNames + "end\n", tree("yes\n", 1), ""},
      {"end as the very first word", "end\n" + kPlayTennis, "", kNoData},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Result result = runOn(c.input);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.status, 0);
  }
}

TEST(BadInput, InputCutAfterAnyByteGivesTheTreeOfItsCompleteRows) {
  const std::string input = kNames + "1 sunny hot high weak no\n2 rain hot high weak yes\nend\n";
  // From each offset on, up to the next, a prefix of that length gives the expected run.
  struct Stage {
    std::size_t from;
    const char* what;
    std::string out, err;
  };
  const std::size_t no = input.find(" no\n") + 2;    // the prefix ends in "n" of the first class
  const std::size_t yes = input.find(" yes\n") + 2;  // the prefix ends in "y" of the second
  const Stage stages[] = {
      {0, "inside the column-names row", "", kNoData},
      {input.find("class") + 1, "names complete, first sample incomplete: no sample, a leaf yes",
       tree("yes\n", 1), ""},
      {no, "first class cut to n: negative, never pure", tree("Outlook\n\tsunny\n" + chainToNo("\t\t"), 5),
       ""},
      {no + 1, "first sample complete (no), second incomplete: a leaf no", tree("no\n", 1), ""},
      {yes, "second class cut to y or ye: both samples negative, gains 0",
       tree("Outlook\n\tsunny\n\t\tno\n\train\n" + chainToNo("\t\t"), 6), ""},
      {yes + 2, "both samples complete, end cut or whole: Outlook gains 1",
       tree("Outlook\n\tsunny\n\t\tno\n\train\n\t\tyes\n", 3), ""},
  };
  std::size_t stage = 0;
  for (std::size_t length = 0; length <= input.size(); ++length) {
    while (stage + 1 < std::size(stages) && length >= stages[stage + 1].from) ++stage;
    SCOPED_TRACE(std::string(stages[stage].what) + ", " + std::to_string(length) + " bytes");
    const Result result = runOn(input.substr(0, length));
    EXPECT_EQ(result.out, stages[stage].out);
    EXPECT_EQ(result.err, stages[stage].err);
    EXPECT_EQ(result.status, 0);
  }
}

TEST(BadInput, ATreeBeyondItsNodeLimitIsRefusedBeforeItExhaustsMemory) {
  // Every value distinct and the class x: each sample keeps splitting, and each split gets a
  // branch for both values of its attribute. 15 nodes: the root, then 7 under each of a1 and a2.
  const std::string input = kNames + "1 a1 b1 c1 d1 x\n2 a2 b2 c2 d2 x\nend\n";
  const std::string full = tree(
      "Outlook\n"
      "\ta1\n\t\tTemperature\n"
      "\t\tb1\n\t\t\tHumidity\n"
      "\t\t\tc1\n\t\t\t\tWind\n\t\t\t\td1\n\t\t\t\t\tno\n\t\t\t\td2\n\t\t\t\t\tno\n"
      "\t\t\tc2\n\t\t\t\tno\n"
      "\t\tb2\n\t\t\tno\n"
      "\ta2\n\t\tTemperature\n"
      "\t\tb1\n\t\t\tno\n"
      "\t\tb2\n\t\t\tHumidity\n"
      "\t\t\tc1\n\t\t\t\tno\n"
      "\t\t\tc2\n\t\t\t\tWind\n\t\t\t\td1\n\t\t\t\t\tno\n\t\t\t\td2\n\t\t\t\t\tno\n",
      15);
  auto refused = [](const char* limit, const char* attribute) {
    return "the decision tree would grow beyond "s + limit + " nodes at a split on " + attribute +
           ", which has 2 values in the training set; no tree is printed\n";
  };
  struct {
    const char* what;
    std::string input;
    std::size_t maxNodes;
    std::string out, err;
  } cases[] = {
      {"the limit exactly: the whole tree", input, 15, full, ""},
      {"one short: the last split, on Wind under a2, does not fit", input, 14, "", refused("14", "Wind")},
      {"3 nodes: room for the root's two branches, not for Temperature under a1", input, 3, "",
       refused("3", "Temperature")},
      {"a lone root fits a limit of 1", kNames + "end\n", 1, tree("yes\n", 1), ""},
      {"the default limit leaves the textbook tree alone", kPlayTennis, kMaxTreeNodes, kTextbookTree, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Result result = runOn(c.input, c.maxNodes);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.status, 0);
  }
}

}  // namespace
}  // namespace infogain
