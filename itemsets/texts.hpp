// Console texts of itemsets, in the order they are printed.
#pragma once

namespace itemsets::text {

/// The two number prompts and the rejection of a bad number.
extern const char kTransactionCountPrompt[];
extern const char kMinSupportPrompt[];
extern const char kNotPositive[];

/// The prompt for transaction i: start, then i, then end. The start ends with an ideographic space.
extern const char kTransactionPromptStart[];
extern const char kTransactionPromptEnd[];

/// The word that closes a transaction.
extern const char kCloseWord[];

/// The rule written after the last transaction.
extern const char kResultRule[];

/// Written instead of any level when no transaction has an item.
extern const char kNoItems[];

/// Headings of a block: the numbered level (start, level, end) and the final list.
extern const char kLevelHeadingStart[];
extern const char kLevelHeadingEnd[];
extern const char kFinalHeading[];

/// The column header and the pieces of one row: "{ " item "  " ... "}" gap count.
extern const char kColumnHeader[];
extern const char kRowOpen[];
extern const char kItemGap[];
extern const char kRowClose[];
extern const char kColumnGap[];

}  // namespace itemsets::text
