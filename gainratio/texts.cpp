// Console texts of gainratio. Only this file is compiled with the GBK execution character set, so
// every literal below is stored as GBK bytes. The labels' spelling is the program's established
// output ("worng" included) and stays as it is.
#include "texts.hpp"

namespace gainratio::text {

const char kBadSortColumn[] = "依据错误的属性序号进行排序！";
const char kRepetition[] = "次数:";
const char kRecogRight[] = "recog-right:";
const char kRecogWrong[] = "recog-worng:";
const char kRecogCannot[] = "recog-cannot:";
const char kNodeNumber[] = "nodenumber:";
const char kAverageRight[] = "average recog-right:";
const char kAverageWrong[] = "average recog-worng:";
const char kAverageCannot[] = "average recog-cannot:";
const char kAverageNodes[] = "average nodenumber:";
const char kAverageRules[] = "averagerule:";
const char kClosing[] = "sss";

}  // namespace gainratio::text
