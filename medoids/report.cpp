// Printing of the matrix, the medoid flags and the clusters (every line end flushes), and of the
// worked steps.
#include "report.hpp"

#include <cstddef>
#include <ostream>
#include <string>

#include "texts.hpp"

namespace medoids {
namespace {

// Writes the plain tables straight to the output stream and the worked steps through
// common::Steps, one line at a time. The step printers explain results handed to them and change
// none: printDraws replays the draws, printSwapScan tells what the search does with a scan, and
// printAssignment shows the distances behind each cluster. The matrix and the assignment letter
// objects by index for the built-in five, while draws and scans take a list of names. printCluster
// alone uses up its input, leaving the queue empty.
char letter(int index) { return static_cast<char>('A' + index); }

}  // namespace

std::vector<std::string> objectNames(const PamObjects& objects) {
  std::vector<std::string> names;
  for (const PamObject& object : objects) names.emplace_back(1, object.name);
  return names;
}

std::string joinedNames(const MedoidList& medoids, const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t n = 0; n < medoids.size(); ++n) {
    // The separator goes before each name but the first, and " and " before the last: three
    // medoids read "A, B and C".
    if (n > 0) text += n + 1 == medoids.size() ? " and " : ", ";
    text += names[medoids[n]];
  }
  return text;
}

void printMatrix(std::ostream& out, const DistanceMatrix& matrix) {
  out << text::kMatrixHeading << std::endl;
  out << text::kRule << std::endl;
  out << text::kMatrixHeader << std::endl;
  // The row count is fixed, so the matrix must have at least kObjectCount rows.
  for (int i = 0; i < kObjectCount; ++i) {
    out << letter(i);
    for (const double distance : matrix[i]) {
      out << text::kCellGap << distance;
    }
    out << std::endl;
  }
  out << text::kRule << std::endl;
}

void printMedoidFlags(std::ostream& out, const PamObjects& objects) {
  for (const PamObject& object : objects) {
    out << object.name << text::kFlagGap << (object.isMedoid ? 1 : 0) << std::endl;
  }
}

void printCluster(std::ostream& out, ObjectQueue& queue) {
  out << '{';
  while (!isEmpty(queue)) {
    dequeuePrint(queue, out);
    out << ',';
  }
  out << '\b' << '}' << std::endl;
}

void printDraws(const common::Steps& steps, const std::vector<int>& draws, const MedoidList& medoids,
                const std::vector<std::string>& names) {
  // A draw that gives a medoid already chosen is drawn anew.
  const std::size_t objectCount = names.size();
  std::vector<bool> chosen(objectCount, false);
  for (std::size_t n = 0; n < draws.size(); ++n) {
    const std::size_t drawn = static_cast<std::size_t>(draws[n]) % objectCount;
    // Read before the flag is set, or every draw would look like a repeat. With 5 objects, the
    // draws 41, 16, 8 give 1, 1, 3: B becomes a medoid, B comes again and is drawn anew, then D.
    const bool again = chosen[drawn];
    chosen[drawn] = true;
    steps.line() << "draw " << n + 1 << ": " << draws[n] << " % " << objectCount << " = " << drawn << ", "
                 << (again ? "again " : "medoid ") << names[drawn] << (again ? ": drawn anew" : "") << '\n';
  }
  steps.line() << "initial medoids " << joinedNames(medoids, names) << '\n';
}

void printSwapScan(const common::Steps& steps, int scanNumber, const SwapScan& scan, double total,
                   const std::vector<std::string>& names) {
  steps.line() << "scan " << scanNumber << ": medoids " << joinedNames(scan.medoids, names)
               << ", total distance " << total << '\n';
  for (const MedoidSwap& swap : scan.considered) {
    steps.line() << "  medoid " << names[swap.out] << ", candidate " << names[swap.in] << ": cost change "
                 << swap.cost << '\n';
  }
  if (scan.considered.empty()) {
    const std::size_t k = scan.medoids.size();
    // Each of the k medoids pairs with each non-medoid: 3 medoids among 30 objects make 3 * 27 =
    // 81 swaps.
    steps.line() << "  " << k * (names.size() - k) << " swaps considered (each is listed for up to "
                 << kListedObjects << " objects)\n";
  }
  const MedoidSwap& best = scan.best;
  // The stream is kept so that the verdict below continues the same line.
  std::ostream& line = steps.line();
  line << "  best: medoid " << names[best.out] << ", candidate " << names[best.in] << ", cost change "
       << best.cost;
  // The same test as in searchSwaps, so the line agrees with what the search does next. The
  // observer runs before the flags change, hence the new medoids come from afterSwap.
  if (best.cost < 0) {
    line << " < 0: swap taken, medoids now " << joinedNames(afterSwap(scan.medoids, best), names) << '\n';
  } else {
    line << " >= 0: no swap lowers the total distance, the search ends\n";
  }
}

void printAssignment(const common::Steps& steps, const ClusterAssignment& assignment,
                     const DistanceMatrix& matrix) {
  // Exactly two medoids are compared here, so the assignment must hold at least that many.
  const int m0 = assignment.medoids[0];
  const int m1 = assignment.medoids[1];
  for (int x = 0; x < kObjectCount; ++x) {
    if (x == m0 || x == m1) {
      steps.line() << letter(x) << ": medoid, heads cluster " << assignment.cluster[x] + 1 << '\n';
      continue;
    }
    // Turns the cluster number back into an object index: with medoids B and C, cluster 1 is
    // object 2, C.
    const int joined = assignment.medoids[assignment.cluster[x]];
    steps.line() << letter(x) << ": distance " << matrix[m0][x] << " to " << letter(m0) << ", "
                 << matrix[m1][x] << " to " << letter(m1) << ": joins " << letter(joined)
                 << (matrix[m0][x] == matrix[m1][x] ? " (a tie goes to the first medoid)" : "") << '\n';
  }
}

}  // namespace medoids
