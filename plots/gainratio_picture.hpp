// gainratio's picture: the recognition rates of each repetition and their average.
#pragma once

#include <cstdint>
#include <optional>

#include "gainratio_report.hpp"
#include "gnuplot_script.hpp"

namespace plots {

/// The right, wrong and cannot rates of each repetition (numbered as the console numbers them) and
/// of their average as grouped bars, each group named with its tree's node count; the title gives
/// the run's seed when it is known.
Picture ratesPicture(const GainratioReport& report, std::optional<std::uint32_t> seed);

}  // namespace plots
