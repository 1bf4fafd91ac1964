// The console tables and cluster lines of medoids.
#pragma once

#include <iosfwd>

#include "object_queue.hpp"
#include "pam.hpp"

namespace medoids {

/// The heading, a rule, the letter header, one row per object and a rule again; each distance
/// follows six blanks in the stream's default number format.
void printMatrix(std::ostream& out, const DistanceMatrix& matrix);

/// One line per object: its letter, seven blanks, then 1 for a medoid or 0.
void printMedoidFlags(std::ostream& out, const PamObjects& objects);

/// Empties `queue` onto one line: "{", each name followed by ",", a backspace (code 8) and "}".
/// On a console the backspace lets the brace cover the last comma: {B,A,E}.
void printCluster(std::ostream& out, ObjectQueue& queue);

}  // namespace medoids
