// Every console text of medoids, in the order they are printed.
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

}  // namespace medoids::text
