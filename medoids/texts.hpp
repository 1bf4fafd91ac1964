// Every console text of medoids, in the order they are printed: the classic run's, then those of a
// run on a learner's file and the one-line refusals of such a file.
#pragma once

namespace medoids::text {

extern const char kOutOfSpace[];  // a queue or queue element without storage
extern const char kMatrixHeading[];
extern const char kRule[];  // above and below the matrix rows
extern const char kMatrixHeader[];
extern const char kCellGap[];  // before each distance of a matrix row
extern const char kClusterCount[];
extern const char kInitialMedoids[];
extern const char kFlagGap[];  // between an object's letter and its medoid flag
extern const char kFinalMedoids[];
extern const char kClusters[];
extern const char kEmptyQueue[];  // dequeuePrint on an empty queue

// A run on a learner's file; "{}" marks a field.
extern const char kPointsSource[];   // count, file, coordinate columns, metric
extern const char kLabelSource[];    // the label column
extern const char kUnusedColumns[];  // the other non-numeric columns
extern const char kMatrixSource[];   // count, file
extern const char kDistanceMatrix[];
extern const char kMatrixNotShown[];  // the largest matrix printed
extern const char kClustersWanted[];
extern const char kRandomMedoids[];
extern const char kBuildMedoids[];
extern const char kTotalDistance[];
extern const char kSwapsMade[];
extern const char kFinalDataMedoids[];
extern const char kClusterMembers[];  // before the clusters: what a member line holds
extern const char kMemberNamed[];     // its field without a label column
extern const char kMemberLabelled[];  // its field with one
extern const char kClusterLine[];     // number, medoid, members, total distance

// Options that cannot be used together (each reported with the usage line).
extern const char kNeedsData[];  // the option
extern const char kMetricWithDistances[];
extern const char kLabelWithDistances[];
extern const char kSeedWithBuild[];
extern const char kTooManyClusters[];  // k, k + 1, file, objects

// Refusals of a learner's file (each the whole message; the program puts its name before it).
extern const char kNoCoordinate[];       // file
extern const char kMissingCoordinate[];  // file and line, row number, column
extern const char kTooLarge[];           // file, largest distance, objects
extern const char kRowName[];            // file and line, the first cell, the name expected there
extern const char kNotSquare[];          // file, columns, rows
extern const char kNotADistance[];       // file and line, row, column, cell
extern const char kNegativeDistance[];   // file and line, row, column, cell
extern const char kDiagonal[];           // file and line, row, column, cell
extern const char kAsymmetric[];     // file and line, row, column, cell, the mirror's row, column, line, cell
extern const char kTooManyToDraw[];  // file, objects
extern const char kNoMemory[];       // file, objects

}  // namespace medoids::text
