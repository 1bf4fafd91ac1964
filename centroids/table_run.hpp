// One whole run on a learner's table (CSV or ARFF): its points read, perhaps standardised,
// clustered from the first k rows or from k drawn ones, and reported with row numbers and labels.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "common/steps.hpp"
#include "common/table.hpp"
#include "table_observations.hpp"

namespace centroids {

/// How a run on a table works, as the command line asks for it.
struct TableRunSettings {
  std::string file;                   // the table, as the user named it
  int clusterCount = 1;               // k, at least 1
  ColumnChoice columns;               // --label, --ignore
  bool standardise = false;           // --standardise
  std::optional<std::uint32_t> seed;  // --init random: the generator's seed; none: the first k rows
  int threads = 1;                    // of the passes and the report; every count prints the same
  common::Steps steps;                // off, or where the lines of --steps go
};

/// Clusters the points of `table` and prints the heading, the report (each member line "ROW:
/// coordinates" and its label) and, with a label column, the labels per cluster. Checks everything
/// before printing anything: a table that cannot be clustered throws common::TableError.
void clusterTable(const common::Table& table, std::ostream& out, const TableRunSettings& settings);

/// Reads settings.file and clusters it. A file that cannot be read or clustered gets one line on
/// `err`, "centroids: " and the reason, and status 1; otherwise status 0.
int runTable(std::ostream& out, std::ostream& err, const TableRunSettings& settings);

}  // namespace centroids
