// Console texts of centroids, in the order they can appear. Defined in texts.cpp, the one file
// compiled with the GBK execution character set.
#pragma once

namespace centroids::text {

// The file the program reads, and the line printed when it does not open.
extern const char kObservationFile[];
extern const char kOpenFailPrefix[];
extern const char kOpenFailSuffix[];

// Rejected files: each message is one line, built from these parts and the numbers involved.
extern const char kNumberOfPoints[];
extern const char kDimension[];
extern const char kNumberOfClusters[];
extern const char kEndsBefore[];   // + name
extern const char kCountPrefix[];  // + name + one of the three below
extern const char kNotWholeNumber[];
extern const char kNotPositive[];
extern const char kTooLarge[];
extern const char kMoreClustersPrefix[];  // + k + kMoreClustersMiddle + n + kMoreClustersSuffix
extern const char kMoreClustersMiddle[];
extern const char kMoreClustersSuffix[];
extern const char kNoMemoryPrefix[];  // + n + kNoMemoryMiddle + d + kNoMemorySuffix
extern const char kNoMemoryMiddle[];
extern const char kNoMemorySuffix[];
extern const char kEndsAfterPrefix[];  // + read + kEndsAfterMiddle + expected + kEndsAfterSuffix
extern const char kEndsAfterMiddle[];
extern const char kEndsAfterSuffix[];
extern const char kNotNumberPrefix[];  // + line + kNotNumberCoordinate + j + kNotNumberPoint + i
extern const char kNotNumberCoordinate[];
extern const char kNotNumberPoint[];
extern const char kNotNumberSuffix[];
extern const char kLongerThan[];  // a count or coordinate: + the longest word read + kBytes
extern const char kBytes[];

// The report: one block per cluster.
extern const char kClusterHeadingStart[];
extern const char kClusterHeadingEnd[];  // ends with the line end
extern const char kCentreLabel[];

}  // namespace centroids::text
