// Classifying every weather record again by its unnormalised naive Bayes posteriors.
#pragma once

#include <iosfwd>

#include "common/steps.hpp"
#include "probability_table.hpp"

namespace probtally {

/// Writes the heading and one line per data record: its attribute cells, each class's posterior
/// P(c) × Π P(Aj = r[j] | c) in byte order of the classes, and the class of the greatest one. Ties
/// go to the class that sorts first; when every posterior is 0 no class is named. The record's own
/// class is not used. Needs the probabilities left by printProbabilities; changes no table. With
/// `steps` on, each record's line follows the product of every class, factor by factor as fractions
/// of the counts in `tables.counts`, and the choice, on "| " lines.
void reclassifyRecords(const BayesTables& tables, std::ostream& out, const common::Steps& steps = {});

}  // namespace probtally
