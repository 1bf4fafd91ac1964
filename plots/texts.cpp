// Texts of the program reports that the plots look for, as UTF-8: the readers convert a GBK report
// to UTF-8 before they match these.
#include "texts.hpp"

namespace plots::text {
// Defines the fixed pieces of report text that texts.hpp declares, each matched around the parts
// that vary. The header has to be included here: its extern declarations give these const arrays
// external linkage, which they would otherwise lack.
const char kClusterHeadingStart[] = "---- 第";
const char kCentreLabel[] = "聚类中心：";
const char kTreeHeading[] = "the decision tree is :";
const char kTreeSizeLabel[] = "tree_size:";
// The level number stands between this and the next text, as in "第 1 级频繁项集为：", so the spaces at
// the inner ends belong to the match.
const char kLevelHeadingStart[] = "第 ";
const char kLevelHeadingEnd[] = " 级频繁项集为：";
const char kFinalHeading[] = "最终的频繁项集为：";
const char kNoTransactions[] = "事务集为空！程序无法进行...";
const char kRawDataHeading[] = "读取原始数据如下:";
const char kCountsHeading[] = "统计过程如下:";
const char kProbabilityHeading[] = "计算概率过程如下:";
const char kReclassifyHeading[] = "经过简单贝叶斯算法重新分类的结果如下:";
const char kPosteriorLabel[] = "后验概率:";
const char kChosenLabel[] = "归类:";
const char kMatrixHeading[] = "目前的邻接矩阵形式如下:";
const char kInitialMedoidsHeading[] = "初始化后的中心点分布情况:";
const char kFinalMedoidsHeading[] = "经过PAM算法处理后的中心点分布情况:";
const char kClustersHeading[] = "以以上两个中心点为中心的两个簇为:";
const char kRepetitionLabel[] = "次数:";
const char kEpochRecordStart[] = "| epoch ";
const char kEpochRecordMiddle[] = " samples updated, largest squared error ";
const char kTrainingEnds[] = "| every sample below the bound: training ends";
const char kTrainingStops[] = "| the epoch limit is reached: training stops";
const char kStoppedMessageStart[] = "neuronet: stopped after ";
const char kStoppedMessageEnd[] = " epochs; the error bound was not met";
// The seed follows this text and again the next one: "medoids: seed 9 (repeat with --seed 9)".
const char kSeedMessageMiddle[] = ": seed ";
const char kSeedMessageEnd[] = " (repeat with --seed ";
}  // namespace plots::text
