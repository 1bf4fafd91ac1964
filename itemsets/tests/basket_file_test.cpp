// The basket file reader: quotes, line ends, byte-order marks, repeats, empty baskets, ARFF tables,
// and one line naming the line of a file that cannot be used.
#include "basket_file.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/files.hpp"
#include "common/run_state.hpp"
#include "common/table.hpp"
#include "common/testing/support.hpp"

using common::testing::utf8ToGbk;
using itemsets::Itemset;
using itemsets::TransactionTable;

namespace {

// The baskets of `bytes` read as the file `name`, each as its sorted item list.
std::vector<Itemset> basketsOf(const std::string& bytes, const std::string& name = "baskets.txt") {
  TransactionTable table;
  itemsets::parseBaskets(bytes, name, table);
  std::vector<Itemset> baskets;
  for (std::size_t number = 1; number <= table.size(); ++number) baskets.push_back(table.items(number));
  return baskets;
}

// The message a file is refused with; "" when it is taken.
std::string refusal(const std::string& bytes, const std::string& name) {
  try {
    basketsOf(bytes, name);
  } catch (const common::TableError& error) {
    return error.what();
  }
  return "";
}

// The run's text mode for the life of the object.
class TextModeFor {
 public:
  explicit TextModeFor(common::TextMode mode) : before(common::textMode()) { common::setTextMode(mode); }
  ~TextModeFor() { common::setTextMode(before); }

 private:
  common::TextMode before;
};

}  // namespace

TEST(BasketFile, ReadsOneBasketALineSplitAtCommasOrBlanks) {
  const std::string milk = utf8ToGbk("牛奶"), bread = utf8ToGbk("面包");
  const struct {
    const char* what;
    std::string bytes;
    std::vector<Itemset> baskets;
  } cases[] = {
      {"commas, and blanks on a line without one",
       "tea,milk\nbread milk tea\n",
       {{"milk", "tea"}, {"bread", "milk", "tea"}}},
      {"quoted items hold commas, blanks and doubled quotes",
       "\"ice cream\",tea\n\"a,b\",\"say \"\"hi\"\"\"\n\"x y\" z\n",
       {{"ice cream", "tea"}, {"a,b", "say \"hi\""}, {"x y", "z"}}},
      {"CR LF line ends, an empty line among them",
       "a b\r\nc,d\r\n\r\ne\r\n",
       {{"a", "b"}, {"c", "d"}, {}, {"e"}}},
      {"empty lines are empty baskets", "\n\na\n\n", {{}, {}, {"a"}, {}}},
      {"a last line without a line end", "a\nb", {{"a"}, {"b"}}},
      {"an empty file has no basket", "", {}},
      {"an item twice in a basket is held twice", "a,b,a\na a\n", {{"a", "a", "b"}, {"a", "a"}}},
      {"blanks around cells dropped, empty cells are no item",
       " a , b ,, \t,c\n,,\n\"\", d\n",
       {{"a", "b", "c"}, {}, {"d"}}},
      {"tabs and a lone CR separate like blanks", "a\tb\rc  d\n", {{"a", "b", "c", "d"}}},
      {"a quote inside an unquoted item is its own byte", "a\"b,c\n", {{"a\"b", "c"}}},
      {"a byte-order mark makes the text UTF-8, held as GBK", "\xEF\xBB\xBF牛奶,面包\n", {{bread, milk}}},
      {"GBK bytes without a mark stay as they are", milk + " " + bread + "\n", {{bread, milk}}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(basketsOf(test.bytes), test.baskets);
  }
}

TEST(BasketFile, ReadsARowOfAnArffTableAsABasket) {
  // milk and bread are flags (one value marking presence), tea a numeric flag, day a nominal
  // attribute: NAME where a flag stands, NAME=VALUE for the others, nothing where a value is missing.
  const std::string arff =
      "% a shop\n"
      "@relation shop\n"
      "@attribute milk {t}\n"
      "@attribute bread {YES}\n"
      "@attribute tea numeric\n"
      "@attribute day {mon,tue}\n"
      "@data\n"
      "t,?,1,mon\n"
      "?,YES,?,?\n"
      "?,?,?,tue\r\n";
  const std::vector<Itemset> baskets = {{"day=mon", "milk", "tea"}, {"bread"}, {"day=tue"}};
  EXPECT_EQ(basketsOf(arff, "shop.arff"), baskets);
  EXPECT_EQ(basketsOf(arff, "shop.txt"), baskets);                    // by its @relation line
  EXPECT_EQ(basketsOf("\xEF\xBB\xBF" + arff, "SHOP.ARFF"), baskets);  // by its name, in any case
}

TEST(BasketFile, RefusesAFileWithOneLineNamingItsLine) {
  const struct {
    const char* what;
    std::string bytes;
    std::string name;
    std::string message;
  } cases[] = {
      {"a quote not closed on its line", "a\n\"b,c\nd\"\n", "b.txt",
       "b.txt, line 2: a quoted item is not closed on its line"},
      {"text after a closing quote", "a,b\nc,\"d\"e\n", "b.txt",
       "b.txt, line 2: text after the closing quote of an item (a quote inside a quoted item is written "
       "twice)"},
      {"text after a closing quote, blank-separated", "\"a b\"c\n", "b.txt",
       "b.txt, line 1: text after the closing quote of an item (a quote inside a quoted item is written "
       "twice)"},
      {"a numeric attribute that is no flag",
       "@relation r\n@attribute n numeric\n@attribute m {t}\n@data\n1,t\n5,?\n", "b.arff",
       "b.arff, line 6: attribute n is numeric and holds 5; a basket's items come from nominal attributes, "
       "or "
       "from flags (t, y, yes or 1 where the item is, ? where it is not)"},
      {"a string attribute that is no flag",
       "@relation r\n@attribute s string\n@attribute m {t}\n@data\nt,t\nx,?\n", "b.arff",
       "b.arff, line 6: attribute s is a string and holds x; a basket's items come from nominal attributes, "
       "or "
       "from flags (t, y, yes or 1 where the item is, ? where it is not)"},
      {"a malformed table, as the table reader names it",
       "@relation r\n@attribute m {t}\n@attribute n {t}\n@data\nt\n", "b.arff",
       "b.arff, line 5: 2 values expected, 1 found"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(refusal(test.bytes, test.name), test.message);
  }
}

TEST(BasketFile, RefusesInUtf8ModeACharacterGbkCannotHold) {
  const TextModeFor utf8(common::TextMode::kUtf8);
  // A snowman (E2 98 83, then the line end) is no GBK text either: the file is UTF-8, and refused.
  EXPECT_EQ(refusal("tea\nmilk,\xE2\x98\x83\n", "b.txt"),
            "b.txt, line 2: U+2603 is a character GBK cannot hold");
  // UTF-8 without a mark is UTF-8 in this mode, held as GBK; its bytes read as GBK too, which a line
  // on the file-error stream says.
  std::ostringstream notes;
  std::ostream* before = common::setFileErrorStream(&notes);
  EXPECT_EQ(basketsOf("牛奶 tea\n"), (std::vector<Itemset>{{"tea", utf8ToGbk("牛奶")}}));
  common::setFileErrorStream(before);
  EXPECT_EQ(notes.str(),
            "baskets.txt: its text reads as UTF-8 and as GBK alike; taken as UTF-8 (SUITE_INPUT=gbk takes it "
            "as GBK)\n");
}

TEST(BasketFile, ReadsAFileAndNamesOneItCannotRead) {
  const common::testing::TempDir folder;
  const std::filesystem::path file = folder.path() / "shop.txt";
  common::testing::writeFile(file, "a,b\n\nb\n");
  TransactionTable table;
  itemsets::readBaskets(file, table);
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table.items(1), (Itemset{"a", "b"}));
  EXPECT_EQ(table.items(2), Itemset{});

  const auto refused = [](const std::filesystem::path& path) -> std::string {
    TransactionTable none;
    try {
      itemsets::readBaskets(path, none);
    } catch (const common::TableError& error) {
      return error.what();
    }
    return "";
  };
  const std::string base = common::pathText(folder.path());
  EXPECT_EQ(refused(folder.path()), base + ": a folder, not a file");
  const std::string missing = common::pathText(folder.path() / "none.txt");
  EXPECT_EQ(refused(folder.path() / "none.txt").rfind(missing + ": cannot open: ", 0), 0u);
#ifdef __linux__
  // A file that opens but cannot be read: the kernel refuses a read of this one at its start.
  EXPECT_EQ(refused("/proc/self/mem"), "/proc/self/mem: cannot read: Input/output error");
#endif
}

// A file of several megabytes is read in pieces: lines cut by a piece's end, CR LF split between
// two pieces, and a line longer than a piece give the baskets the whole text gives.
TEST(BasketFile, ReadsALargeFileInPiecesAsTheWholeText) {
  std::string bytes;
  for (int i = 0; bytes.size() < 2500000; ++i) {
    bytes.append("i").append(std::to_string(i % 997)).append(i % 3 == 0 ? "," : " ");
    bytes.append("\"q ").append(std::to_string(i % 13)).append("\"").append(i % 5 == 0 ? "\r\n" : "\n");
    if (i == 20000) {  // one basket of 1.5 MB
      for (int j = 0; j < 150000; ++j) bytes.append("long").append(std::to_string(j % 50)).append(" ");
      bytes.append("\n");
    }
  }
  const common::testing::TempDir folder;
  const std::filesystem::path file = folder.path() / "large.txt";
  common::testing::writeFile(file, bytes);
  TransactionTable pieces;
  itemsets::readBaskets(file, pieces);
  const std::vector<Itemset> whole = basketsOf(bytes);
  ASSERT_EQ(pieces.size(), whole.size());
  for (std::size_t number = 1; number <= whole.size(); ++number)
    ASSERT_EQ(pieces.items(number), whole[number - 1]);
  EXPECT_EQ(whole[20001].size(), 150000u);
}
