// Classifying every weather record again by its unnormalised naive Bayes posteriors.
#pragma once

#include <iosfwd>

#include "probability_table.hpp"

namespace probtally {

/// Writes the heading and one line per data record: its attribute cells, each class's posterior
/// P(c) × Π P(Aj = r[j] | c) in byte order of the classes, and the class of the greatest one. Ties
/// go to the class that sorts first; when every posterior is 0 no class is named. The record's own
/// class is not used. Needs the probabilities left by printProbabilities; changes no table.
void reclassifyRecords(const BayesTables& tables, std::ostream& out);

}  // namespace probtally
