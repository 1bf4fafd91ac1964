// The --help text of itemsets: the dialogue, the basket file with its rules, the input rules and
// examples.
#include "help.hpp"

#include <cstdint>
#include <limits>

#include "thresholds.hpp"

namespace itemsets {

// Holds the program's help text and its option table as one constant, with no logic of its own.
// The limits sit in the table: --support and --rules name the functions that check their words,
// while --max-rules takes 1 up to the largest 32-bit unsigned number. That an option needs
// --baskets or --rules is stated here only in its help words. The details are a raw string: the \n
// in the printf example stays as two characters, and a closing parenthesis directly before a
// double quote would end the text early. Worked figures must follow the stated rules: 30% of six
// baskets is 1.8, hence count 2.
const common::ProgramInfo kProgramInfo{
    .name = "itemsets",
    .summary = "Find the frequent itemsets of a few shopping baskets with the Apriori method.",
    .details = R"(Without --baskets the program holds a dialogue on the console; it reads no file and
writes none. It asks, in Chinese:
  1. the number of transactions (baskets): a whole number of at least 1;
  2. the minimum support count: a whole number of at least 1. It is a count of transactions,
     not a fraction or a percentage: an itemset is frequent when its support is at least this;
  3. the items of every transaction in turn.
A number may only hold the digits 0 to 9 (007 is 7); anything else is refused and asked for again.

Rules for the items:
  - Items are separated by blanks, tabs or line ends; an item is any word without white space,
    Chinese words included, compared byte by byte (B sorts before a, ab before abc).
  - The word 123 on its own ends a transaction (123abc or 0123 are ordinary items), so one
    transaction may span several lines and several transactions may stand on one line.
  - An item typed twice in one transaction counts twice: a transaction adds to an itemset's
    support the smallest number of times it holds any one of the itemset's items.
  - When the input ends, the transaction being read is the last one; the transactions read so
    far are mined.

Output: level 1 (the items whose support reaches the minimum), then each next level: pairs of
itemsets of the level before that agree on all but their last item are joined and counted, and
those that reach the minimum are printed with their support counts. The run ends with the final
list (the last level that had a frequent itemset), and then waits for a key. When a level holds a
single itemset, the run ends there: that level is the last block, under its own number, and no
final list follows (one itemset joins with nothing; this is the method's own way). With --steps
it also shows every candidate of each level with its count, which ones fell below the minimum,
and subsets that were not frequent (this method does not prune candidates by their subsets).

A basket file (--baskets FILE --support S): no prompt and no wait for a key. FILE holds one
basket a line; an empty line is an empty basket. A line with a comma is split at its commas
(CSV cells; an item in double quotes may hold commas and blanks, "" is a quote), a line without
one at its blanks; blanks around an item are dropped, an empty cell is no item, and an item twice
in a basket counts twice, as in the dialogue. LF or CR LF line ends; UTF-8 (marked by a
byte-order mark, or in UTF-8 mode) or GBK. An ARFF file (named .arff, or starting with @relation) is read as a
table, each row a basket: an attribute whose one value is t, y, yes or 1 gives the item NAME
where it stands (? where not); any other nominal attribute gives NAME=VALUE for each value that
is not missing. S is a count (694) or a share of the baskets (15%: the smallest count of at least
15% of them); the report's first two lines give the number of baskets and the count used, and the
levels and the final list follow exactly as the dialogue prints them for the same baskets and
count. A file that cannot be used gets one line naming its line, and nothing is mined.

--rules C adds the association rules after the last block, in a section of their own: every rule
X => Y where X and Y are non-empty, share no item and together make a frequent itemset of any
level, whose confidence support(X u Y) / support(X) is at least C (0 to 1). One rule a line: the
support of X u Y, the confidence as a fraction and its value, and the lift, the confidence over
support(Y) / the number of baskets. The supports are those the levels found. Rules are ordered by
confidence, highest first, compared as exact fractions (2/4 and 3/6 tie; no rounding decides),
then by support, highest first, then by the items of X and then of Y in byte order (a proper
prefix first); --max-rules N lists the first N. With --steps, every candidate rule is shown with
its confidence.

Examples:
  printf '3 2\na b c 123\na b 123\na c 123\n' | itemsets --steps
three baskets typed or piped in at minimum support 2;
  itemsets < {samples}/stdin-itemsets.txt > report.txt
the dialogue of a saved input: the prompts make the report's first line and the wait for a key
its last, so sed '1d;$d' report.txt leaves the levels;
  itemsets --baskets {samples}/shop.txt --support 30% --rules 0.6
six baskets at 30% (count 2), which end with a level of one itemset, and their rules;
  itemsets --baskets {samples}/shop.arff --support 2 --rules 0.8 --max-rules 5
the same shop as an ARFF table with a nominal attribute, the five best rules.
)",
    .options =
        {
            {.name = "--baskets",
             .valueName = "FILE",
             .help = "mine the baskets of FILE, one a line or an ARFF table, instead of the dialogue",
             .kind = common::OptionKind::kWord},
            {.name = "--support",
             .valueName = "S",
             .help = "with --baskets: the minimum support, a count (694) or a share of the baskets (15%)",
             .kind = common::OptionKind::kWord,
             .check = checkSupport},
            {.name = "--rules",
             .valueName = "C",
             .help = "with --baskets: the association rules whose confidence is at least C (0 to 1)",
             .kind = common::OptionKind::kWord,
             .check = checkConfidence},
            {.name = "--max-rules",
             .valueName = "N",
             .maxValue = std::numeric_limits<std::uint32_t>::max(),
             .help = "with --rules: list only the first N rules",
             .minValue = 1},
        },
    .samples = "itemsets",
};

}  // namespace itemsets
