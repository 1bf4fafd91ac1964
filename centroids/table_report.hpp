// What a run on a table prints beside the classic report: what it clusters, the labels of each
// cluster's members, and the --steps lines of the standardising and of drawn starting rows.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "common/steps.hpp"
#include "k_means.hpp"
#include "standardise.hpp"
#include "start_rows.hpp"
#include "table_observations.hpp"

namespace centroids {

/// "Points: N rows of FILE, clustered into k = K", the coordinates' columns (and whether they are
/// standardised), the label column and the columns not used, when there are any; an empty line.
void printTableHeading(std::ostream& out, const TableObservations& observations, int clusterCount,
                       bool standardised);

/// A heading, then as CSV a header "cluster,<label>,..." (the labels in order of first
/// appearance) and one line per cluster: its number from 1 and its members' count of each label.
/// A label holding a comma, a quote or a line end, or blanks at either end, is quoted as CSV quotes
/// it.
void printLabelTable(std::ostream& out, const KMeans& kMeans, int clusterCount, const RowLabels& labels);

/// Each coordinate's mean and standard deviation (its column named), and that the centres of the
/// steps below are standardised.
void printSpreadSteps(const common::Steps& steps, const std::vector<std::string>& names, const Spread& spread,
                      int rows);

/// The rule of the draws, each draw (the generator's values, the number they make, its remainder
/// and the row it picks), then the starting centres.
void printDrawSteps(const common::Steps& steps, std::uint32_t seed, const std::vector<StartDraw>& draws,
                    const KMeans& kMeans, int clusterCount);

}  // namespace centroids
