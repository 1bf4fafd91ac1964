// The console tables and cluster lines of medoids, and the worked steps that --steps adds.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "common/steps.hpp"
#include "object_queue.hpp"
#include "pam.hpp"

namespace medoids {

/// The most objects whose distance matrix, and every swap of a scan, a run prints.
constexpr std::size_t kListedObjects = 20;

/// The heading, a rule, the letter header, one row per object and a rule again; each distance
/// follows six blanks in the stream's default number format.
void printMatrix(std::ostream& out, const DistanceMatrix& matrix);

/// One line per object: its letter, seven blanks, then 1 for a medoid or 0.
void printMedoidFlags(std::ostream& out, const PamObjects& objects);

/// Empties `queue` onto one line: "{", each name followed by ",", a backspace (code 8) and "}".
/// On a console the backspace lets the brace cover the last comma: {B,A,E}.
void printCluster(std::ostream& out, ObjectQueue& queue);

/// The objects' names as the steps write them: the letters A to E of the built-in objects.
std::vector<std::string> objectNames(const PamObjects& objects);

/// `names` of `medoids`, the last two joined by " and ", any before them by ", ": "A and B".
std::string joinedNames(const MedoidList& medoids, const std::vector<std::string>& names);

/// One step line per draw of the generator: its value, the value modulo the number of objects
/// and what became of it.
void printDraws(const common::Steps& steps, const std::vector<int>& draws, const MedoidList& medoids,
                const std::vector<std::string>& names);

/// The scan's medoids and their total distance `total`, every swap it considered with its cost
/// change (or, when it lists none, how many it considered), and its best swap, taken or not.
void printSwapScan(const common::Steps& steps, int scanNumber, const SwapScan& scan, double total,
                   const std::vector<std::string>& names);

/// One step line per object: a medoid, or its distances to both medoids and the cluster it joins.
void printAssignment(const common::Steps& steps, const ClusterAssignment& assignment,
                     const DistanceMatrix& matrix);

}  // namespace medoids
