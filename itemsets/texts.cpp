// Console texts of itemsets. Only this file is compiled with the GBK execution character set, so
// every literal below is stored as GBK bytes.
#include "texts.hpp"

namespace itemsets::text {

// A const array at namespace scope would have internal linkage; the extern declarations in
// texts.hpp, seen first, are what let other files link to these.
const char kTransactionCountPrompt[] = "请输入事务数：";
const char kMinSupportPrompt[] = "请输入最小阈值：";
const char kNotPositive[] = "请输入大于0正整数！";

// The 123 shown here is typed out separately from kCloseWord, so a change to one needs the same
// change to the other.
const char kTransactionPrompt[] = "请输入第　{}个事务的项集(123 end)：";

const char kResultRule[] = "-------------运行结果如下：--------------";

const char kNoItems[] = "事务集为空！程序无法进行...";

const char kLevelHeading[] = "第 {} 级频繁项集为：";
const char kFinalHeading[] = "最终的频繁项集为：";

const char kColumnHeader[] = "项  集  \t  频率";
const char kRowOpen[] = "{ ";
const char kItemGap[] = "  ";
const char kRowClose[] = "}";
const char kColumnGap[] = "  \t  ";

// From here on the texts are plain ASCII, which GBK stores as the same bytes.
const char kBasketsRead[] = "baskets: {} in {}";
const char kSupportCount[] = "minimum support count: {}";
const char kSupportShare[] = "minimum support count: {}, the smallest count of at least {} of {} baskets";

const char kRulesHeading[] = "association rules with a confidence of at least {}: {} of {} candidate rules";
// Opens with a comma because it continues the rules heading.
const char kRulesListed[] = ", the first {} listed";
const char kRuleArrow[] = " => ";
const char kRuleSupport[] = "  support ";
const char kRuleConfidence[] = "  confidence ";
const char kRuleLift[] = "  lift ";

const char kReadingTransactions[] = "reading the transactions";
const char kReadingBaskets[] = "reading the baskets";
const char kCountingLevel[] = "counting level ";
const char kListingRules[] = "listing the association rules";

// 2^n - 1 counts the non-empty subsets of a basket: 20 distinct items already give 1,048,575.
const char kManyItemsetsHint[] =
    "itemsets: level {} has passed {} frequent itemsets. Their number doubles with each item that "
    "enough baskets share (a basket of n distinct items holds 2^n - 1 itemsets): a higher minimum "
    "support finds fewer. The run goes on.";

}  // namespace itemsets::text
