// medoids' picture: the objects and their distances as a graph.
#pragma once

#include "dot_graph.hpp"
#include "medoids_report.hpp"

namespace plots {

/// The objects with their distances on the edges (laid out by neato, edge lengths after the
/// distances), the two clusters in two colours, final medoids with a double ring, initial medoids
/// with a dashed one.
Graph medoidGraph(const MedoidsReport& report);

}  // namespace plots
