// Console texts of centroids, in the order they can appear. Defined in texts.cpp, the one file
// compiled with the GBK execution character set. A "{}" in a text is a field, filled in order by
// common::fillFields (common/text_template.hpp).
#pragma once

namespace centroids::text {

// The file the program reads, and the line printed when it does not open.
extern const char kObservationFile[];
extern const char kOpenFail[];  // {} the file

// Rejected files: each message is one line.
extern const char kNumberOfPoints[];  // the names of the three counts
extern const char kDimension[];
extern const char kNumberOfClusters[];
extern const char kEndsBefore[];      // {} a count's name
extern const char kNotWholeNumber[];  // {} a count's name, here and in the three below
extern const char kNotPositive[];
extern const char kTooLarge[];
extern const char kCountTooLong[];       // {} the longest word read, in bytes
extern const char kMoreClusters[];       // {} k, {} n
extern const char kNoMemory[];           // {} n, {} d
extern const char kEndsAfter[];          // {} coordinates read, {} coordinates expected
extern const char kNotNumber[];          // {} line, {} coordinate, {} point (from 1)
extern const char kCoordinateTooLong[];  // the same, {} the longest word read

// The report: one block per cluster.
extern const char kClusterHeading[];  // {} the cluster's number from 1
extern const char kCentreLabel[];

// A table's run: what it clusters, before the report.
extern const char kTablePoints[];    // {} rows, {} the file, {} k
extern const char kCoordinates[];    // {} the column names
extern const char kStandardised[];   // after kCoordinates
extern const char kLabelColumn[];    // {} the column name
extern const char kUnusedColumns[];  // {} the column names
// After the report: the labels of each cluster's members, as CSV.
extern const char kLabelTable[];  // {} the label column
extern const char kClusterColumn[];

// A table that cannot be clustered: each message is one line.
extern const char kNoCoordinate[];          // {} the file
extern const char kMissingCoordinate[];     // {} the file and line, {} the column
extern const char kMoreClustersThanRows[];  // {} the file, {} k, {} n
extern const char kSpreadOverflows[];       // {} the file, {} the column

}  // namespace centroids::text
