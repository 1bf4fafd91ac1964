// Console texts of centroids. Only this file is compiled with the GBK execution character set, so
// every literal below is stored as GBK bytes.
#include "texts.hpp"

namespace centroids::text {

// The declarations in texts.hpp give these constants external linkage; without that include, const
// would keep them local to this file. The messages below spell the file name out again, so a new
// name has to be changed there too.
const char kObservationFile[] = "observations.txt";
const char kOpenFail[] = "open {} is fail!";

// These three names fill the first field of the messages down to kCountTooLong, as in
// "observations.txt: the dimension is too large".
const char kNumberOfPoints[] = "number of points";
const char kDimension[] = "dimension";
const char kNumberOfClusters[] = "number of clusters";
const char kEndsBefore[] = "observations.txt ends before the {}";
const char kNotWholeNumber[] = "observations.txt: the {} is not a whole number";
const char kNotPositive[] = "observations.txt: the {} must be at least 1";
const char kTooLarge[] = "observations.txt: the {} is too large";
const char kCountTooLong[] = "observations.txt: the {} is longer than {} bytes";
const char kMoreClusters[] = "observations.txt: {} clusters cannot be formed from {} points";
const char kNoMemory[] = "observations.txt: {} points of dimension {} do not fit in memory";
// With 3 points of dimension 2 and 5 numbers read, this gives "ends after 5 of the 6 coordinates".
const char kEndsAfter[] = "observations.txt ends after {} of the {} coordinates";
const char kNotNumber[] = "observations.txt, line {}: coordinate {} of point {} is not a number";
const char kCoordinateTooLong[] =
    "observations.txt, line {}: coordinate {} of point {} is longer than {} bytes";

// Unlike the ASCII texts, these two have different bytes in GBK and UTF-8, so they depend on the
// execution character set.
const char kClusterHeading[] = "---- 第{}个聚类 ----";
const char kCentreLabel[] = "聚类中心：";

const char kTablePoints[] = "Points: {} rows of {}, clustered into k = {}";
const char kCoordinates[] = "Coordinates: {}";
// It opens with a semicolon because it continues the kCoordinates text.
const char kStandardised[] = "; standardised (the report gives centres and members in the original units)";
const char kLabelColumn[] = "Labels: column {}";
const char kUnusedColumns[] = "Not used: {}";
const char kLabelTable[] = "Labels per cluster (rows: cluster, columns: the values of {}; counts):";
const char kClusterColumn[] = "cluster";

const char kNoCoordinate[] = "{}: no numeric column to cluster on (the coordinates are the numeric columns)";
// The first field takes file and line together, so there is no separate field for the line as in
// kNotNumber.
const char kMissingCoordinate[] =
    "{}: a missing value (?) in column {}; every coordinate is needed (--ignore leaves a column out)";
const char kMoreClustersThanRows[] = "{}: {} clusters cannot be formed from {} rows";
const char kSpreadOverflows[] = "{}: the values of column {} are too large to standardise";

}  // namespace centroids::text
