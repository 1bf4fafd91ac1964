// The report's member lines formatted on the threads of a pool: the bytes of printMembers.
#pragma once

#include <cstddef>
#include <ostream>
#include <vector>

#include "observation_table.hpp"
#include "worker_pool.hpp"

namespace centroids {

/// Whether printMembersOnThreads may stand in for printMembers: the pool has several threads, the
/// members fill more than one piece of lines, and `out` writes numbers in general notation with
/// six digits and no padding (taken to be the suite's default format, which the run installs).
bool printsMembersOnThreads(const std::ostream& out, std::size_t members, const WorkerPool& pool);

/// Writes what printMembers(out, members, points) writes, its lines formatted on the threads of
/// `pool` with common::formatGeneral (the default format's own core), pieces of lines a window at
/// a time, each window written in order.
void printMembersOnThreads(std::ostream& out, const std::vector<int>& members, const ObservationTable& points,
                           WorkerPool& pool);

}  // namespace centroids
