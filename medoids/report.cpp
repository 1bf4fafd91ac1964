// Printing of the matrix, the medoid flags and the clusters; every line end flushes.
#include "report.hpp"

#include <ostream>

#include "texts.hpp"

namespace medoids {

void printMatrix(std::ostream& out, const DistanceMatrix& matrix) {
  out << text::kMatrixHeading << std::endl;
  out << text::kRule << std::endl;
  out << text::kMatrixHeader << std::endl;
  for (int i = 0; i < kObjectCount; ++i) {
    out << static_cast<char>('A' + i);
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

}  // namespace medoids
