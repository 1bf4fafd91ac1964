// The association rules: a small table worked out by hand (a two-item consequent, ties in
// confidence, a confidence met exactly), the order by exact fractions, the lattice they read, and
// the search against the plain one on random tables.
#include "association_rules.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/random.hpp"
#include "itemset_miner.hpp"
#include "plain_rules.hpp"
#include "rule_report.hpp"

using itemsets::ExactDecimal;
using itemsets::FrequentLattice;
using itemsets::Itemset;
using itemsets::ItemsetMiner;
using itemsets::PlainRule;
using itemsets::Rule;
using itemsets::SupportMap;

namespace {

// A miner of `rows` with its lattice filled by counting every level; the levels it found.
struct Mined {
  ItemsetMiner miner;
  FrequentLattice lattice;
  std::vector<SupportMap> levels;

  Mined(const std::vector<Itemset>& rows, int minSupport) : miner(static_cast<int>(rows.size()), minSupport) {
    for (const Itemset& row : rows) miner.transactions.add(row);
    miner.lattice = &lattice;
    std::ostringstream out;
    SupportMap previous;
    for (int k = 1;; ++k) {
      std::optional<SupportMap> found = miner.nextLevel(previous, k, out);
      if (!found) break;
      levels.push_back(*found);
      previous = std::move(*found);
    }
  }

  Itemset names(std::uint32_t order) const {
    Itemset items;
    for (const itemsets::ItemId item : lattice.items(lattice.placeOf(order)))
      items.push_back(miner.itemName(item));
    return items;
  }

  std::vector<PlainRule> named(const std::vector<Rule>& rules) const {
    std::vector<PlainRule> result;
    for (const Rule& rule : rules) {
      result.push_back({names(rule.antecedent), names(rule.consequent), rule.support, rule.antecedentSupport,
                        rule.consequentSupport});
    }
    return result;
  }
};

ExactDecimal confidence(const char* text) { return *itemsets::parseConfidence(text); }

// Eight baskets over a, b, c, d at support 2, worked out by hand. Supports: a 6, b 5, c 5, d 3;
// ab 4, ac 4, ad 2, bc 4 (bd and cd 1); abc 3 (abd and acd 1), which ends the run as a level of one
// itemset. At confidence 0.6, of the 14 splits all but a => d (2/6) and a => bc (3/6) reach it:
//   4/5, support 4:  b => a, b => c, c => a, c => b      (X, then Y, in byte order)
//   3/4, support 3:  ab => c, ac => b, bc => a
//   2/3 = 4/6: support 4 first: a => b, a => c; then support 2: d => a
//   3/5 = 0.6 exactly, support 3: b => ac, c => ab        (two-item consequents)
const std::vector<Itemset> kBaskets = {{"a", "b", "c"}, {"a", "b", "c"},      {"a", "b"}, {"a", "c"},
                                       {"b", "c"},      {"a", "b", "c", "d"}, {"d"},      {"a", "d"}};
const std::vector<PlainRule> kRules = {
    {{"b"}, {"a"}, 4, 5, 6},      {{"b"}, {"c"}, 4, 5, 5},      {{"c"}, {"a"}, 4, 5, 6},
    {{"c"}, {"b"}, 4, 5, 5},      {{"a", "b"}, {"c"}, 3, 4, 5}, {{"a", "c"}, {"b"}, 3, 4, 5},
    {{"b", "c"}, {"a"}, 3, 4, 6}, {{"a"}, {"b"}, 4, 6, 5},      {{"a"}, {"c"}, 4, 6, 5},
    {{"d"}, {"a"}, 2, 3, 6},      {{"b"}, {"a", "c"}, 3, 5, 4}, {{"c"}, {"a", "b"}, 3, 5, 4},
};

}  // namespace

TEST(FindRules, GivesTheRulesWorkedOutByHandInOrder) {
  const Mined mined(kBaskets, 2);
  ASSERT_EQ(mined.levels.size(), 3u);
  const struct {
    const char* minimum;
    std::uint64_t keep;
    std::size_t first, count;  // the part of kRules expected
    std::uint64_t reached;
  } cases[] = {
      {"0.6", 100, 0, 12, 12},
      {"0.6", 9, 0, 9, 12},  // cut inside the tie at 2/3: support decides, then the items
      {"0.6", 8, 0, 8, 12},
      {"0.61", 100, 0, 10, 10},
      {"0.66666666666666667", 100, 0, 7, 7},  // just above 2/3: the 2/3 rules fall out
      {"0.8", 100, 0, 4, 4},
      {"0.81", 100, 0, 0, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.minimum) + ", keep " + std::to_string(test.keep));
    const itemsets::RuleSearch found =
        itemsets::findRules(mined.lattice, confidence(test.minimum), test.keep);
    EXPECT_EQ(found.candidates, 14u);
    EXPECT_EQ(found.reached, test.reached);
    const std::vector<PlainRule> expected(
        kRules.begin() + static_cast<std::ptrdiff_t>(test.first),
        kRules.begin() + static_cast<std::ptrdiff_t>(test.first + test.count));
    EXPECT_EQ(mined.named(found.rules), expected);
  }
  EXPECT_EQ(itemsets::plainRules(mined.levels, confidence("0.6")), kRules);
}

TEST(FindRules, PrintsEachRuleWithItsSupportConfidenceAndLift) {
  const Mined mined(kBaskets, 2);
  const itemsets::RuleSearch found = itemsets::findRules(mined.lattice, confidence("0.6"), 12);
  std::ostringstream out;
  const itemsets::ItemNames names = [&](itemsets::ItemId item) -> const std::string& {
    return mined.miner.itemName(item);
  };
  itemsets::printRules(found, mined.lattice, names, kBaskets.size(), "0.6", out);
  // Lift = support(X u Y) x 8 / (support(X) x support(Y)): b => a is 4 x 8 / (5 x 6) = 16/15.
  EXPECT_EQ(out.str(),
            "\n"
            "association rules with a confidence of at least 0.6: 12 of 14 candidate rules\n"
            "{b} => {a}  support 4  confidence 4/5 = 0.8  lift 1.06667\n"
            "{b} => {c}  support 4  confidence 4/5 = 0.8  lift 1.28\n"
            "{c} => {a}  support 4  confidence 4/5 = 0.8  lift 1.06667\n"
            "{c} => {b}  support 4  confidence 4/5 = 0.8  lift 1.28\n"
            "{a b} => {c}  support 3  confidence 3/4 = 0.75  lift 1.2\n"
            "{a c} => {b}  support 3  confidence 3/4 = 0.75  lift 1.2\n"
            "{b c} => {a}  support 3  confidence 3/4 = 0.75  lift 1\n"
            "{a} => {b}  support 4  confidence 4/6 = 0.666667  lift 1.06667\n"
            "{a} => {c}  support 4  confidence 4/6 = 0.666667  lift 1.06667\n"
            "{d} => {a}  support 2  confidence 2/3 = 0.666667  lift 0.888889\n"
            "{b} => {a c}  support 3  confidence 3/5 = 0.6  lift 1.2\n"
            "{c} => {a b}  support 3  confidence 3/5 = 0.6  lift 1.2\n");
  std::ostringstream cut;
  itemsets::printRules(itemsets::findRules(mined.lattice, confidence("0.6"), 2), mined.lattice, names,
                       kBaskets.size(), "0.6", cut);
  EXPECT_EQ(cut.str().substr(0, cut.str().find('{')),
            "\nassociation rules with a confidence of at least 0.6: 12 of 14 candidate rules, the first 2 "
            "listed\n");
}

TEST(FindRules, OrdersByExactFractionsWhereDoublesTie) {
  // 4294967295/4294967294 and 4294967294/4294967293 are the same double; the first is smaller.
  const Rule smaller{4294967293u, 4294967294u, 1, 0, 1};
  const Rule larger{4294967292u, 4294967293u, 1, 2, 3};
  ASSERT_EQ(4294967293.0 / 4294967294.0, 4294967292.0 / 4294967293.0);
  EXPECT_TRUE(itemsets::comesBefore(smaller, larger));
  EXPECT_FALSE(itemsets::comesBefore(larger, smaller));
  // Equal fractions tie: the higher support first, then the items.
  const Rule half{2, 4, 1, 5, 6}, halfMore{3, 6, 1, 7, 8}, halfSame{2, 4, 1, 5, 7};
  EXPECT_TRUE(itemsets::comesBefore(halfMore, half));
  EXPECT_TRUE(itemsets::comesBefore(half, halfSame));
  EXPECT_FALSE(itemsets::comesBefore(half, half));
}

TEST(FrequentLattice, FindsEveryItemsetAndNumbersThemInByteOrder) {
  const Mined mined(kBaskets, 2);
  // All itemsets in lexicographic order, a proper prefix first.
  const std::vector<Itemset> inOrder = {{"a"}, {"a", "b"}, {"a", "b", "c"}, {"a", "c"}, {"a", "d"},
                                        {"b"}, {"b", "c"}, {"c"},           {"d"}};
  for (std::uint32_t order = 0; order < inOrder.size(); ++order) {
    SCOPED_TRACE(order);
    EXPECT_EQ(mined.names(order), inOrder[order]);
    const std::vector<itemsets::ItemId> items = mined.lattice.items(mined.lattice.placeOf(order));
    const std::optional<FrequentLattice::Place> place = mined.lattice.find(items);
    ASSERT_TRUE(place);
    EXPECT_EQ(mined.lattice.order(*place), order);
  }
  // b d and a b d are not frequent.
  EXPECT_FALSE(mined.lattice.find(std::vector<itemsets::ItemId>{1, 3}));
  EXPECT_FALSE(mined.lattice.find(std::vector<itemsets::ItemId>{0, 1, 3}));
}

// The search through the lattice against the plain search over the names, on random tables with
// repeated items and byte-order traps, at several confidences and limits.
TEST(FindRules, AgreesWithThePlainSearchOnRandomTables) {
  const std::vector<std::string> words = {"a", "B", "ab", "abc", "b", "z", "\xb1\xed", "\x81\x40"};
  common::RuntimeRandom rng;
  const char* confidences[] = {"0", "0.3", "0.5", "0.75", "1"};
  for (int run = 0; run < 150; ++run) {
    const int count = 1 + rng.rand() % 14;
    const int minSupport = 1 + rng.rand() % 3;
    std::vector<Itemset> rows(static_cast<std::size_t>(count));
    for (Itemset& row : rows) {
      for (int n = rng.rand() % 7; n > 0; --n)
        row.push_back(words[static_cast<std::size_t>(rng.rand()) % words.size()]);
    }
    const Mined mined(rows, minSupport);
    for (const char* minimum : confidences) {
      SCOPED_TRACE("run " + std::to_string(run) + ", confidence " + minimum);
      const std::vector<PlainRule> expected = itemsets::plainRules(mined.levels, confidence(minimum));
      const itemsets::RuleSearch all = itemsets::findRules(mined.lattice, confidence(minimum), UINT64_MAX);
      ASSERT_EQ(mined.named(all.rules), expected);
      EXPECT_EQ(all.reached, expected.size());
      const std::uint64_t keep = static_cast<std::uint64_t>(rng.rand() % 5);
      const itemsets::RuleSearch first = itemsets::findRules(mined.lattice, confidence(minimum), keep);
      const std::vector<PlainRule> cut(
          expected.begin(),
          expected.begin() + static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(keep, expected.size())));
      ASSERT_EQ(mined.named(first.rules), cut);
    }
  }
}

// A long list kept to its best few: cut back now and then while it is made, the same first rules.
TEST(FindRules, KeepsTheBestFewOfAListTooLongToHoldWhole) {
  // One basket of nine distinct items at support 1: 2^9 - 1 itemsets, 3^9 - 2^10 + 1 = 18660 splits,
  // all of confidence 1 or less; at 0 every split is a rule.
  std::vector<Itemset> rows = {{"a", "b", "c", "d", "e", "f", "g", "h", "i"}, {"a", "b"}, {"c"}};
  const Mined mined(rows, 1);
  const std::vector<PlainRule> expected = itemsets::plainRules(mined.levels, confidence("0"));
  ASSERT_EQ(expected.size(), 18660u);
  for (const std::uint64_t keep : {1u, 100u, 5000u}) {
    SCOPED_TRACE(keep);
    const itemsets::RuleSearch found = itemsets::findRules(mined.lattice, confidence("0"), keep);
    EXPECT_EQ(found.reached, 18660u);
    EXPECT_EQ(mined.named(found.rules),
              std::vector<PlainRule>(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(keep)));
  }
}
