// What centroids prints: the report of the clusters, and the lines of --steps that show the passes.
#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "common/steps.hpp"
#include "k_means.hpp"
#include "member_lines.hpp"
#include "observation_table.hpp"
#include "worker_pool.hpp"

namespace centroids {

/// One block per cluster: "---- 第j个聚类 ----", "聚类中心：" and the centre, printMembers, and an
/// empty line, flushed. With `pool`, a large cluster's member lines may be formatted on its
/// threads (printMembersOnThreads): the same bytes.
void printReport(std::ostream& out, const KMeans& kMeans, int clusterCount, const ObservationTable& points,
                 WorkerPool* pool = nullptr);
/// The same blocks with *centres[j] as the centre of cluster j and the member lines as `lines`
/// writes them.
void printReport(std::ostream& out, const KMeans& kMeans, const std::vector<const PointVector*>& centres,
                 const MemberLines& lines, WorkerPool* pool = nullptr);

/// One line per member, in the order given, as `lines` writes it.
void printMembers(std::ostream& out, const std::vector<int>& members, const MemberLines& lines);

/// The starting centres, one line each, under a line that says they are the first observations
/// (or, with `pointName` "row", the first rows of a table).
void printStartSteps(const common::Steps& steps, const KMeans& kMeans, int clusterCount,
                     std::string_view pointName = "observation");
/// The starting centres, one line each ("|   centre 2: 0,1").
void printStartCentres(const common::Steps& steps, const KMeans& kMeans, int clusterCount);
/// One pass: how many points changed cluster, the sum of their squared distances to the centres
/// they joined, each point that changed (when the record lists them: "point 2 moved from cluster 2
/// to 1", `pointName` naming what the numbers count), and each centre after the update with its
/// number of members; a centre that moved but prints as before at six digits is shown, and the
/// centre it was, with 17 digits.
void printPassSteps(const common::Steps& steps, const KMeans& kMeans, const PassRecord& record,
                    std::string_view pointName = "point");
/// Why the passes ended, and after how many.
void printEndSteps(const common::Steps& steps, const KMeans& kMeans);

}  // namespace centroids
