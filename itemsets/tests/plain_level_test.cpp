// The plain count of one level, on hand-worked tables: the join, the support with repeats, and the
// threshold.
#include "plain_level.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using itemsets::Itemset;
using itemsets::SupportMap;

namespace {

itemsets::TransactionTable tableOf(const std::vector<Itemset>& rows) {
  itemsets::TransactionTable table;
  for (const Itemset& row : rows) table.add(row);
  return table;
}

}  // namespace

TEST(PlainLevel, JoinsCountsAndKeepsWhatReachesTheThreshold) {
  const struct {
    const char* what;
    std::vector<Itemset> rows;
    SupportMap previous;
    int k;
    std::uint32_t minSupport;
    SupportMap expected;
  } cases[] = {
      {"level 1 counts every occurrence: b 3, a 2, c 1 below 2",
       {{"b", "a", "b"}, {"a"}, {"c", "b"}, {}},
       {},
       1,
       2,
       {{{"a"}, 2}, {{"b"}, 3}}},
      {"a transaction adds the smaller count of the pair: (a, b) = min(3, 2) + min(1, 1)",
       {{"a", "a", "a", "b", "b"}, {"a", "b"}, {"c"}},
       {{{"a"}, 4}, {{"b"}, 3}},
       2,
       3,
       {{{"a", "b"}, 3}}},
      // (a, c) and (b, c) differ in their first item and do not join; (a, b) and (a, q) give
      // (a, b, q), which no transaction holds.
      {"k = 3 joins only pairs that agree on all but their last item",
       {{"a", "b", "c"}, {"a", "b", "c"}},
       {{{"a", "b"}, 2}, {{"a", "c"}, 2}, {{"a", "q"}, 0}, {{"b", "c"}, 2}},
       3,
       1,
       {{{"a", "b", "c"}, 2}}},
      {"nothing reaches the threshold: an empty level",
       {{"a", "b", "c"}, {"a", "b", "c"}},
       {{{"a", "b"}, 2}, {{"a", "c"}, 2}, {{"b", "c"}, 2}},
       3,
       3,
       {}},
      // (a, b, c) is held by the first transaction only, although its subset (b, c) is not in the
      // level: no pruning.
      {"a candidate with a subset missing from the level is still counted",
       {{"a", "b", "c"}, {"a", "b"}, {"a", "c"}},
       {{{"a", "b"}, 2}, {{"a", "c"}, 2}},
       3,
       1,
       {{{"a", "b", "c"}, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(itemsets::plainLevel(tableOf(c.rows), c.previous, c.k, c.minSupport), c.expected);
  }
}
