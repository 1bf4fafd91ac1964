// Texts of the centroids report that the plots look for. Only this file is compiled with the GBK
// execution character set, so the literals below are stored as GBK bytes, as the program prints them.
#include "texts.hpp"

namespace plots::text {
const char kClusterHeadingStart[] = "---- 第";
const char kCentreLabel[] = "聚类中心：";
}  // namespace plots::text
