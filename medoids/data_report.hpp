// The report of a run on a learner's file, and the worked steps that --steps adds to it.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "common/steps.hpp"
#include "data_reader.hpp"
#include "fast_pam.hpp"
#include "pam.hpp"

namespace medoids {

/// Where the objects come from: the file, how many, their coordinates and metric or that the file
/// gives the distances; for points also the label column and the columns not used.
void printDataSource(std::ostream& out, const PamData& data);

/// The distance matrix under the objects' names, in aligned columns between two rules, or for more
/// than kListedObjects objects a line saying it is not printed.
void printDistanceMatrix(std::ostream& out, const PamData& data);

/// `pattern` with the medoids' names, separated by ", ", in its field.
void printMedoids(std::ostream& out, const char* pattern, const MedoidList& medoids, const PamData& data);

/// Each cluster: its number, medoid, size and total distance, then a line per member (the medoid
/// first, then the others in file order): its name, its label when there is a label column, and
/// its distance to the medoid, in aligned columns.
void printDataClusters(std::ostream& out, const PamData& data, const ClusterAssignment& assignment);

/// The rule of the random draws: `k` draws of rand() modulo the number of objects, counted from 0.
void printDrawRule(const common::Steps& steps, int k, std::size_t objectCount);

/// One step line per medoid that BUILD chose: the first with its total distance, each next one
/// with how much it lowered the total and the total after it.
void printBuildSteps(const common::Steps& steps, const std::vector<BuildStep>& build, const PamData& data);

/// One step line per object: a medoid, or its nearest medoid (and the next nearest when there are
/// two or more) with their distances and the cluster it joins.
void printNearest(const common::Steps& steps, const ClusterAssignment& assignment,
                  const NearestMedoids& nearest, const PamData& data);

}  // namespace medoids
