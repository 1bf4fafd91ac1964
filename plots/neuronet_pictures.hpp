// neuronet's pictures: the surface it learned, and how its training went.
#pragma once

#include <vector>

#include "gnuplot_script.hpp"
#include "neuronet_report.hpp"

namespace plots {

/// The exact surface and the network's estimate side by side, on one height and colour scale.
Picture surfacePicture(const std::vector<SurfacePoint>& samples);

/// The training error and the traced weights against the epoch.
Picture trainingPicture(const std::vector<double>& epochs, const std::vector<double>& errors,
                        const std::vector<Trace>& weights);

}  // namespace plots
