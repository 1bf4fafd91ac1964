// Console texts of itemsets, in the order they are printed.
#pragma once

#include <string_view>

namespace itemsets::text {

/// The two number prompts and the rejection of a bad number.
extern const char kTransactionCountPrompt[];
extern const char kMinSupportPrompt[];
extern const char kNotPositive[];

/// The prompt for one transaction; {} stands for its number. It holds an ideographic space.
extern const char kTransactionPrompt[];

/// The word that closes a transaction (ASCII, so the same in every text mode).
inline constexpr std::string_view kCloseWord = "123";

/// The rule written after the last transaction.
extern const char kResultRule[];

/// Written instead of any level when no transaction has an item.
extern const char kNoItems[];

/// Headings of a block: the numbered level ({} stands for the number) and the final list.
extern const char kLevelHeading[];
extern const char kFinalHeading[];

/// The column header and the pieces of one row: "{ " item "  " ... "}" gap count.
extern const char kColumnHeader[];
extern const char kRowOpen[];
extern const char kItemGap[];
extern const char kRowClose[];
extern const char kColumnGap[];

/// The report of a basket run, before the levels: the baskets read ({} the count, {} the file) and
/// the minimum support count used ({} the count; for a share also {} the share, {} the baskets).
extern const char kBasketsRead[];
extern const char kSupportCount[];
extern const char kSupportShare[];

/// The rules section: its heading ({} the minimum confidence, {} the rules that reach it, {} the
/// candidates), its end when fewer are listed ({} how many), and the pieces of a rule's line.
extern const char kRulesHeading[];
extern const char kRulesListed[];
extern const char kRuleArrow[];
extern const char kRuleSupport[];
extern const char kRuleConfidence[];
extern const char kRuleLift[];

/// What the run is doing, for the line that reports running out of memory: reading, and
/// counting a level (its number follows).
extern const char kReadingTransactions[];
extern const char kReadingBaskets[];
extern const char kCountingLevel[];
extern const char kListingRules[];

/// On standard error, once, when a level passes kManyItemsets itemsets ({} the level, {} that count).
extern const char kManyItemsetsHint[];

}  // namespace itemsets::text
