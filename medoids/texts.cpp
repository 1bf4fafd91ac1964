// Console texts of medoids. Only this file is compiled with the GBK execution character set, so
// every literal below is stored as GBK bytes.
#include "texts.hpp"

namespace medoids::text {

const char kOutOfSpace[] = "Out of space!";
// These built-in run texts are compared byte for byte in run_test.cpp, which converts its UTF-8
// expectation to GBK first, so even a changed space or punctuation mark fails there.
const char kMatrixHeading[] = "目前的邻接矩阵形式如下:";
const char kRule[] = "==========================================";
// The five trailing spaces are part of the expected output. Seven leading spaces put A in the
// column where a row's first distance falls: one letter plus the six spaces of kCellGap. B follows
// seven columns later, which lines up only while distances have one digit.
const char kMatrixHeader[] = "       A      B      C      D      E     ";
const char kCellGap[] = "      ";
// The 2 is fixed text, not a placeholder, as the built-in run has exactly two medoids.
const char kClusterCount[] = "期望得到的簇的数目暂定为 2 为例。";
const char kInitialMedoids[] = "初始化后的中心点分布情况:";
const char kFlagGap[] = "       ";
const char kFinalMedoids[] = "经过PAM算法处理后的中心点分布情况:";
const char kClusters[] = "以以上两个中心点为中心的两个簇为:";
const char kEmptyQueue[] = "Empty Queue";

// From here on the texts are plain ASCII, which has the same bytes in GBK and UTF-8. The order of
// the {} marks is the order in which values are filled in, so rewording must keep it.
const char kPointsSource[] = "Objects: {} points of {}, named by their row; coordinates: {}; {} distance";
const char kLabelSource[] = "Labels: column {}";
const char kUnusedColumns[] = "Not used: {}";
const char kMatrixSource[] = "Objects: {} objects of {}, named in its header; distances as given";
const char kDistanceMatrix[] = "Distance matrix:";
const char kMatrixNotShown[] = "Distance matrix: printed for up to {} objects only";
const char kClustersWanted[] = "Clusters wanted: k = {}";
const char kRandomMedoids[] = "Initial medoids (random draws): {}";
const char kBuildMedoids[] = "Initial medoids (BUILD): {}";
const char kTotalDistance[] = "Total distance: {}";
const char kSwapsMade[] = "Swaps made: {}";
const char kFinalDataMedoids[] = "Final medoids: {}";
const char kClusterMembers[] =
    "Clusters, each with its medoid first; a member line gives {} and the distance to the medoid:";
// Worded to fit the {} of kClusterMembers: "a member line gives its name and the distance to the
// medoid".
const char kMemberNamed[] = "its name";
const char kMemberLabelled[] = "its name, its label";
const char kClusterLine[] = "Cluster {}: medoid {}, size {}, total distance {}";

const char kNeedsData[] = "{} needs --data FILE";
const char kMetricWithDistances[] = "--metric measures points; --distances gives the distances";
const char kLabelWithDistances[] = "--label names a column of points, not of --distances";
// BUILD picks the least total, then the largest gains, so a seed could not change its result.
const char kSeedWithBuild[] = "--seed seeds the random draws; --init build draws nothing";
const char kTooManyClusters[] = "--k {} needs at least {} objects; {} has {}";

const char kNoCoordinate[] = "{}: no numeric column to measure distances on";
const char kMissingCoordinate[] = "{}: row {}, column {}: a missing value (every coordinate is needed)";
const char kTooLarge[] = "{}: distances up to {} are too large to be added up over {} objects";
const char kRowName[] =
    "{}: the first column holds {} where {} is expected (a first column names the rows as the header names "
    "the columns)";
const char kNotSquare[] = "{}: {} columns of distances but {} rows (a distance matrix is square)";
const char kNotADistance[] = "{}: row {}, column {}: {} is not a distance";
const char kNegativeDistance[] = "{}: row {}, column {}: negative distance {}";
const char kDiagonal[] = "{}: row {}, column {}: {} on the diagonal, where 0 belongs";
// Four values describe one cell, file first; the other four describe its mirror cell, with the
// line before the value.
const char kAsymmetric[] = "{}: row {}, column {}: {}, but row {}, column {} (line {}) holds {}";
// A draw is bits 16 to 30 of the generator's state, 15 bits, so at most 32767. Taken modulo a
// larger object count it stays as it is, and objects from index 32768 on could never be drawn.
const char kTooManyToDraw[] =
    "{}: {} objects, but random initial medoids reach at most 32768 (use --init build)";
const char kNoMemory[] = "{}: not enough memory for the distances of {} objects";

}  // namespace medoids::text
