// Console texts of itemsets. Only this file is compiled with the GBK execution character set, so
// every literal below is stored as GBK bytes.
#include "texts.hpp"

namespace itemsets::text {

const char kTransactionCountPrompt[] = "请输入事务数：";
const char kMinSupportPrompt[] = "请输入最小阈值：";
const char kNotPositive[] = "请输入大于0正整数！";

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

}  // namespace itemsets::text
