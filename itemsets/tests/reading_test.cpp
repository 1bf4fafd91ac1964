// Reading the dialogue: words cut anywhere by a refill of the input, item numbers and heads, and
// the occurrence counts of the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/testing/support.hpp"
#include "itemset_miner.hpp"
#include "transaction_table.hpp"
#include "word_reader.hpp"

namespace {

using namespace std::string_literals;
using common::testing::utf8ToGbk;
using itemsets::Itemset;
using itemsets::ItemsetMiner;
using itemsets::TransactionTable;

// Hands its text out `piece` bytes at a time, as a pipe may, each piece in a buffer of its own
// size (so that a read past it is caught by the address sanitizer): a refill can cut a word, the
// closing 123 or the white space anywhere. `onRead` runs before each piece is handed out.
class Pieces : public std::streambuf {
 public:
  Pieces(std::string text, std::size_t piece) : text(std::move(text)), piece(piece) {}
  std::function<void()> onRead;

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (onRead) onRead();
    if (at == text.size()) return traits_type::eof();
    const std::size_t size = std::min(piece, text.size() - at);
    chunk = std::make_unique<char[]>(size);
    std::copy_n(text.data() + at, size, chunk.get());
    at += size;
    setg(chunk.get(), chunk.get(), chunk.get() + size);
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string text;
  std::size_t piece;
  std::size_t at = 0;
  std::unique_ptr<char[]> chunk;
};

std::string prompts(int count) {
  const std::string before = utf8ToGbk("请输入第　");
  const std::string after = utf8ToGbk("个事务的项集(123 end)：");
  std::string text;
  for (int i = 1; i <= count; ++i) text.append(before).append(std::to_string(i)).append(after);
  return text;
}
const std::string kRule = utf8ToGbk("-------------运行结果如下：--------------\n");

// The transactions of a table, each as its sorted item list.
std::vector<Itemset> listed(const TransactionTable& table) {
  std::vector<Itemset> rows;
  for (std::size_t i = 1; i <= table.size(); ++i) rows.push_back(table.items(i));
  return rows;
}

struct DialogueCase {
  const char* what;
  std::string input;  // after the two numbers
  int transactionCount;
  std::vector<Itemset> expected;  // each sorted by bytes
  int promptsWritten;
};

const std::string kGbkApple = utf8ToGbk("苹果");   // C6 BB B9 FB
const std::string kGbkBanana = utf8ToGbk("香蕉");  // CF E3 BD B6

const std::vector<DialogueCase> kDialogues = {
    {"only the exact word 123 closes",
     "b a b 123 123abc 0123\nend 123 123 B\tab\n abc a 123\n",
     4,
     {{"a", "b", "b"}, {"0123", "123abc", "end"}, {}, {"B", "a", "ab", "abc"}},
     4},
    // Seven, eight and nine bytes: the lengths about the eight bytes read at once.
    {"words about eight bytes long",
     "abcdefg abcdefgh abcdefghi abcdefgh 123 abcdefghi abcdefg 123",
     3,
     {{"abcdefg", "abcdefgh", "abcdefgh", "abcdefghi"}, {"abcdefg", "abcdefghi"}},
     2},
    // NUL belongs to a word, so ab, ab NUL and ab NUL NUL are three items; 0x01 sorts before b.
    {"NUL and control bytes inside words",
     "ab ab\0 ab\0\0 a\x01"
     "b\x7f ab 123\n"s,
     1,
     {{"a\x01"
       "b\x7f",
       "ab", "ab", "ab\0"s, "ab\0\0"s}},
     1},
    // Each of the six white-space bytes ends a word; after the last 123 comes a blank, so
    // transaction 2 is asked for and ends empty with the input.
    {"every kind of white space", "x\ty\vz\fw\rv\n123 ", 5, {{"v", "w", "x", "y", "z"}, {}}, 2},
    {"the input ends inside a word", "12 1", 1, {{"1", "12"}}, 1},
    {"words that begin like 123", "1234 12 3 123 123", 3, {{"12", "1234", "3"}, {}}, 2},
    {"GBK items, in byte order",
     kGbkBanana + " " + kGbkApple + " 123\n" + kGbkApple + "\n123\n",
     2,
     {{kGbkApple, kGbkBanana}, {kGbkApple}},
     2},
    {"a word of a hundred bytes",
     std::string(100, 'w') + "  x " + std::string(100, 'w') + " 123",
     1,
     {{std::string(100, 'w'), std::string(100, 'w'), "x"}},
     1},
    {"white space only", " \n\t ", 3, {{}}, 1},
};

// Reads case `c` from `in` and checks the transactions and the prompts written.
void expectRead(const DialogueCase& c, std::istream& in) {
  std::ostringstream out;
  ItemsetMiner miner(c.transactionCount, 1);
  miner.readTransactions(in, out);
  EXPECT_EQ(listed(miner.transactions), c.expected);
  EXPECT_EQ(out.str(), prompts(c.promptsWritten) + kRule);
}

// Every case, with the input handed out in pieces of every size from one byte to all of it.
TEST(ReadTransactions, GivesTheSameTransactionsWhereverARefillCutsTheInput) {
  for (const DialogueCase& c : kDialogues) {
    for (std::size_t piece = 1; piece <= c.input.size() + 1; ++piece) {
      SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(piece));
      Pieces buffer(c.input, piece);
      std::istream in(&buffer);
      expectRead(c, in);
    }
  }
}

// The same from a string stream, whose buffer holds all of the input at once.
TEST(ReadTransactions, GivesTheSameTransactionsFromOneBuffer) {
  for (const DialogueCase& c : kDialogues) {
    SCOPED_TRACE(c.what);
    std::istringstream in(c.input);
    expectRead(c, in);
  }
}

// A person typing (the input tied to the output): whenever the input is read, everything written
// so far, the prompt of the transaction being read included, has been flushed to the screen.
TEST(ReadTransactions, ShowsEveryPromptBeforeTheInputIsRead) {
  // The console keeps what is written until a flush shows it.
  struct Console : std::stringbuf {
    std::string shown;
    int sync() override {
      shown = str();
      return 0;
    }
  };
  for (const std::size_t piece : {std::size_t{1}, std::size_t{4}, std::size_t{100}}) {
    SCOPED_TRACE("pieces of " + std::to_string(piece));
    Console screen;
    std::ostream out(&screen);
    Pieces buffer("a b 123\nc 123\n\nd", piece);
    std::vector<std::string> shownAtReads;
    buffer.onRead = [&] {
      EXPECT_EQ(screen.shown, screen.str());
      shownAtReads.push_back(screen.shown);
    };
    std::istream in(&buffer);
    in.tie(&out);
    ItemsetMiner miner(5, 1);
    miner.readTransactions(in, out);
    EXPECT_EQ(listed(miner.transactions), (std::vector<Itemset>{{"a", "b"}, {"c"}, {"d"}}));
    ASSERT_FALSE(shownAtReads.empty());
    EXPECT_EQ(shownAtReads.front(), prompts(1));
    EXPECT_EQ(shownAtReads.back(), prompts(3));
  }
}

// The words handed out, against the words split by hand, and their heads, which readUntil takes
// from the bytes that found each word's end, against headOf.
TEST(WordReader, HandsEachWordWithItsHead) {
  std::string input;
  std::vector<std::string> expected;
  for (std::size_t length = 1; length <= 17; ++length) {
    std::string word;
    for (std::size_t i = 0; i < length; ++i) word += static_cast<char>("az\x01\x80\xff\0q"[(length + i) % 7]);
    expected.push_back(word);
    input += word + (length % 3 == 0 ? "\n" : length % 3 == 1 ? " " : "\t\r\n");
  }
  input += "123 tail";
  for (std::size_t piece = 1; piece <= input.size() + 1; ++piece) {
    SCOPED_TRACE("pieces of " + std::to_string(piece));
    Pieces buffer(input, piece);
    std::istream in(&buffer);
    itemsets::WordReader words(in);
    std::vector<std::string> seen;
    words.readUntil("123", [&](std::string_view word, std::uint64_t head) {
      seen.emplace_back(word);
      EXPECT_EQ(head, itemsets::headOf(word)) << seen.size();
    });
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(words.ended());
    EXPECT_EQ(words.next(), std::optional<std::string_view>("tail"));
  }
}

TEST(HeadOf, IsTheFirstEightBytesPaddedWithZeros) {
  EXPECT_EQ(itemsets::headOf(""), 0u);
  EXPECT_EQ(itemsets::headOf("ab"), 0x6261u);
  EXPECT_EQ(itemsets::headOf("a\0b"s), 0x620061u);
  EXPECT_EQ(itemsets::headOf("abcdefgh"), 0x6867666564636261u);
  EXPECT_EQ(itemsets::headOf("abcdefghij"), 0x6867666564636261u);
}

// Items that agree in their head but not in their length or later bytes stay apart.
TEST(TransactionTable, TellsItemsWithEqualHeadsApart) {
  TransactionTable table;
  const Itemset items = {"ab", "ab\0"s, "ab\0\0"s, "abcdefgh", "abcdefghi", "abcdefghj", "abcdefghij", "ab"};
  table.add(items);
  EXPECT_EQ(table.nameCount(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(table.find(items[i]), std::optional<itemsets::NameId>(i));
    EXPECT_EQ(table.name(static_cast<itemsets::NameId>(i)), items[i]);
  }
  EXPECT_EQ(table.find("abcdefghk"), std::nullopt);
  EXPECT_EQ(table.find("a"), std::nullopt);
}

// (b, a, b), (a), (c, b) and an empty one: b 3, a 2, c 1 occurrences, by first appearance.
TEST(TransactionTable, CountsTheOccurrencesOfEachItem) {
  TransactionTable table;
  EXPECT_TRUE(table.occurrences().empty());
  table.add({"b", "a", "b"});
  table.add({"a"});
  table.add({"c", "b"});
  table.add({});
  const std::vector<std::uint32_t> counts(table.occurrences().begin(), table.occurrences().end());
  EXPECT_EQ(counts, (std::vector<std::uint32_t>{3, 2, 1}));
  EXPECT_EQ(table.name(0), "b");
  EXPECT_EQ(table.name(1), "a");
  EXPECT_EQ(table.name(2), "c");
}

// Read from the dialogue, with a refill at every place: the counts of the items read.
TEST(TransactionTable, CountsTheOccurrencesOfTheItemsRead) {
  const std::string input = "p q p 123 q 123 qqqqqqqqq p 123 r";
  for (std::size_t piece = 1; piece <= input.size(); ++piece) {
    SCOPED_TRACE("pieces of " + std::to_string(piece));
    Pieces buffer(input, piece);
    std::istream in(&buffer);
    std::ostringstream out;
    ItemsetMiner miner(9, 1);
    miner.readTransactions(in, out);
    const TransactionTable& table = miner.transactions;
    const std::vector<std::uint32_t> counts(table.occurrences().begin(), table.occurrences().end());
    EXPECT_EQ(counts, (std::vector<std::uint32_t>{3, 2, 1, 1}));
    EXPECT_EQ(table.find("qqqqqqqqq"), std::optional<itemsets::NameId>(2));
    EXPECT_EQ(table.find("r"), std::optional<itemsets::NameId>(3));
  }
}

// Ten thousand names, so that the name table grows many times: each keeps its number and count.
TEST(TransactionTable, KeepsNumbersAndCountsWhileTheNameTableGrows) {
  TransactionTable table;
  Itemset once;
  for (int i = 0; i < 10000; ++i) once.push_back(std::string("n").append(std::to_string(i * 7919 % 10000)));
  table.add(once);
  table.add(once);
  ASSERT_EQ(table.nameCount(), 10000u);
  for (std::size_t i = 0; i < once.size(); ++i) {
    ASSERT_EQ(table.find(once[i]), std::optional<itemsets::NameId>(i));
    ASSERT_EQ(table.occurrences()[i], 2u);
  }
  EXPECT_EQ(table.seedChanges(), 0u);  // names spread as they fall: no probe ran long
}

// Names whose hashes for the table's seed share their top twelve bits all start their probes at one
// slot, whatever the table's size up to 4096 slots: the table draws a new seed, and every name
// keeps its number.
TEST(TransactionTable, DrawsANewSeedWhenNamesCrowdOneSlot) {
  constexpr std::uint64_t kSeed = 20240601;
  const auto top = [](const std::string& name) { return TransactionTable::hashFor(name, kSeed) >> 52; };
  Itemset crowded;
  for (const char* form : {"%08x", "long name %08x"}) {  // up to eight bytes, and longer
    char name[32];
    std::snprintf(name, sizeof name, form, 0u);
    const std::uint64_t target = top(name);
    for (unsigned i = 0, found = 0; found < 200; ++i) {
      std::snprintf(name, sizeof name, form, i);
      if (top(name) == target) crowded.push_back(name), ++found;
    }
  }
  TransactionTable table(kSeed);
  table.add(crowded);
  table.add(crowded);
  EXPECT_GE(table.seedChanges(), 1u);
  ASSERT_EQ(table.nameCount(), crowded.size());
  for (std::size_t i = 0; i < crowded.size(); ++i) {
    ASSERT_EQ(table.find(crowded[i]), std::optional<itemsets::NameId>(i));
    ASSERT_EQ(table.name(static_cast<itemsets::NameId>(i)), crowded[i]);
    ASSERT_EQ(table.occurrences()[i], 2u);
  }
  EXPECT_EQ(table.items(1), table.items(2));
}

}  // namespace
