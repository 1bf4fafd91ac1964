// Whole runs of infogain on the kinds of file users feed it: empty, binary, cut short, with foreign
// line ends, byte-order marks, NUL bytes, huge words and broken multi-byte text. Every expected
// output is worked out by hand from the reading and growing rules.
#include <gtest/gtest.h>

#include <string>

#include "common/testing/support.hpp"
#include "fixtures.hpp"
#include "id3_tree.hpp"

namespace infogain {
namespace {

using common::testing::withLineEnds;
using namespace fixtures;  // the play-tennis table, its tree and the run helpers

using namespace std::string_literals;

// One sample of a class that is neither yes nor no: never pure, every gain 0, so it splits on each
// remaining attribute in turn down to a leaf of its majority, no. `tabs` is the depth of the
// Temperature split.
std::string chainToNo(const std::string& tabs) {
  return tabs + "Temperature\n" + tabs + "hot\n" + tabs + "\tHumidity\n" + tabs + "\thigh\n" + tabs +
         "\t\tWind\n" + tabs + "\t\tweak\n" + tabs + "\t\t\tno\n";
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

  expectRuns({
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
       tree("Outlook\n\tsunny\n" + chainToNo("\t\t"), 5), unknownClass(2, megabyte)},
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
       tree("Outlook\n\tsunny\n\t\tyes\n\t\xC7\xE7\n" + chainToNo("\t\t"), 6), unknownClass(3, "\xC7")},
      {"every byte value once, in order: three words between the six separators, no row", everyByteOnce(), "",
       kNoData},

      // Numbers are never converted, so none can overflow: they are words like any other.
      {"overflowing and odd numbers are plain values",
       kNames + "18446744073709551616 1e999 -0 99999999999999999999 NaN yes\n"
                "-1 -1 -0 99999999999999999999 NaN no\nend\n",
       tree("Outlook\n\t1e999\n\t\tyes\n\t-1\n\t\tno\n", 3), ""},

      // Zero rows where rows are due.
      {"column names and no sample: a leaf yes, warned of", kNames + "end\n", tree("yes\n", 1), kNoSamples},
      {"end as the very first word", "end\n" + kPlayTennis, "", kNoData},
  });
}

TEST(BadInput, NamesTheTreeCannotUseAreWarnedOfAndTheTreeIsGrownAllTheSame) {
  std::string windy = kPlayTennis;
  windy.replace(windy.find("Wind"), 4, "Windy");
  // Without a Wind column the rain days tie Temperature with Humidity (0.019973 each, Wind 0):
  // Temperature, whose hot branch holds no rain day (the rain days' majority, yes). Its mild days
  // (4 yes, 10 yes, 14 no) split on Humidity (gain 0.251629); high (4, 14) has only Wind left, which
  // has no column: a node without branches, reported. The cool days (5 yes, 6 no) gain 0 on both
  // Humidity and Wind: Humidity, the first; its high branch is empty (a 1:1 tie, yes) and normal
  // again ends in a branchless Wind. 13 nodes.
  const std::string windyTree = tree(
      "Outlook\n"
      "\tsunny\n\t\tHumidity\n\t\thigh\n\t\t\tno\n\t\tnormal\n\t\t\tyes\n"
      "\tovercast\n\t\tyes\n"
      "\train\n\t\tTemperature\n"
      "\t\thot\n\t\t\tyes\n"
      "\t\tmild\n\t\t\tHumidity\n\t\t\thigh\n\t\t\t\tWind\n\t\t\tnormal\n\t\t\t\tyes\n"
      "\t\tcool\n\t\t\tHumidity\n\t\t\thigh\n\t\t\t\tyes\n\t\t\tnormal\n\t\t\t\tWind\n",
      13);
  // No sample is exactly yes or no: never pure and every gain 0, so each branch splits on every
  // attribute in turn and every leaf is the majority, no. Temperature's values are hot and cool,
  // Humidity's high and normal, Wind's weak and strong; 1 + 7 + 7 nodes.
  const std::string allNo = tree(
      "Outlook\n"
      "\tsunny\n\t\tTemperature\n"
      "\t\thot\n\t\t\tHumidity\n\t\t\thigh\n\t\t\t\tWind\n"
      "\t\t\t\tweak\n\t\t\t\t\tno\n\t\t\t\tstrong\n\t\t\t\t\tno\n"
      "\t\t\tnormal\n\t\t\t\tno\n"
      "\t\tcool\n\t\t\tno\n"
      "\train\n\t\tTemperature\n"
      "\t\thot\n\t\t\tno\n"
      "\t\tcool\n\t\t\tHumidity\n\t\t\thigh\n\t\t\t\tno\n\t\t\tnormal\n\t\t\t\tWind\n"
      "\t\t\t\tweak\n\t\t\t\t\tno\n\t\t\t\tstrong\n\t\t\t\t\tno\n",
      15);
  // Sunny yes, rain maybe: Outlook gains 1; the maybe day never becomes pure (see chainToNo).
  const std::string maybe = kNames + "1 sunny hot high weak yes\n2 rain hot\nhigh weak maybe\nend\n";
  const std::string maybeTree = tree("Outlook\n\tsunny\n\t\tyes\n\train\n" + chainToNo("\t\t"), 6);
  const std::string outlookTree = tree("Outlook\n\tsunny\n\t\tyes\n\train\n\t\tno\n", 3);

  expectRuns({
      {"Windy instead of Wind", windy, windyTree, missingAttribute("Wind") + kNotFound + kNotFound},
      {"two names missing: warned of in the order Outlook, Temperature, Humidity, Wind",
       "id Outlook Temp Humid Wind class\n1 sunny hot high weak yes\n2 rain hot high weak no\nend\n",
       outlookTree, missingAttribute("Temperature") + missingAttribute("Humidity")},
      {"Wind titling the identifier column is no attribute column",
       "Wind Outlook Temperature Humidity x class\n1 sunny hot high weak yes\n2 rain hot high weak no\nend\n",
       outlookTree, missingAttribute("Wind")},
      {"Yes and No: each class word once, at its first line; an all-no tree",
       kNames + "1 sunny hot high weak Yes\n2 rain cool normal strong No\n3 sunny hot high weak Yes\nend\n",
       allNo, unknownClass(2, "Yes") + unknownClass(3, "No")},
      {"a class on the second line of its row", maybe, maybeTree, unknownClass(4, "maybe")},
      {"CR LF line ends count as one each", withLineEnds(maybe, {"\r\n"}), maybeTree,
       unknownClass(4, "maybe")},
      {"lone CR line ends", withLineEnds(maybe, {"\r"}), maybeTree, unknownClass(4, "maybe")},
      {"mixed line ends", withLineEnds(maybe, {"\n", "\r\n", "\r"}), maybeTree, unknownClass(4, "maybe")},
      {"blank lines before the column names count", "\r\n\n" + maybe, maybeTree, unknownClass(6, "maybe")},
      {"the header's own class title is no class word", kNames + "end\n", tree("yes\n", 1), kNoSamples},
  });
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
       tree("yes\n", 1), kNoSamples},
      {no, "first class cut to n: negative, never pure", tree("Outlook\n\tsunny\n" + chainToNo("\t\t"), 5),
       unknownClass(2, "n")},
      {no + 1, "first sample complete (no), second incomplete: a leaf no", tree("no\n", 1), ""},
      {yes, "second class cut to y: both samples negative, gains 0",
       tree("Outlook\n\tsunny\n\t\tno\n\train\n" + chainToNo("\t\t"), 6), unknownClass(3, "y")},
      {yes + 1, "second class cut to ye: the same tree",
       tree("Outlook\n\tsunny\n\t\tno\n\train\n" + chainToNo("\t\t"), 6), unknownClass(3, "ye")},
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
    int status;  // 1 where no tree is given
  } cases[] = {
      {"the limit exactly: the whole tree", input, 15, full, unknownClass(2, "x"), 0},
      {"one short: the last split, on Wind under a2, does not fit", input, 14, "",
       unknownClass(2, "x") + refused("14", "Wind"), 1},
      {"3 nodes: room for the root's two branches, not for Temperature under a1", input, 3, "",
       unknownClass(2, "x") + refused("3", "Temperature"), 1},
      {"a lone root fits a limit of 1", kNames + "end\n", 1, tree("yes\n", 1), kNoSamples, 0},
      {"the default limit leaves the textbook tree alone", kPlayTennis, kMaxTreeNodes, kTextbookTree, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Result result = runOn(c.input, c.maxNodes);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.status, c.status);
  }
}

}  // namespace
}  // namespace infogain
