// centroids: K-means clustering of the points in observations.txt, printed cluster by cluster.
#include <iostream>

#include "run.hpp"

int main() {
  std::ios::sync_with_stdio(false);  // the report of a large file is long; let the stream buffer it
  return centroids::run(std::cout, {});
}
