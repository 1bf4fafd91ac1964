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

}  // namespace itemsets::text
