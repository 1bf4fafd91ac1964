// Console texts of centroids. Only this file is compiled with the GBK execution character set, so
// every literal below is stored as GBK bytes.
#include "texts.hpp"

namespace centroids::text {

const char kObservationFile[] = "observations.txt";
const char kOpenFailPrefix[] = "open ";
const char kOpenFailSuffix[] = " is fail!";

const char kNumberOfPoints[] = "number of points";
const char kDimension[] = "dimension";
const char kNumberOfClusters[] = "number of clusters";
const char kEndsBefore[] = "observations.txt ends before the ";
const char kCountPrefix[] = "observations.txt: the ";
const char kNotWholeNumber[] = " is not a whole number";
const char kNotPositive[] = " must be at least 1";
const char kTooLarge[] = " is too large";
const char kMoreClustersPrefix[] = "observations.txt: ";
const char kMoreClustersMiddle[] = " clusters cannot be formed from ";
const char kMoreClustersSuffix[] = " points";
const char kNoMemoryPrefix[] = "observations.txt: ";
const char kNoMemoryMiddle[] = " points of dimension ";
const char kNoMemorySuffix[] = " do not fit in memory";
const char kEndsAfterPrefix[] = "observations.txt ends after ";
const char kEndsAfterMiddle[] = " of the ";
const char kEndsAfterSuffix[] = " coordinates";
const char kNotNumberPrefix[] = "observations.txt, line ";
const char kNotNumberCoordinate[] = ": coordinate ";
const char kNotNumberPoint[] = " of point ";
const char kNotNumberSuffix[] = " is not a number";
const char kLongerThan[] = " is longer than ";
const char kBytes[] = " bytes";

const char kClusterHeadingStart[] = "---- 第";
const char kClusterHeadingEnd[] = "个聚类 ----\n";
const char kCentreLabel[] = "聚类中心：";

}  // namespace centroids::text
