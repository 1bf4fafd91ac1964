// medoids' picture: the objects and their distances as a graph drawn to scale.
#pragma once

#include <cstdint>
#include <optional>

#include "dot_graph.hpp"
#include "medoids_report.hpp"

namespace plots {

/// The objects placed so that the distances between them follow the matrix (metricLayout), the
/// distance on the edge between each two (bent around an object in its way), the two clusters in two colours,
/// final medoids with a double ring, initial medoids with a dashed one. The caption gives the seed (`seed`,
/// else the one the report announced), the stress of the drawing, its largest misfit, and a detour shorter
/// than a distance when the matrix has one.
Graph medoidGraph(const MedoidsReport& report, std::optional<std::uint32_t> seed);

}  // namespace plots
