// neuronet's pictures: the surface it learned, and how its training went.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gnuplot_script.hpp"
#include "neuronet_report.hpp"

namespace plots {

/// The exact surface and the network's estimate side by side, on one height and colour scale.
Picture surfacePicture(const std::vector<SurfacePoint>& samples);

/// The training on one epoch axis: the largest squared error of each --steps record against the
/// bound 1e-4 (log scale) with the last sample's error of the trace files, the samples that changed
/// the weights, and the traced weights. Without --steps records (`console` empty or without them)
/// the error panel has the last sample's error alone and says where the rest comes from. A run
/// stopped by --max-epochs is marked so; the title names the seed (`seed`, else the announced one).
Picture trainingPicture(const NeuronetRun& run, const std::optional<TrainingConsole>& console,
                        std::optional<std::uint32_t> seed);

}  // namespace plots
