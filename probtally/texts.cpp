// Console texts of probtally and probtally2. Only this file is compiled with the GBK execution
// character set, so every Chinese literal below is stored as GBK bytes.
#include "texts.hpp"

namespace probtally::text {

const char kFailToOpen[] = "Fail to open file weather!";
const char kRawDataHeading[] = "读取原始数据如下:";
const char kNoHeader[] = "File weather holds no header line!";
const char kWrongCellCount[] = "Line {}: cell count {} differs from the header's {}; file weather rejected!";
const char kBarInCell[] = "Line {}: a cell contains \"|\"; file weather rejected!";
const char kHeaderWithoutCells[] = "Line {}: the header has no cells; file weather rejected!";
const char kCountsHeading[] = "统计过程如下:";
const char kProbabilitiesHeading[] = "计算概率过程如下:";
const char kReclassifyHeading[] = "经过简单贝叶斯算法重新分类的结果如下:";
const char kPosteriors[] = "后验概率:";
const char kChosenClass[] = "归类:";
const char kTestRowsHeading[] = "The test rows of {} classified:";
const char kEmptyString[] = "Empty string!";
const char kEmptyDelimiter[] = "Empty delimiter!";

}  // namespace probtally::text
