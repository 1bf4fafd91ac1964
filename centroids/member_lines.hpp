// The report's member lines: how one reads, and a large cluster's lines formatted on the threads
// of a pool with the bytes of printMembers.
#pragma once

#include <cstddef>
#include <ostream>
#include <vector>

#include "observation_table.hpp"
#include "table_observations.hpp"
#include "worker_pool.hpp"

namespace centroids {

/// How a member's line reads: its coordinates as printPoint writes them ("0,0.5"); after its number
/// from 1 and ": " when `numbered` ("3: 0,0.5"); before a blank and its label when `labels` is
/// given ("3: 0,0.5 setosa").
struct MemberLines {
  const ObservationTable& points;
  bool numbered = false;
  const RowLabels* labels = nullptr;
};

/// Whether printMembersOnThreads may stand in for printMembers: the pool has several threads, the
/// members fill more than one piece of lines, and `out` writes numbers in general notation with
/// six digits and no padding (taken to be the suite's default format, which the run installs).
bool printsMembersOnThreads(const std::ostream& out, std::size_t members, const WorkerPool& pool);

/// Writes what printMembers(out, members, lines) writes, its lines formatted on the threads of
/// `pool` with common::formatGeneral (the default format's own core), pieces of lines a window at
/// a time, each window written in order.
void printMembersOnThreads(std::ostream& out, const std::vector<int>& members, const MemberLines& lines,
                           WorkerPool& pool);

}  // namespace centroids
