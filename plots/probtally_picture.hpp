// probtally's and probtally2's picture: the priors and the conditional probabilities.
#pragma once

#include <string>

#include "gnuplot_script.hpp"
#include "probtally_report.hpp"

namespace plots {

/// The prior of each class, then per attribute the probability of each value given each class, as
/// bars grouped by value; `name` is the program's, and the title tells how many records the
/// reclassification gave their own class (`kept` of `reclassified`). Up to eight attributes and
/// twelve values per attribute are drawn; the panel titles say where some were left out.
Picture bayesPicture(const std::string& name, const BayesModel& model, int kept, int reclassified,
                     bool cutOff);

}  // namespace plots
