// The eigenvalues and eigenvectors of a small symmetric matrix, for the principal components of
// centroids' points and the scaling of medoids' distances into a plane.
#pragma once

#include <vector>

namespace plots {

struct EigenPair {
  double value = 0;
  std::vector<double> vector;  // of length 1; its largest component (the first of equal ones) positive
};

/// All eigenpairs of the symmetric matrix `a` (n rows of n), largest value first, by Jacobi
/// rotations. Only the upper triangle is read. An empty matrix gives none.
std::vector<EigenPair> symmetricEigen(std::vector<std::vector<double>> a);

}  // namespace plots
