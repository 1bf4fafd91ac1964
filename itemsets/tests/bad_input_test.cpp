// Whole runs of itemsets on the kinds of input users feed it: empty, binary, cut short, with foreign
// line ends, byte-order marks, NUL bytes, huge words, broken multi-byte text and numbers out of
// range. Every expected output is worked out by hand from the dialogue and level rules: a word is a
// run of bytes without white space, a number is a word of ASCII digits from 1 to 2147483647, and
// any other bytes of an item are written back as they came.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "common/testing/support.hpp"
#include "itemset_miner.hpp"
#include "key_wait.hpp"
#include "run.hpp"

namespace {

using namespace std::string_literals;
using common::testing::utf8ToGbk;
using common::testing::withLineEnds;

// The console texts in GBK, as the program writes them.
const std::string kCountPrompt = utf8ToGbk("请输入事务数：");
const std::string kSupportPrompt = utf8ToGbk("请输入最小阈值：");
const std::string kRejected = utf8ToGbk("请输入大于0正整数！\n");
const std::string kRule = utf8ToGbk("-------------运行结果如下：--------------\n");
const std::string kNoItems = utf8ToGbk("事务集为空！程序无法进行...\n");
const std::string kHeader = utf8ToGbk("项  集  \t  频率\n");
const std::string kBothPrompts = kCountPrompt + kSupportPrompt;

using itemsets::test_support::kPause;
using itemsets::test_support::markWait;

std::string prompts(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    text += utf8ToGbk("请输入第　") + std::to_string(i) + utf8ToGbk("个事务的项集(123 end)：");
  }
  return text;
}

// One row of a block: the items (raw bytes) and the support count.
std::string row(std::initializer_list<std::string> items, std::uint32_t support) {
  std::string text = "{ ";
  for (const std::string& item : items) text += item + "  ";
  return text + "}  \t  " + std::to_string(support) + "\n";
}

// A block with the empty line the level loop writes before it: level L, or the final list.
std::string level(int number, const std::string& rows) {
  return "\n\n" + utf8ToGbk("第 ") + std::to_string(number) + utf8ToGbk(" 级频繁项集为：\n") + kHeader + rows;
}
std::string finalList(const std::string& rows) {
  std::string text = "\n";
  text += utf8ToGbk("最终的频繁项集为：\n");
  return text + kHeader + rows;
}

// The worked example: (a, b, c), (a, b), (a, c) at threshold 2.
const std::string kWorkedInput = "3\n2\na b c 123\na b 123\na c 123\n";
const std::string kWorkedRows2 = row({"a", "b"}, 2) + row({"a", "c"}, 2);
const std::string kWorkedOutput = kBothPrompts + prompts(3) + kRule +
                                  level(1, row({"a"}, 3) + row({"b"}, 2) + row({"c"}, 2)) +
                                  level(2, kWorkedRows2) + finalList(kWorkedRows2) + kPause;

// The dialogue after both numbers, for the one transaction (x) at threshold 1.
const std::string kOnlyX = prompts(1) + kRule + level(1, row({"x"}, 1)) + kPause;

struct Case {
  const char* what;
  std::string input;     // raw bytes on standard input
  std::string expected;  // raw bytes on standard output
};

// One run in a private working folder, which must stay empty (itemsets writes no file); returns
// the output, after checking the status.
std::string runOn(const std::string& input) {
  const common::testing::WorkingFolder folder;
  std::istringstream in(input);
  std::ostringstream out;
  EXPECT_EQ(itemsets::run(in, out, markWait), 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  return out.str();
}

void runTable(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(runOn(c.input), c.expected);
  }
}

const std::string kMegabyte(std::size_t{1} << 20, 'w');

}  // namespace

TEST(BadInput, EmptyWhiteSpaceAndForeignLineEnds) {
  runTable({
      // Nothing to read at the first prompt: a line end, no mining, no wait.
      {"empty input", "", kCountPrompt + "\n"},
      // Every kind of white space is skipped like blanks; there is still no word.
      {"only white space", " \t\r\n\v\f \r\r\n\n  ", kCountPrompt + "\n"},
      // CR is white space, so "123\r" still closes a transaction and no item keeps a CR.
      {"CR LF line ends", withLineEnds(kWorkedInput, {"\r\n"}), kWorkedOutput},
      {"lone CR line ends", withLineEnds(kWorkedInput, {"\r"}), kWorkedOutput},
      {"mixed line ends", withLineEnds(kWorkedInput, {"\r\n", "\r", "\n", "\n\r"}), kWorkedOutput},
      {"CR LF and no line end at all after the last 123", "1\r\n1\r\nx 123", kBothPrompts + kOnlyX},
      // Vertical tab and form feed separate words too.
      {"tabs, vertical tabs and form feeds between the words", "1\t1\vx\f123", kBothPrompts + kOnlyX},
  });
}

TEST(BadInput, ByteOrderMarksAndBinaryBytes) {
  const std::string bom = "\xEF\xBB\xBF";
  runTable({
      // A byte-order mark is three bytes that are no digits: glued to the first number it makes
      // that word a bad number like any other, and the next words answer the prompts. Here 2 is
      // the count, a b c are rejected thresholds, 123 is the threshold, and (a, b) and (a, c) stay
      // below it: only the final heading and the column header.
      {"UTF-8 byte-order mark before the worked example", bom + kWorkedInput,
       kCountPrompt + kRejected + kCountPrompt + kSupportPrompt + kRejected + kSupportPrompt + kRejected +
           kSupportPrompt + kRejected + kSupportPrompt + prompts(2) + kRule + finalList("") + kPause},
      // On a line of its own the mark is one rejected word and the run goes on as typed.
      {"byte-order mark on a line of its own", bom + "\r\n1 1 x 123\r\n",
       kCountPrompt + kRejected + kCountPrompt + kSupportPrompt + kOnlyX},
      {"only a byte-order mark", bom, kCountPrompt + kRejected + kCountPrompt + "\n"},
      // Inside the transactions a mark is part of an item and is written back.
      {"byte-order mark before an item", "1 1 " + bom + "x 123",
       kBothPrompts + prompts(1) + kRule + level(1, row({bom + "x"}, 1)) + kPause},
      // NUL is no white space: it is a byte of its word, rejected in a number, kept in an item.
      {"NUL bytes in a number and in an item", "1\0 1 1 a\0b 123"s,
       kCountPrompt + kRejected + kCountPrompt + kSupportPrompt + prompts(1) + kRule +
           level(1, row({"a\0b"s}, 1)) + kPause},
      // Control bytes other than the six white-space ones are bytes of a word, also in a long one
      // read many bytes at a time.
      {"control bytes inside a long item",
       "1 1 \x01\x02"
       "abc\x1F\x7F\x1B\x00"
       "defghij\x1C"
       "klmnop 123\n"s,
       kBothPrompts + prompts(1) + kRule +
           level(1, row({"\x01\x02"
                         "abc\x1F\x7F\x1B\x00"
                         "defghij\x1C"
                         "klmnop"s},
                        1)) +
           kPause},
      {"a lone NUL as the only item", "1 1 \0 123"s,
       kBothPrompts + prompts(1) + kRule + level(1, row({"\0"s}, 1)) + kPause},
      // The start of an executable file: one word without white space, rejected, then the end.
      {"a binary file",
       "\x7F"
       "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0\x3E\0"s,
       kCountPrompt + kRejected + kCountPrompt + "\n"},
  });
}

TEST(BadInput, InvalidMultiByteText) {
  runTable({
      // Items that are neither GBK nor UTF-8 are kept byte for byte and ordered as unsigned bytes:
      // 80 < 81 < C0 AF < ED A0 80 < FF. One item per transaction: no pair has support, so level 1
      // is printed again as the final list.
      {"invalid GBK and UTF-8 items", "5 1 \xFF 123 \xED\xA0\x80 123 \x81 123 \xC0\xAF 123 \x80 123",
       kBothPrompts + prompts(5) + kRule +
           level(1, row({"\x80"}, 1) + row({"\x81"}, 1) + row({"\xC0\xAF"}, 1) + row({"\xED\xA0\x80"}, 1) +
                        row({"\xFF"}, 1)) +
           finalList(row({"\x80"}, 1) + row({"\x81"}, 1) + row({"\xC0\xAF"}, 1) + row({"\xED\xA0\x80"}, 1) +
                     row({"\xFF"}, 1)) +
           kPause},
      // At a prompt such words are bad numbers; full-width GBK digits (A3 B1) are no ASCII digits.
      {"invalid bytes and a full-width digit as numbers", "\xFF \x81 \xA3\xB1 1 \xC0\xAF 1 x 123",
       kCountPrompt + kRejected + kCountPrompt + kRejected + kCountPrompt + kRejected + kCountPrompt +
           kSupportPrompt + kRejected + kSupportPrompt + kOnlyX},
      // A GBK character cut after its lead byte: the lone lead byte is an item of its own.
      {"half a GBK character before the closing word", "1 1 \xC6 123",
       kBothPrompts + prompts(1) + kRule + level(1, row({"\xC6"}, 1)) + kPause},
  });
}

TEST(BadInput, NumbersOutOfRange) {
  runTable({
      // Above 2147483647 a number is rejected, never wrapped: 4294967297 is not 1, 10^12 not 0.
      {"counts that overflow", "2147483648 4294967297 1000000000000 99999999999999999999999 1 1 x 123",
       kCountPrompt + kRejected + kCountPrompt + kRejected + kCountPrompt + kRejected + kCountPrompt +
           kRejected + kCountPrompt + kSupportPrompt + kOnlyX},
      {"thresholds that overflow", "1 2147483648 4294967297 1 x 123",
       kBothPrompts + kRejected + kSupportPrompt + kRejected + kSupportPrompt + kOnlyX},
      // The largest threshold is accepted and above every support: nothing is frequent.
      {"the largest threshold", "1 2147483647 x 123",
       kBothPrompts + prompts(1) + kRule + finalList("") + kPause},
      // Signs make a word no number, so no negative or zero count gets in.
      {"negative and zero counts", "-1 -0 0 00 -2147483648 1 1 x 123",
       kCountPrompt + kRejected + kCountPrompt + kRejected + kCountPrompt + kRejected + kCountPrompt +
           kRejected + kCountPrompt + kRejected + kCountPrompt + kSupportPrompt + kOnlyX},
      {"negative and zero thresholds", "1 0 -5 1 x 123",
       kBothPrompts + kRejected + kSupportPrompt + kRejected + kSupportPrompt + kOnlyX},
  });
}

TEST(BadInput, MegabyteWordsAndLines) {
  std::string manyX;
  for (int i = 0; i < (1 << 19); ++i) manyX += "x ";
  runTable({
      // A 1 MB item is stored and written back whole.
      {"a 1 MB item", "1 1 " + kMegabyte + " 123",
       kBothPrompts + prompts(1) + kRule + level(1, row({kMegabyte}, 1)) + kPause},
      // A 1 MB word of digits: leading zeros keep its value at 1; nines overflow and are rejected.
      {"a 1 MB count of leading zeros", std::string((1 << 20) - 1, '0') + "1 1 x 123", kBothPrompts + kOnlyX},
      {"a 1 MB count of nines", std::string(1 << 20, '9') + " 1 1 x 123",
       kCountPrompt + kRejected + kCountPrompt + kSupportPrompt + kOnlyX},
      {"a 1 MB word that is no number", kMegabyte + " 1 1 x 123",
       kCountPrompt + kRejected + kCountPrompt + kSupportPrompt + kOnlyX},
      // A 1 MB line of one transaction: 2^19 occurrences of x, each counted; one itemset ends the run.
      {"a 1 MB line of repeats", "1 1 " + manyX + "123",
       kBothPrompts + prompts(1) + kRule + level(1, row({"x"}, 1 << 19)) + kPause},
  });
}

// Once the input has ended no answer can come: the transaction during which it ended is the last,
// no prompt follows it, and what was read is mined as usual.
TEST(BadInput, CountsFarLargerThanTheData) {
  runTable({
      {"1000 transactions announced, one typed", "1000 1 x 123",
       kBothPrompts + prompts(1) + kRule + level(1, row({"x"}, 1)) + kPause},
      // The line end after 123 is no end of input yet: transaction 2 is asked for, then ends empty.
      {"1000 transactions announced, one typed and a line end", "1000 1 x 123\n",
       kBothPrompts + prompts(2) + kRule + level(1, row({"x"}, 1)) + kPause},
      {"1000 transactions announced, none typed", "1000 1",
       kBothPrompts + prompts(1) + kRule + kNoItems + kPause},
      // (p, q) and (q, r): p 1, q 2, r 1; pairs (p, q) 1, (p, r) 0, (q, r) 1; (p, q) and (q, r)
      // share no first item, so level 3 has no candidate and level 2 is the final list.
      {"4 announced, the input ends inside the second", "4 1\np q 123\nq r",
       kBothPrompts + prompts(2) + kRule + level(1, row({"p"}, 1) + row({"q"}, 2) + row({"r"}, 1)) +
           level(2, row({"p", "q"}, 1) + row({"q", "r"}, 1)) +
           finalList(row({"p", "q"}, 1) + row({"q", "r"}, 1)) + kPause},
      {"the largest count announced, one typed", "2147483647 1 a 123",
       kBothPrompts + prompts(1) + kRule + level(1, row({"a"}, 1)) + kPause},
  });
}

// The largest count announced over input that holds one transaction and a line end: two prompts
// (33 bytes plus the number each) and the rule, and the two transactions read, the second empty.
// Counted, not kept, so that a run writing prompts on after the end would fail by its count.
TEST(BadInput, StopsPromptingAtTheEndOfInput) {
  itemsets::ItemsetMiner miner(2147483647, 1);
  std::istringstream in("x 123\n");
  common::testing::CountingSink out;
  miner.readTransactions(in, out);
  ASSERT_EQ(miner.transactions.size(), 2u);
  EXPECT_EQ(miner.transactions.items(1), itemsets::Itemset{"x"});
  EXPECT_TRUE(miner.transactions.items(2).empty());
  EXPECT_EQ(out.written(), 2 * 34u + kRule.size());
}

// Whenever the input ends the run stops; it mines and waits for a key only once both numbers are in.
TEST(BadInput, TruncatedAtEveryStage) {
  runTable({
      {"only rejected words", "abc 0",
       kCountPrompt + kRejected + kCountPrompt + kRejected + kCountPrompt + "\n"},
      {"after the count", "3", kBothPrompts + "\n"},
      {"after a rejected threshold", "3 x", kBothPrompts + kRejected + kSupportPrompt + "\n"},
      {"before the first transaction", "2 1\n", kBothPrompts + prompts(1) + kRule + kNoItems + kPause},
      // The transaction being read keeps what it has, (a, b), and is the last.
      {"inside the first transaction", "3 1 a b",
       kBothPrompts + prompts(1) + kRule + level(1, row({"a"}, 1) + row({"b"}, 1)) +
           level(2, row({"a", "b"}, 1)) + kPause},
      // (a) and (b): the pair (a, b) has no support, so level 1 is the final list.
      {"inside the second transaction", "3 1 a 123 b",
       kBothPrompts + prompts(2) + kRule + level(1, row({"a"}, 1) + row({"b"}, 1)) +
           finalList(row({"a"}, 1) + row({"b"}, 1)) + kPause},
      // Cut inside the closing word: 12 is an item, and it sorts before a.
      {"inside the closing word", "1 1 a 12",
       kBothPrompts + prompts(1) + kRule + level(1, row({"12"}, 1) + row({"a"}, 1)) +
           level(2, row({"12", "a"}, 1)) + kPause},
      // 苹果 cut after three of its four GBK bytes: the bytes so far are the item.
      {"inside a GBK character", "1 1 \xC6\xBB\xB9",
       kBothPrompts + prompts(1) + kRule + level(1, row({"\xC6\xBB\xB9"}, 1)) + kPause},
  });
}
