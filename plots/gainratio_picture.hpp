// gainratio's picture: the recognition rates of each repetition and their average.
#pragma once

#include "gainratio_report.hpp"
#include "gnuplot_script.hpp"

namespace plots {

/// The right, wrong and cannot rates of each repetition and of their average as grouped bars, each
/// group named with its tree's node count; the title gives the node and rule averages.
Picture ratesPicture(const GainratioReport& report);

}  // namespace plots
