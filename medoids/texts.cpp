// Console texts of medoids. Only this file is compiled with the GBK execution character set, so
// every literal below is stored as GBK bytes.
#include "texts.hpp"

namespace medoids::text {

const char kOutOfSpace[] = "Out of space!";
const char kMatrixHeading[] = "目前的邻接矩阵形式如下:";
const char kRule[] = "==========================================";
const char kMatrixHeader[] = "       A      B      C      D      E     ";
const char kCellGap[] = "      ";
const char kClusterCount[] = "期望得到的簇的数目暂定为 2 为例。";
const char kInitialMedoids[] = "初始化后的中心点分布情况:";
const char kFlagGap[] = "       ";
const char kFinalMedoids[] = "经过PAM算法处理后的中心点分布情况:";
const char kClusters[] = "以以上两个中心点为中心的两个簇为:";
const char kEmptyQueue[] = "Empty Queue";

}  // namespace medoids::text
