// The --help text of itemsets: the dialogue it holds, the input rules and an example.
#include "help.hpp"

namespace itemsets {

const common::ProgramInfo kProgramInfo{
    "itemsets",
    "Find the frequent itemsets of a few shopping baskets with the Apriori method.",
    R"(The program holds a dialogue on the console; it reads no file and writes none. It asks, in
Chinese:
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
list (the last level that had a frequent itemset), or with a level that holds a single itemset,
and then waits for a key. With --steps it also shows every candidate of each level with its
count, which ones fell below the minimum, and subsets that were not frequent (this method does
not prune candidates by their subsets).

Example: three baskets, minimum support 2, typed or piped in:
  printf '3 2\na b c 123\na b 123\na c 123\n' | itemsets --steps
)",
    {},
};

}  // namespace itemsets
